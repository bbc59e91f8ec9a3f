/*
 * Runs the world frame by frame and carries out the operations that span it: reset, destruction,
 * copying, hooks and application notifications. Nearly all state sits in the World singleton, so
 * most functions here check their arguments and hand over to it, while Frame fixes the order in
 * which the phases see each other's results. Game time not yet used by fixed steps is carried from
 * one frame to the next in the world's accumulator, which FixedStepAlpha reads. Copies are built
 * and rewired as detached trees before the world adopts them.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/Context.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/ObjectBuilder.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneLoads.h"
#include "platform/engine/detail/TimeControl.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// At most this many fixed steps per frame: a long stall must not snowball into ever longer
// frames; the rest of the backlog is dropped.
constexpr int kMaxFixedSteps = 8;

// The default id means that no thread has claimed the role yet.
std::atomic<std::thread::id> g_main_thread{};

void ClaimMainThread() {
    std::thread::id none{};
    // Succeeds only while the stored id is still the default one, so the first claim lasts for the
    // whole process; Reset does not give it up.
    g_main_thread.compare_exchange_strong(none, std::this_thread::get_id());
}

template <class F>
void ForEachAwakeComponent(F&& fn) {
    // Collect first: a notification may create or destroy objects.
    std::vector<Ref<Component>> all;
    std::vector<GameObject*> stack;
    for (GameObject* r : GameObject::Roots())
        stack.push_back(r);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components()) {
            all.emplace_back(c.get());
        }
        // Pushed last to first, so that the stack hands the children back in their own order, each
        // with its subtree before the next sibling.
        for (int i = o->childCount() - 1; i >= 0; --i)
            stack.push_back(o->GetChild(i));
    }
    // Each reference is checked again just before its call, because an earlier callback may have
    // destroyed or deactivated what was collected. Components created meanwhile are not in the
    // list and miss this notification.
    for (auto& ref : all) {
        Component* c = ref.get();
        if (c && c->gameObject() && c->gameObject()->activeInHierarchy() && !c->IsDestroying()) fn(*c);
    }
}

}  // namespace

bool IsMainThread() {
    const std::thread::id main = g_main_thread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

bool InFrame() {
    return World::Get().in_frame;
}

void Frame(double dt) {
    ClaimMainThread();
    World& world = World::Get();
    auto& routines = detail::RoutineScheduler::Get();
    world.in_frame = true;

    TimeControl::Advance(dt);
    Input::BeginFrame();
    world.RunHooks(FramePhase::Input);
    world.RunStarts();
    world.WalkUpdates(false);
    routines.RunPhase(detail::RoutineScheduler::Phase::Update);
    world.WalkUpdates(true);

    // Adds the clock's delta rather than the dt argument, so fixed steps follow game time. With a
    // step of 0.02, an empty accumulator and 0.05 of game time, two steps run and 0.01 waits for
    // the next frame.
    world.fixed_accumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it; the
    // accumulator can then end up just below zero.
    while (world.fixed_accumulator + 1e-9 >= step && steps < kMaxFixedSteps) {
        world.WalkFixedUpdates();
        world.RunHooks(FramePhase::FixedStep);
        world.fixed_accumulator -= step;
        steps += 1;
    }
    // With a step of 0.02 and 0.25 waiting, eight steps use 0.16 and the other 0.09 is forgotten.
    // Reaching the limit exactly also drops a remainder shorter than one step.
    if (steps == kMaxFixedSteps) world.fixed_accumulator = 0;
    world.RunHooks(FramePhase::FixedStepsDone);

    world.RunHooks(FramePhase::AnimateTweens);
    world.RunHooks(FramePhase::AnimateClips);
    world.RunHooks(FramePhase::AnimateParticles);
    world.RunHooks(FramePhase::Draw);
    routines.RunPhase(detail::RoutineScheduler::Phase::EndOfFrame);
    world.RunDueDestroys(false);
    world.in_frame = false;
    // Comes after the flag is cleared, so InFrame is already false while a requested scene load
    // runs.
    SceneLoads::EndOfFrame();
}

void RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

void Reset() {
    ClaimMainThread();
    World& world = World::Get();
    world.in_frame = false;
    // Cleared before SwapContext, so code that runs during this teardown and asks for
    // Context::Current() still gets the old run's services.
    world.Clear();
    SceneLoads::Reset();
    TimeControl::Reset();
    Input::Reset();
    Application::ResetState();
    Resources::ClearCache();
    SwapContext();
    Random::InitState(Random::kDefaultSeed);
}

void Destroy(GameObject* object, float delay) {
    if (object) World::Get().RequestDestroy(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) World::Get().RequestDestroy(*component, delay);
}

void DestroyImmediate(GameObject* object) {
    if (object) World::Get().DestroyObjectNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) World::Get().DestroyComponentNow(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) World::Get().KeepAcrossLoads(*object);
}

namespace {

using CopyPairs = std::unordered_map<const GameObject*, GameObject*>;

// Each object of the original tree with its copy (the copy keeps every child, in order).
void PairCopies(const GameObject& original, GameObject& copy, CopyPairs& pairs) {
    // Both trees are walked in step and matched by child index, so the copy's child order must not
    // change before this has run. The raw pointers serve only during the Instantiate call that
    // holds the map.
    pairs[&original] = &copy;
    const int n = std::min(original.childCount(), copy.childCount());
    for (int i = 0; i < n; ++i)
        PairCopies(*original.GetChild(i), *copy.GetChild(i), pairs);
}

// A copied template's references to its own parts point at the copy's parts (a flight of its
// own child, a glow following its own sprite); references out of the tree stay as they were.
void RetargetInnerReferences(GameObject& copy, const CopyPairs& pairs) {
    for (const auto& component : copy.components()) {
        const FieldTable* table = component ? component->fieldTable() : nullptr;
        if (!table) continue;
        for (const Field& field : table->fields()) {
            // Only object references listed in a component's field table are rewired, and only
            // where the field can be both read and written.
            if (field.type != FieldType::ObjectRef || !field.get || !field.set) continue;
            const FieldValue value = field.get(*component);
            const auto* ref = std::get_if<ObjectRef>(&value);
            if (!ref || !ref->get()) continue;
            // If A has a child B and a field pointing at B, the copied field still points at the
            // original B; the map leads to B's copy. An object outside the tree has no entry, so
            // that field is left alone.
            const auto it = pairs.find(ref->get());
            if (it != pairs.end()) field.set(*component, ObjectRef(it->second));
        }
    }
    for (int i = 0; i < copy.childCount(); ++i)
        RetargetInnerReferences(*copy.GetChild(i), pairs);
}

}  // namespace

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || World::IsDying(*original)) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    if (parent && World::IsDying(*parent)) {
        Log::Error("Instantiate: the parent is being destroyed");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = detail::CopyTree(*original);
    CopyPairs pairs;
    PairCopies(*original, *copy, pairs);
    // Must come before Adopt: lifecycle callbacks on the copy would otherwise follow references
    // into the original's tree.
    RetargetInnerReferences(*copy, pairs);
    return World::Get().Adopt(std::move(copy), parent);
}

GameObject* Instantiate(const nlohmann::ordered_json& object_template, GameObject* parent) {
    if (parent && World::IsDying(*parent)) {
        Log::Error("Instantiate: the parent is being destroyed");
        return nullptr;
    }
    auto tree = detail::BuildTree(object_template);
    if (!tree) return nullptr;
    return World::Get().Adopt(std::move(tree), parent);
}

float FixedStepAlpha() {
    const double step = Time::fixedDeltaTime();
    // With 0.01 waiting and a step of 0.02 this gives 0.5. The clamp also catches the slightly
    // negative accumulator that Frame's tolerance can leave.
    const double alpha = World::Get().fixed_accumulator / step;
    return static_cast<float>(std::clamp(alpha, 0.0, 1.0));
}

HookId AddFrameHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) return 0;
    return World::Get().hooks.Add({phase, std::move(hook)});
}

bool HasFrameHook(HookId id) {
    return World::Get().hooks.Contains(id);
}

void RemoveFrameHook(HookId id) {
    World::Get().hooks.Remove(id);
}

void NotifyPause(bool paused) {
    ForEachAwakeComponent(
        [&](Component& c) { World::Guard("OnApplicationPause", c, [&] { c.OnApplicationPause(paused); }); });
}

void NotifyFocus(bool focused) {
    ForEachAwakeComponent(
        [&](Component& c) { World::Guard("OnApplicationFocus", c, [&] { c.OnApplicationFocus(focused); }); });
}

// RunLoop calls this once its loop has ended, whether through a quit or by reaching its frame
// limit.
void NotifyQuit() {
    ForEachAwakeComponent(
        [&](Component& c) { World::Guard("OnApplicationQuit", c, [&] { c.OnApplicationQuit(); }); });
    // Objects destroyed by the quit handlers go now: there may be no further frame.
    World::Get().RunDueDestroys(false);
}

}  // namespace Engine
