/*
 * Runs a label's count-up or a sprite's fill as one float tween whose steps write the text or the
 * fill amount. Both TweenNumber overloads end in CountUp, where the running steps format a double
 * and the last step formats the integer target. Each step reaches its widget through a Ref and
 * does nothing once that is empty.
 */
#include "presentation/countup/TweenLabelNumber.h"

#include <cmath>

#include "platform/text/NumberFormat.h"

namespace {

bool IsPercent(const std::string& format) {
    return !format.empty() && format.back() == '%';
}

}  // namespace

// The factor 0.01 cancels the hundredfold scaling of a "%" format: 45 is passed on as 0.45 and
// shows as 45%.
std::string CountUpText(double value, const std::string& numFormat) {
    return Text::FormatNumber(IsPercent(numFormat) ? value * 0.01 : value, numFormat);
}

std::string CountUpFinalText(std::int64_t value, const std::string& numFormat) {
    // A percentage is the value itself followed by "%": format it as the whole number it is.
    if (IsPercent(numFormat)) {
        const std::string prefix = numFormat.substr(0, numFormat.size() - 1);
        // With "#%" the prefix is "#", so 45 becomes "45" and then "45%". A bare "%" leaves no
        // prefix, and "#" takes its place.
        return Text::FormatInteger(value, prefix.empty() ? "#" : prefix) + "%";
    }
    return Text::FormatInteger(value, numFormat);
}

TweenLabelNumber::TweenLabelNumber(std::int32_t baseNumber, UI::UILabel* label)
    : _labelNumber(label), _baseNumber(baseNumber), _baseLongNumber(baseNumber) {}

// Leaves _baseNumber at 0, so an object made this way has its start value only in the 64-bit
// TweenNumber overload.
TweenLabelNumber::TweenLabelNumber(std::int64_t baseNumber, UI::UILabel* label)
    : _labelNumber(label), _baseLongNumber(baseNumber) {}

TweenLabelNumber::TweenLabelNumber(std::int32_t baseNumber, UI::UISprite* sprite)
    : _spriteFill(sprite), _baseNumber(baseNumber), _baseLongNumber(baseNumber) {}

Tween::Handle TweenLabelNumber::TweenNumber(std::int32_t toNumber, Tween::Ease, float duration,
                                            const std::string& numFormat) {
    return CountUp(_baseNumber, toNumber, duration, numFormat);
}

Tween::Handle TweenLabelNumber::TweenNumber(std::int64_t toNumber, Tween::Ease, float duration,
                                            const std::string& numFormat) {
    return CountUp(_baseLongNumber, toNumber, duration, numFormat);
}

Tween::Handle TweenLabelNumber::CountUp(std::int64_t from, std::int64_t to, float duration,
                                        const std::string& numFormat) {
    UI::UILabel* label = _labelNumber.get();
    if (!label) return {};
    // The tween runs a fraction; the amount is worked out in double from the two integers, so
    // a 64-bit amount moves smoothly and the last step writes the exact target.
    const double start = static_cast<double>(from);
    const double span = static_cast<double>(to) - start;
    Engine::Ref<UI::UILabel> ref(label);
    _tweenerRet =
        Tween::Float(0.f, 1.f, duration,
                     [ref, start, span, to, numFormat](float t) {
                         UI::UILabel* l = ref.get();
                         if (!l) return;
                         if (t >= 1.f) {
                             // A double holds every whole number only up to 2^53, so the end text
                             // comes from `to` itself and not from start + span.
                             l->SetText(CountUpFinalText(to, numFormat));
                         } else {
                             // Counting from 100 to 300, a t of 0.5 writes 100 + 200 * 0.5 = 200.
                             l->SetText(CountUpText(start + span * static_cast<double>(t), numFormat));
                         }
                     })
            .SetEase(Tween::kDefaultEase)
            .SetLink(*label);
    return _tweenerRet;
}

Tween::Handle TweenLabelNumber::TweenFillAmount(std::int32_t toNumber, Tween::Ease, float duration) {
    UI::UISprite* sprite = _spriteFill.get();
    if (!sprite) return {};
    // The start level is set at once, before the tween is made. Amounts are thousandths, so a base
    // of 250 fills 0.25.
    sprite->SetFillAmount(static_cast<float>(_baseNumber) * 0.001f);
    Engine::Ref<UI::UISprite> ref(sprite);
    _tweenerRet = Tween::Float(static_cast<float>(_baseNumber), static_cast<float>(toNumber), duration,
                               [ref](float v) {
                                   if (UI::UISprite* s = ref.get()) s->SetFillAmount(v * 0.001f);
                               })
                      .SetEase(Tween::kDefaultEase)
                      .SetLink(*sprite);
    return _tweenerRet;
}
