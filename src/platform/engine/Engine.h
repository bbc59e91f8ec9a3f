#pragma once
// The frame loop and the object operations that span the whole world.
//
// One frame, Engine::Frame(dt):
//   clock advance -> input -> Start of new components -> Update -> routines resumed ->
//   LateUpdate -> fixed steps (FixedUpdate, then physics hooks) -> FixedStepsDone -> Animate (tween,
//   then clip, then particle hooks, each on the frame's scaled dt) -> draw hooks ->
//   end-of-frame routines -> deferred destroys -> a requested scene load.
// Everything here runs on the main thread.
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace Engine {

// Runs one frame of `dt` real seconds (negative or non-finite counts as 0).
void Frame(double dt);
// Runs `count` frames of `dt` each.
void RunFrames(int count, double dt);
// True while Frame is running (between its first and last step).
bool InFrame();

// Destroys everything (kept objects included, without quit notifications), stops every routine,
// clears pending work and resets the clock, input and application state, and swaps in a fresh
// Engine::Context (dropping the per-run services of the later libraries: caches, registries).
// For tests and for the app's shutdown.
void Reset();

// Destroys the object (with its children) or the component at the end of the frame, or at
// the end of the first frame at least `delay` seconds of game time later. Null is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Destroys at once. Never from inside a callback of the object itself.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// Keeps a root object (and its tree) across scene loads; a non-root is refused (logged).
void DontDestroyOnLoad(GameObject* object);

// A deep copy of `original` (objects, transforms, active flags and components) under
// `parent` (null: a root of the active scene). Components are copied through their copy
// constructor, or re-created by class name from their settings; lifecycle runs on the copy
// once the whole tree exists. Null, logged, for a null or destroyed original.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
// An object tree from template data: {"name", "active", "position", "scale", "rotation",
// "components": [{"type", "enabled", "settings"}], "children": [...]}.
GameObject* Instantiate(const nlohmann::ordered_json& object_template, GameObject* parent = nullptr);

// Hooks for the frame phases that other layers fill in (input polling, physics, animation,
// drawing). The Animate phases (tweens, clips, particles) run in this order whatever order their
// hooks were added in.
// A hook removed while hooks run is skipped from then on; one added runs from the next walk of
// them. An empty hook is refused (id 0).
// FixedStepsDone runs once a frame right after the frame's fixed steps (also when none ran).
enum class FramePhase {
    Input,
    FixedStep,
    FixedStepsDone,
    AnimateTweens,
    AnimateClips,
    AnimateParticles,
    Draw
};
using HookId = std::uint64_t;
HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
void RemoveFrameHook(HookId id);
// False once the hook was removed or the engine reset (which drops every hook).
bool HasFrameHook(HookId id);

// How far game time has run into the next fixed step, in [0, 1]: the share of a step still
// waiting after this frame's steps (for drawing physics bodies between their last two steps).
float FixedStepAlpha();

// Application notifications to every awake component.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

// Whether the caller runs on the thread that runs the frames (the first thread that called
// Frame or Reset; before that, every thread counts as it).
bool IsMainThread();

}  // namespace Engine
