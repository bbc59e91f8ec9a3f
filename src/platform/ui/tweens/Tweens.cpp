/*
 * Connects the shared tween clock to concrete properties. UITweener::Sample passes an eased factor
 * to OnUpdate, which blends from and to and writes the result through SetValue; value reads the
 * same property back, so a tween can start from what is there now. The Begin helpers share one
 * template that reuses a tween already on the object, and the field tables extend the common one
 * from TweenerFields.
 */
#include "platform/ui/tweens/Tweens.h"

#include <algorithm>

#include "platform/ui/Settings.h"
#include "platform/ui/UIPanel.h"

namespace UI {
namespace {

// The factor is not clamped, so a curve that goes past 1 carries the value past its end: 0 to 10
// at 1.1 gives 11.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    // The ends are written as given, so a tween lands exactly on them.
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// Rounding can make a + (b - a) miss b. In float, going from 100000000 to 1 would end on 0,
// because the difference rounds to -100000000.
float LerpExact(float a, float b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return Lerp(a, b, t);
}

// Shared by the Begin helpers: take the object's tween of that kind (or add one), start from the
// current value, and play forwards from the beginning.
template <class T, class V>
T* BeginTween(Engine::GameObject* object, float duration, V to) {
    if (!object) return nullptr;
    // A reused tween keeps its other settings, such as method, style, delay and finished
    // delegates; only from, to and duration are replaced.
    T* t = object->GetComponent<T>();
    if (!t) {
        t = object->AddComponent<T>();
        if (!t) return nullptr;
    }
    // Read before the reset below, which writes from back to the property.
    t->from = t->value();
    t->to = to;
    t->duration = duration;
    // The direction must be set before the reset. A tween last played in reverse would otherwise
    // reset to factor 1 and jump straight to its end value.
    t->PlayForward();
    t->ResetToBeginning();
    return t;
}

}  // namespace

// ---- alpha ---------------------------------------------------------------------------------

float TweenAlpha::value() const {
    if (const float* a = AlphaOf(*gameObject())) return *a;
    // With neither a widget nor a panel on the object, the first widget found below speaks for all
    // of them, and 1 stands in when there is none.
    const auto widgets = gameObject()->GetComponentsInChildren<UIWidget>(true);
    return widgets.empty() ? 1.f : widgets.front()->alpha();
}

void TweenAlpha::SetValue(float alpha) {
    if (float* a = AlphaOf(*gameObject())) {
        *a = alpha;
        return;
    }
    // Every widget found gets the same alpha, so differences between them are lost: children at
    // 0.2 and 0.8 both become 0.5 when 0.5 is written.
    for (auto* w : gameObject()->GetComponentsInChildren<UIWidget>(true))
        w->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float v, bool) {
    SetValue(LerpExact(from, to, v));
}

// The second argument chains the shared tweener table, so only the fields this tween adds are
// listed.
const Engine::FieldTable& TweenAlpha::Fields() {
    static const auto table = Engine::FieldTable::Make<TweenAlpha>(
        {
            Engine::Member("from", &TweenAlpha::from),
            Engine::Member("to", &TweenAlpha::to),
        },
        &UITweener::TweenerFields());
    return table;
}

TweenAlpha* TweenAlpha::Begin(Engine::GameObject* object, float duration, float alpha) {
    return BeginTween<TweenAlpha>(object, duration, alpha);
}

// ---- every tween ---------------------------------------------------------------------------

const Engine::FieldTable& UITweener::TweenerFields() {
    // Probed on a concrete tween: the tweener is abstract, and its defaults are every tween's.
    static const auto table = Engine::FieldTable::Make<TweenAlpha>({
        Engine::EnumMember("method", &UITweener::method,
                           {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"}),
        Engine::EnumMember("style", &UITweener::style, {"Once", "Loop", "PingPong"}),
        Engine::Property<UITweener, float>(
            "delay", [](const UITweener& t) { return t.delay; },
            [](UITweener& t, float v) { t.delay = std::max(0.f, v); }),
        Engine::Property<UITweener, float>(
            "duration", [](const UITweener& t) { return t.duration; },
            [](UITweener& t, float v) { t.duration = std::max(0.f, v); }),
        Engine::Member("ignoreTimeScale", &UITweener::ignoreTimeScale),
        Engine::Member("tweenGroup", &UITweener::tweenGroup),
        EventDelegate::ListField("onFinished", &UITweener::onFinished),
    });
    // Being a function static, the table exists as soon as another table asks for its address,
    // whatever order the Fields functions are first called in.
    return table;
}

// ---- position ------------------------------------------------------------------------------

Engine::Vector3 TweenPosition::value() const {
    // Reads in the same space that SetValue writes. from and to are plain vectors, so switching
    // worldSpace changes what they mean without converting them.
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Engine::Vector3 p) {
    worldSpace ? transform().SetPosition(p) : transform().SetLocalPosition(p);
}

void TweenPosition::OnUpdate(float v, bool) {
    SetValue(Lerp(from, to, v));
}

const Engine::FieldTable& TweenPosition::Fields() {
    static const auto table = Engine::FieldTable::Make<TweenPosition>(
        {
            Engine::Member("from", &TweenPosition::from),
            Engine::Member("to", &TweenPosition::to),
            Engine::Member("worldSpace", &TweenPosition::worldSpace),
        },
        &UITweener::TweenerFields());
    return table;
}

// A newly added tween has worldSpace off and takes the position as local; a reused one keeps its
// own setting.
TweenPosition* TweenPosition::Begin(Engine::GameObject* object, float duration, Engine::Vector3 position) {
    return BeginTween<TweenPosition>(object, duration, position);
}

// ---- scale ---------------------------------------------------------------------------------

Engine::Vector3 TweenScale::value() const {
    return transform().localScale();
}

void TweenScale::SetValue(Engine::Vector3 scale) {
    transform().SetLocalScale(scale);
}

void TweenScale::OnUpdate(float v, bool) {
    SetValue(Lerp(from, to, v));
}

const Engine::FieldTable& TweenScale::Fields() {
    static const auto table = Engine::FieldTable::Make<TweenScale>(
        {
            Engine::Member("from", &TweenScale::from),
            Engine::Member("to", &TweenScale::to),
        },
        &UITweener::TweenerFields());
    return table;
}

// The target is a local scale, so the scale of the parents still applies on top of it.
TweenScale* TweenScale::Begin(Engine::GameObject* object, float duration, Engine::Vector3 scale) {
    return BeginTween<TweenScale>(object, duration, scale);
}

// ---- rotation ------------------------------------------------------------------------------

Engine::Vector3 TweenRotation::value() const {
    return transform().localEulerAngles();
}

void TweenRotation::SetValue(Engine::Vector3 euler) {
    transform().SetLocalEulerAngles(euler);
}

void TweenRotation::OnUpdate(float v, bool) {
    // No shortest way round is looked for: 350 to 10 runs backwards and passes 180 at the halfway
    // point. Write the end as 370 to turn 20 degrees forwards.
    SetValue(Lerp(from, to, v));
}

const Engine::FieldTable& TweenRotation::Fields() {
    static const auto table = Engine::FieldTable::Make<TweenRotation>(
        {
            Engine::Member("from", &TweenRotation::from),
            Engine::Member("to", &TweenRotation::to),
        },
        &UITweener::TweenerFields());
    return table;
}

TweenRotation* TweenRotation::Begin(Engine::GameObject* object, float duration, Engine::Vector3 euler) {
    return BeginTween<TweenRotation>(object, duration, euler);
}

// ---- colour --------------------------------------------------------------------------------

Color TweenColor::value() const {
    // Unlike the alpha tween, this one looks neither at a panel nor at widgets below. Without a
    // widget on the object it reads white and writes nothing.
    const auto* w = gameObject()->GetComponent<UIWidget>();
    return w ? w->color : Color::White();
}

void TweenColor::SetValue(const Color& c) {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->color = c;
}

void TweenColor::OnUpdate(float v, bool) {
    // Alpha is written along with the other channels, so an alpha tween running on the same widget
    // competes for color.a and the later write of a frame stands.
    SetValue({LerpExact(from.r, to.r, v), LerpExact(from.g, to.g, v), LerpExact(from.b, to.b, v),
              LerpExact(from.a, to.a, v)});
}

const Engine::FieldTable& TweenColor::Fields() {
    static const auto table = Engine::FieldTable::Make<TweenColor>(
        {
            Engine::Member("from", &TweenColor::from),
            Engine::Member("to", &TweenColor::to),
        },
        &UITweener::TweenerFields());
    return table;
}

}  // namespace UI
