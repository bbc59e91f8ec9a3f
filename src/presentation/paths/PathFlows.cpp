/*
 * Moves scene objects by tween in four independent components. LineFlow is a chain: each finished
 * leg sends its object a message that starts the next one, and running past the last waypoint goes
 * back through init. PathFlow and selfFlyOnPath instead hand a whole path to a single restarting
 * tween. Follow compares its target's position on each Update and replaces its glide when that
 * position has changed.
 */
#include "presentation/paths/PathFlows.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/effects/FxTemplates.h"

// ---- LineFlow ---------------------------------------------------------------------------------

void LineFlow::Awake() {
    // The completion callback in MoveToWaypoint finds this method by the same string, so both must
    // change together or the chain stops after one leg.
    RegisterMessage("MoveToWaypoint", &LineFlow::MoveToWaypoint);
}

void LineFlow::OnEnable() {
    init();
}

void LineFlow::OnDisable() {
    Tween::Kill(gameObject());
}

void LineFlow::init() {
    // With no waypoints the object stays where it is and no chain starts.
    if (waypoints.empty()) return;
    const Engine::GameObject* parent = gameObject()->parent();
    const Engine::Vector3 base = parent ? parent->transform().position() : Engine::Vector3::zero();
    transform().SetPosition(waypoints[0] + base);
    currentWaypoint = 0;
    // A leg still running would send its own completion message beside the new chain, so it is
    // killed before the first leg starts.
    Tween::Kill(gameObject());
    MoveToWaypoint();
}

void LineFlow::MoveToWaypoint() {
    // With 3 waypoints the index runs 0, 1, 2; at 3 init puts the object back on the first one and
    // starts again.
    if (currentWaypoint >= static_cast<int>(waypoints.size())) {
        init();
        return;
    }
    const Engine::Vector3 to = waypoints[static_cast<std::size_t>(currentWaypoint)];
    const float distance = Engine::Vector3::Distance(transform().localPosition(), to);
    // A distance of 10 at moveSpeed 5 takes 2 seconds. A speed of zero or less gives a duration of
    // 0 instead of a division by zero.
    const float seconds = moveSpeed > 0 ? distance / static_cast<float>(moveSpeed) : 0;
    Engine::GameObject* go = gameObject();
    // The object may be destroyed before the leg ends, so the callback holds a reference it can
    // test, not the raw pointer.
    Engine::ObjectRef self(go);
    Tween::LocalMove(go, to, seconds).SetEase(Tween::Ease::Linear).OnComplete([self] {
        if (Engine::GameObject* o = self.get()) o->SendMessage("MoveToWaypoint");
    });
    // While a leg runs, the index already names the waypoint after its destination.
    ++currentWaypoint;
}

// The table is built on the first call and then shared. currentWaypoint is left out because it is
// running state that init resets.
const Engine::FieldTable& LineFlow::Fields() {
    static const auto table = Engine::FieldTable::Make<LineFlow>({
        Engine::Member("waypoints", &LineFlow::waypoints),
        Engine::Member("moveSpeed", &LineFlow::moveSpeed),
    });
    return table;
}

// ---- PathFlow ---------------------------------------------------------------------------------

void PathFlow::Start() {
    if (const Engine::GameObject* prefab = FxTemplates::Get(flyObjectPrefab)) {
        Engine::GameObject* go = Engine::Instantiate(prefab, gameObject()->parent());
        if (go) {
            // The copy is placed before it is activated, so it first shows at upLeft. flyGO must
            // be set before Fly starts, because Fly reads it to find what to move.
            go->transform().SetPosition(upLeft);
            go->SetActive(true);
            flyGO = go;
        }
    }
    // Fly runs even when no copy was made; it then only waits and sets endFly.
    StartCoroutine(Fly());
}

Engine::Routine PathFlow::Fly() {
    // The path has `size` points: the corners and back to the first, the rest at the origin.
    std::vector<Engine::Vector3> path(static_cast<std::size_t>(std::max(size, 5)));
    // Repeating upLeft closes the loop: at a size of 5 or less the path ends where the copy was
    // placed, so a restart shows no jump.
    const Engine::Vector3 corners[] = {upLeft, upRight, downRight, downLeft, upLeft};
    // The minimum of 5 above keeps these writes in range: size 3 still gives 5 points, and size 8
    // leaves points 5 to 7 after the corners.
    for (std::size_t i = 0; i < 5; ++i)
        path[i] = corners[i];
    if (Engine::GameObject* go = flyGO.get())
        Tween::Path(go, path, flyTime).SetEase(Tween::Ease::Linear).SetLoops(-1, Tween::LoopType::Restart);
    co_await Engine::WaitForSeconds(flyTime);
    // Set after one flyTime, that is one lap; the tween itself goes on looping.
    endFly = true;
}

const Engine::FieldTable& PathFlow::Fields() {
    using C = PathFlow;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("upLeft", &C::upLeft),
        Engine::Member("upRight", &C::upRight),
        Engine::Member("downLeft", &C::downLeft),
        Engine::Member("downRight", &C::downRight),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("flyObjectPrefab", &C::flyObjectPrefab, Engine::FieldType::Template),
        Engine::Member("size", &C::size),
        Engine::Member("flyLoop", &C::flyLoop),
    });
    return table;
}

// ---- selfFlyOnPath ----------------------------------------------------------------------------

void selfFlyOnPath::Start() {
    path = pointPostion;
    if (path.empty()) return;
    // The move starts where the object stands, not on the path's first point.
    Tween::LocalPath(gameObject(), path, flyTime)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Restart);
    // Measured from the object's own position, as the tween travels: from (0,0,0) through (3,0,0)
    // to (3,4,0) gives 3 + 4 = 7.
    float length = 0;
    Engine::Vector3 previous = transform().localPosition();
    for (const Engine::Vector3& p : path) {
        length += Engine::Vector3::Distance(previous, p);
        previous = p;
    }
    Engine::Log::Info("path length " + std::to_string(length));
}

const Engine::FieldTable& selfFlyOnPath::Fields() {
    static const auto table = Engine::FieldTable::Make<selfFlyOnPath>({
        Engine::Member("flyTime", &selfFlyOnPath::flyTime),
        Engine::Member("pointPostion", &selfFlyOnPath::pointPostion),
    });
    return table;
}

// ---- Follow -----------------------------------------------------------------------------------

void Follow::Glide(Engine::Vector3 to) {
    // Only one glide may drive the object at a time. The new one gets the full kGlideSeconds
    // however far the old one had come.
    tween.Kill();
    tween = Tween::Move(gameObject(), to, kGlideSeconds);
}

void Follow::Start() {
    started_ = true;
    if (Engine::GameObject* t = target.get()) {
        targetLastPos = t->transform().position();
        Glide(targetLastPos);
    }
}

void Follow::Update() {
    Engine::GameObject* t = target.get();
    // Until Start has run, or while the target is gone, nothing new is begun.
    if (!started_ || !t) return;
    const Engine::Vector3 now = t->transform().position();
    // An unmoved target must leave the running glide alone, since restarting it each frame would
    // keep resetting its time.
    if (now == targetLastPos) return;
    Glide(now);
    targetLastPos = now;
}

const Engine::FieldTable& Follow::Fields() {
    static const auto table = Engine::FieldTable::Make<Follow>({
        Engine::Member("target", &Follow::target),
    });
    return table;
}
