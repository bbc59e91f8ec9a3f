/*
 * Owns the object trees and drives component lifecycles. A component goes through Awaken and
 * MakeLive, waits in pending_start until RunStarts, then sits in `updating` for the walks until
 * MakeDead takes it out. Callbacks can destroy, disable or add nearly anything, so loops use
 * indexes, hold Refs and check flags again after each call. Flags are set before the callback they
 * belong to, which makes nested calls return early. Destruction is either immediate or queued for
 * RunDueDestroys.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

void World::ReportFailure(const char* what, const Component& c, const char* message) {
    std::string where = c.gameObject() ? c.gameObject()->path() : std::string("?");
    std::string cls = c.className().empty() ? std::string("component") : c.className();
    Log::Exception(std::string(what) + " of " + cls + " on " + where + " failed: " + message, "");
}

std::unique_ptr<GameObject> World::NewDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Runs no callback: Awake and OnEnable come when the finished tree is adopted and woken.
Component* World::AttachQuiet(GameObject& object, std::unique_ptr<Component> component) {
    component->owner_ = &object;
    object.components_.push_back(std::move(component));
    return object.components_.back().get();
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots.push_back(std::move(object));
    }
    SetHierarchyFlags(*raw, parent ? parent->active_in_hierarchy_ : true);
    // An Awake or OnEnable may destroy the new object; the Ref then makes this return null instead
    // of a dangling pointer.
    Ref<GameObject> ref(raw);
    WakeTree(*raw);
    return ref.get();
}

void World::AdoptAll(std::vector<std::unique_ptr<GameObject>> objects) {
    // Every root is placed and flagged before the first one wakes, so an Awake can find objects
    // from later trees.
    std::vector<Ref<GameObject>> placed;
    for (auto& o : objects) {
        placed.emplace_back(o.get());
        SetHierarchyFlags(*o, true);
        roots.push_back(std::move(o));
    }
    for (auto& ref : placed) {
        if (GameObject* o = ref.get()) WakeTree(*o);
    }
}

// Sets flags without callbacks, so the whole tree is consistent before anything wakes. An inactive
// object makes all its descendants inactive whatever their own flag says.
void World::SetHierarchyFlags(GameObject& object, bool parent_active) {
    object.active_in_hierarchy_ = parent_active && object.active_self_ && !object.dying_;
    for (auto& child : object.children_)
        SetHierarchyFlags(*child, object.active_in_hierarchy_);
}

void World::WakeTree(GameObject& object) {
    if (!object.active_in_hierarchy_) return;
    Ref<GameObject> self(&object);
    // The size is read again each round, so a component added by an Awake is visited too. The loop
    // stops once a callback destroys or deactivates the object.
    for (std::size_t i = 0; i < object.components_.size() && self && object.active_in_hierarchy_; ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        Awaken(c);
        if (self && object.active_in_hierarchy_ && c.enabled_) MakeLive(c);
    }
    for (std::size_t i = 0; self && i < object.children_.size(); ++i)
        WakeTree(*object.children_[i]);
}

std::vector<std::unique_ptr<GameObject>>& World::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots;
}

// --- lifecycle -----------------------------------------------------------------------------

void World::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    Guard("Awake", c, [&] { c.Awake(); });
}

void World::MakeLive(Component& c) {
    if (c.live_ || c.destroyed_) return;
    c.live_ = true;
    Guard("OnEnable", c, [&] { c.OnEnable(); });
    // In that case MakeDead has already run, and queuing the component now would start or update a
    // disabled one.
    if (!c.live_) return;  // switched off again inside OnEnable
    // Start runs once in a component's life, so one that is enabled again goes straight back to
    // the update list.
    if (c.started_) {
        if (c.update_slot_ < 0) {
            c.update_slot_ = static_cast<std::int32_t>(updating.size());
            updating.push_back(&c);
        }
    } else {
        pending_start.push_back(&c);
    }
}

// Drops the component from both lists before OnDisable runs. Its routines are left alone; the
// callers here stop them where needed.
void World::MakeDead(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (c.update_slot_ >= 0) {
        // The slot is emptied, not erased, because a walk may be in progress and the other
        // components' stored slots must stay right.
        updating[static_cast<std::size_t>(c.update_slot_)] = nullptr;
        c.update_slot_ = -1;
        holes += 1;
    }
    std::replace(pending_start.begin(), pending_start.end(), &c, static_cast<Component*>(nullptr));
    Guard("OnDisable", c, [&] { c.OnDisable(); });
}

void World::RefreshHierarchy(GameObject& object, bool parent_active) {
    const bool active = parent_active && object.active_self_ && !object.dying_;
    // Nothing changes below here either, for example when a parent wakes but this object is itself
    // switched off.
    if (active == object.active_in_hierarchy_) return;
    object.active_in_hierarchy_ = active;
    Ref<GameObject> self(&object);
    for (std::size_t i = 0; i < object.components_.size() && self; ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (active) {
            Awaken(c);
            if (self && object.active_in_hierarchy_ && c.enabled_) MakeLive(c);
        } else {
            MakeDead(c);
            detail::RoutineScheduler::Get().StopOwner(c);
        }
    }
    // The nested call that changed the state has dealt with the children, so going on would apply
    // an outdated state to them.
    if (!self || object.active_in_hierarchy_ != active) return;  // changed again by a callback
    for (std::size_t i = 0; i < object.children_.size() && self; ++i)
        RefreshHierarchy(*object.children_[i], active);
}

void World::RunStarts() {
    // The bound is live: components enabled by a Start are started in this same pass.
    for (std::size_t i = 0; i < pending_start.size(); ++i) {
        Component* c = pending_start[i];
        // An entry is empty after a disable, and a component re-enabled within its own OnEnable
        // can be queued twice; started_ stops a second Start.
        if (!c || !c->live_ || c->started_) continue;
        c->started_ = true;
        pending_start[i] = nullptr;
        Guard("Start", *c, [&] { c->Start(); });
        // If Start switched the component off and on again, MakeLive has already given it a slot,
        // and a second one would update it twice.
        if (c->live_ && c->update_slot_ < 0) {
            c->update_slot_ = static_cast<std::int32_t>(updating.size());
            updating.push_back(c);
        }
    }
    pending_start.clear();
}

void World::WalkUpdates(bool late) {
    walking += 1;
    // Fixed up front, so components that join during the walk wait for the next one.
    const std::size_t count = updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating[i];
        if (!c) continue;
        if (late) {
            Guard("LateUpdate", *c, [c] { c->LateUpdate(); });
        } else {
            Guard("Update", *c, [c] { c->Update(); });
        }
    }
    walking -= 1;
    // Walks can nest, and compacting shifts entries, so only the outermost walk does it.
    if (walking == 0 && holes > 0) Compact();
}

void World::WalkFixedUpdates() {
    walking += 1;
    const std::size_t count = updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating[i];
        if (c && c->fixed_update_) Guard("FixedUpdate", *c, [c] { c->FixedUpdate(); });
    }
    walking -= 1;
    if (walking == 0 && holes > 0) Compact();
}

// Closes the gaps in order and rewrites the slots: [A, null, B] becomes [A, B], with B's slot
// going from 2 to 1.
void World::Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < updating.size(); ++i) {
        Component* c = updating[i];
        if (!c) continue;
        c->update_slot_ = static_cast<std::int32_t>(out);
        updating[out++] = c;
    }
    updating.resize(out);
    holes = 0;
}

void World::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks: the list defers those changes past this walk.
    hooks.ForEach([phase](Hook& h) {
        if (h.phase != phase) return;
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Frame hook failed: ") + e.what(), "");
        }
    });
}

// --- destruction ---------------------------------------------------------------------------

namespace {
// Lists an object before its children, the order in which DestroyObjectNow runs the callbacks.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i)
        CollectSubtree(*object.GetChild(i), out);
}
}  // namespace

void World::DestroyObjectNow(GameObject& object) {
    if (object.dying_) return;
    std::vector<GameObject*> tree;
    CollectSubtree(object, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    // The whole tree is marked before any callback, so a nested destroy of any part returns at
    // once and nothing in it can be activated again.
    for (GameObject* o : tree) {
        o->dying_ = true;
        o->destroying_ = true;
    }
    // OnDisable everywhere first, then OnDestroy, parents before children.
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o) continue;
        o->active_in_hierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            MakeDead(*o->components_[i]);
    }
    auto& scheduler = detail::RoutineScheduler::Get();
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            scheduler.StopOwner(c);
            c.destroying_ = true;
            // OnDestroy is owed only to components whose Awake ran; the others are just marked.
            if (c.awoken_ && !c.destroyed_) {
                c.destroyed_ = true;
                Guard("OnDestroy", c, [&] { c.OnDestroy(); });
                scheduler.StopOwner(c);  // OnDestroy may have started one
            }
            c.destroyed_ = true;
        }
    }
    if (!refs.front()) return;
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    // Taken out of its owner's list before it is freed, so destructors see a list that no longer
    // holds it.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
}

void World::DestroyComponentNow(Component& c) {
    GameObject* owner = c.owner_;
    if (!owner || c.destroyed_) return;  // gone, or going with its object
    c.destroying_ = true;
    MakeDead(c);
    auto& scheduler = detail::RoutineScheduler::Get();
    scheduler.StopOwner(c);
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guard("OnDestroy", c, [&] { c.OnDestroy(); });
        scheduler.StopOwner(c);
    }
    c.destroyed_ = true;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
}

void World::RequestDestroy(GameObject& object, float delay) {
    if (object.dying_) return;
    // Written this way so that NaN counts as no delay, like zero and negative values. The object
    // is then marked at once but lives until the next RunDueDestroys.
    if (!(delay > 0)) {
        delay = 0;
        object.destroying_ = true;
    }
    // Due times use scaled time: a delay of 2.5 asked for at 10 is due at 12.5, and a time scale
    // of 0 holds it back.
    destroys.push_back({Ref<Object>(&object), true, Time::timeAsDouble() + delay});
}

void World::RequestDestroy(Component& component, float delay) {
    if (component.destroyed_) return;
    if (!(delay > 0)) {
        delay = 0;
        component.destroying_ = true;
    }
    destroys.push_back({Ref<Object>(&component), false, Time::timeAsDouble() + delay});
}

void World::KeepAcrossLoads(GameObject& object) {
    if (object.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.path() + "'");
        return;
    }
    object.keep_on_load_ = true;
}

void World::RunDueDestroys(bool all) {
    std::vector<PendingDestroy> later;
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        // Copied because an OnDestroy may queue more destroys and reallocate the vector. Such new
        // entries are reached in this same pass.
        PendingDestroy entry = destroys[i];
        Object* target = entry.target.get();
        if (!target) continue;
        // The small tolerance keeps rounding in the summed frame steps from delaying a destroy by
        // a frame.
        if (!all && Time::timeAsDouble() + 1e-6 < entry.due) {
            later.push_back(std::move(entry));
            continue;
        }
        if (entry.is_object) {
            DestroyObjectNow(static_cast<GameObject&>(*target));
        } else {
            DestroyComponentNow(static_cast<Component&>(*target));
        }
    }
    destroys = std::move(later);
}

void World::Clear() {
    while (!roots.empty()) {
        GameObject* last = roots.back().get();
        DestroyObjectNow(*last);
        // DestroyObjectNow does nothing for a root that is already dying, so it is dropped here or
        // the loop would never end.
        if (!roots.empty() && roots.back().get() == last) roots.pop_back();  // already dying
    }
    // The lists are emptied after the objects, since OnDestroy callbacks may still have added to
    // them.
    detail::RoutineScheduler::Get().Clear();
    updating.clear();
    holes = 0;
    pending_start.clear();
    destroys.clear();
    hooks.Clear();
    fixed_accumulator = 0;
}

}  // namespace Engine
