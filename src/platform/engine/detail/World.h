#pragma once
// The engine's world: root objects, the update list, pending Starts and destroys. Internal to
// the engine library.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DeferredList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

struct World {
    static World& Get();

    std::vector<std::unique_ptr<GameObject>> roots;
    // Live (enabled, active, started) components in the order they became live. Removal leaves
    // a hole that is compacted between passes, so the list survives changes while it is walked.
    std::vector<Component*> updating;
    std::size_t holes = 0;
    int walking = 0;
    std::vector<Component*> pending_start;

    struct PendingDestroy {
        Ref<Object> target;
        bool is_object;
        double due;
    };
    std::vector<PendingDestroy> destroys;

    struct Hook {
        FramePhase phase;
        std::function<void()> fn;
    };
    DeferredList<Hook> hooks;  // ids are the HookIds
    double fixed_accumulator = 0;
    bool in_frame = false;

    // --- lifecycle ---------------------------------------------------------------------------
    // Brings the components of `object`'s subtree in line with its active state.
    void Activate(GameObject& object);    // Awake + OnEnable where due, parents first
    void Deactivate(GameObject& object);  // OnDisable + stop routines
    void MakeLive(Component& c);          // OnEnable and queue Start / join updates
    void MakeDead(Component& c);          // OnDisable and leave updates
    void Awaken(Component& c);
    void RefreshHierarchy(GameObject& object, bool parent_active);
    // For a tree that has just been placed: the flags first (so that every object of it can be
    // found), then Awake/OnEnable where due, parents first.
    static void SetHierarchyFlags(GameObject& object, bool parent_active);
    void WakeTree(GameObject& object);

    void RequestDestroy(GameObject& object, float delay);
    void RequestDestroy(Component& component, float delay);
    void KeepAcrossLoads(GameObject& object);
    static bool IsDying(const GameObject& object) { return object.dying_; }
    static bool IsKept(const GameObject& object) { return object.keep_on_load_; }
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void RunStarts();
    void WalkUpdates(bool late);
    void WalkFixedUpdates();
    void Compact();
    void RunHooks(FramePhase phase);
    void RunDueDestroys(bool all);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
    void Clear();

    // Calls fn, logging an exception that escapes it as an error (with its context).
    template <class F>
    static void Guard(const char* what, const Component& c, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportFailure(what, c, e.what());
        } catch (...) {
            ReportFailure(what, c, "unknown exception");
        }
    }
    static void ReportFailure(const char* what, const Component& c, const char* message);

    // A detached object (not in the tree, inactive in the hierarchy) for builders and clones.
    static std::unique_ptr<GameObject> NewDetached(std::string name);
    // Adds a component without running its lifecycle (the tree is activated as a whole later).
    static Component* AttachQuiet(GameObject& object, std::unique_ptr<Component> component);
    // Puts a detached tree under `parent` (null: a root) and runs its lifecycle.
    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    // Puts detached trees in place first, then runs their lifecycle, so that Awake of one
    // root can already find the others.
    void AdoptAll(std::vector<std::unique_ptr<GameObject>> objects);
};

}  // namespace Engine
