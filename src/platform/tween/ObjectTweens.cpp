/*
 * Builds tweens of an object's transform, or of its widget's alpha, out of the generic value and
 * path tweens. Each function checks its object, wraps a getter and a setter around it, and hands
 * both to the runner, which calls them later, once the tween starts. The resulting handle is
 * targeted at the object and linked to it, and the link is what keeps the captured raw pointers
 * usable. A missing object, or one with nothing to fade, is logged and gives an empty handle.
 */
#include "platform/tween/ObjectTweens.h"

#include "platform/engine/Log.h"
#include "platform/ui/UIWidget.h"

namespace Tween {
namespace {

// The fourth component is padding: To passes 3 as the dimension count, so it is never tweened or
// read back.
Values ToValues3(Engine::Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Engine::Vector3 FromValues(const Values& v) {
    return {v[0], v[1], v[2]};
}

// A tween of one Vector3 property of the object; the accessors only run while it lives.
Handle ObjectTween(Engine::GameObject* object, Vector3Getter get, Vector3Setter set, Engine::Vector3 end,
                   float duration) {
    Handle h = To(std::move(get), std::move(set), end, duration);
    // The target lets calls by object find the tween; the link makes the runner end it before
    // touching an accessor of a destroyed object.
    if (object) h.SetTarget(object).SetLink(*object);
    return h;
}

// Logs and answers null for a missing object, so callers must test the result before they build
// accessors on it.
Engine::Transform* TransformOf(Engine::GameObject* object, const char* what) {
    if (!object) Engine::Log::Warning(std::string("tween of a missing object: ") + what);
    return object ? &object->transform() : nullptr;
}

std::vector<std::array<float, 3>> Points(const std::vector<Engine::Vector3>& points) {
    std::vector<std::array<float, 3>> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back({p.x, p.y, p.z});
    return out;
}

}  // namespace

Handle To(Vector3Getter getter, Vector3Setter setter, Engine::Vector3 end, float duration) {
    return ToValues([g = std::move(getter)] { return ToValues3(g()); },
                    [f = std::move(setter)](const Values& v) { f(FromValues(v)); }, ToValues3(end), 3,
                    duration);
}

Handle LocalMove(Engine::GameObject* object, Engine::Vector3 to, float duration) {
    auto* t = TransformOf(object, "move");
    if (!t) return {};
    // The lambdas keep a bare Transform pointer, which is valid only because the runner checks the
    // link before it calls either of them.
    return ObjectTween(
        object, [t] { return t->localPosition(); }, [t](Engine::Vector3 v) { t->SetLocalPosition(v); }, to,
        duration);
}

Handle Move(Engine::GameObject* object, Engine::Vector3 to, float duration) {
    auto* t = TransformOf(object, "move");
    if (!t) return {};
    return ObjectTween(
        object, [t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); }, to, duration);
}

Handle Scale(Engine::GameObject* object, Engine::Vector3 to, float duration) {
    auto* t = TransformOf(object, "scale");
    if (!t) return {};
    return ObjectTween(
        object, [t] { return t->localScale(); }, [t](Engine::Vector3 v) { t->SetLocalScale(v); }, to,
        duration);
}

Handle Scale(Engine::GameObject* object, float to, float duration) {
    return Scale(object, Engine::Vector3{to, to, to}, duration);
}

Handle LocalRotate(Engine::GameObject* object, Engine::Vector3 euler, float duration) {
    auto* t = TransformOf(object, "rotate");
    if (!t) return {};
    return ObjectTween(
        object, [t] { return t->localEulerAngles(); }, [t](Engine::Vector3 v) { t->SetLocalEulerAngles(v); },
        euler, duration);
}

Handle Rotate(Engine::GameObject* object, Engine::Vector3 euler, float duration) {
    auto* t = TransformOf(object, "rotate");
    if (!t) return {};
    // World angles are the parent's plus the local ones (the UI turns about z only).
    auto parentAngles = [t] { return t->parent() ? t->parent()->eulerAngles() : Engine::Vector3{}; };
    // The parent's angles are read at each write, so the world angle holds while the parent turns.
    // With the parent at z 30, a world value of 90 is written as local 60.
    return ObjectTween(
        object, [t] { return t->eulerAngles(); },
        [t, parentAngles](Engine::Vector3 v) { t->SetLocalEulerAngles(v - parentAngles()); }, euler,
        duration);
}

Handle Fade(Engine::GameObject* object, float alpha, float duration) {
    if (!object || !UI::AlphaOf(*object)) {
        Engine::Log::Error("the object holds no widget to fade");
        return {};
    }
    Handle h = Tween::To([object] { return *UI::AlphaOf(*object); },
                         [object](float v) {
                             // The alpha is looked up anew for each write, and the write is
                             // skipped if the widget has gone meanwhile.
                             if (float* a = UI::AlphaOf(*object)) *a = v;
                         },
                         alpha, duration);
    return h.SetTarget(object).SetLink(*object);
}

Handle LocalPath(Engine::GameObject* object, std::vector<Engine::Vector3> points, float duration) {
    auto* t = TransformOf(object, "path");
    if (!t) return {};
    // The object's position at the start becomes the first point of the curve, so the caller
    // passes only the points to visit after it.
    Handle h = PathTo([t] { return ToValues3(t->localPosition()); },
                      [t](const Values& v) { t->SetLocalPosition(FromValues(v)); }, Points(points), duration);
    return h.SetTarget(object).SetLink(*object);
}

Handle Path(Engine::GameObject* object, std::vector<Engine::Vector3> points, float duration) {
    auto* t = TransformOf(object, "path");
    if (!t) return {};
    Handle h = PathTo([t] { return ToValues3(t->position()); },
                      [t](const Values& v) { t->SetPosition(FromValues(v)); }, Points(points), duration);
    return h.SetTarget(object).SetLink(*object);
}

}  // namespace Tween
