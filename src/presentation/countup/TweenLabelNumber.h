#pragma once
// One count-up of a label or one fill of a sprite. Made per call by TweenExt; the running
// tween holds what it needs, so the object may go out of scope once the tween is started.
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class TweenLabelNumber {
  public:
    TweenLabelNumber(std::int32_t baseNumber, UI::UILabel* label);
    TweenLabelNumber(std::int64_t baseNumber, UI::UILabel* label);
    TweenLabelNumber(std::int32_t baseNumber, UI::UISprite* sprite);

    // Counts the label from the start value to `toNumber`. Every count-up runs on the
    // ease-out quadratic curve whatever `ease` says; the last text is the exact target.
    Tween::Handle TweenNumber(std::int32_t toNumber, Tween::Ease ease, float duration,
                              const std::string& numFormat);
    Tween::Handle TweenNumber(std::int64_t toNumber, Tween::Ease ease, float duration,
                              const std::string& numFormat);
    // Fills the sprite from the start to `toNumber` thousandths (1000 is full).
    Tween::Handle TweenFillAmount(std::int32_t toNumber, Tween::Ease ease, float duration);

    void Dispose() {}

    Tween::Handle tweenerRet() const { return _tweenerRet; }

  private:
    Tween::Handle CountUp(std::int64_t from, std::int64_t to, float duration, const std::string& numFormat);

    Engine::Ref<UI::UILabel> _labelNumber;
    Engine::Ref<UI::UISprite> _spriteFill;
    std::int32_t _baseNumber = 0;
    std::int64_t _baseLongNumber = 0;
    Tween::Handle _tweenerRet;
};

// The text a count-up shows for a running value: "#%" formats take the value itself as the
// percentage.
std::string CountUpText(double value, const std::string& numFormat);
// The text of the end of a count-up, exact for every 64-bit amount.
std::string CountUpFinalText(std::int64_t value, const std::string& numFormat);
