#pragma once
// The number and value tweens every screen calls: count-ups, fills, delayed scales and moves.
// Each returns at once; the tween engine does the work over the following frames, on the
// ease-out quadratic curve whatever ease the caller names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class TweenExt {
  public:
    static Tween::Handle TweenLabelNumber(UI::UILabel* label, std::int32_t fromNumber, std::int32_t toNumber,
                                          float duration, Tween::Ease ease, const std::string& format);
    static Tween::Handle TweenLabelLongNumber(UI::UILabel* label, std::int64_t fromNumber,
                                              std::int64_t toNumber, float duration, Tween::Ease ease,
                                              const std::string& format);
    // Thousandths: 1000 is a full bar.
    static Tween::Handle TweenFillAmount(UI::UISprite* sprite, std::int32_t fromNumber, std::int32_t toNumber,
                                         float duration, Tween::Ease ease);

    // The delay counts real time; the tween itself runs on scaled game time.
    static void ScaleTo(Engine::GameObject* object, Engine::Vector3 scaleVec, float time, float delayTime,
                        Tween::Ease ease);
    static void MoveTo(Engine::GameObject* object, Engine::Vector3 moveto, float time, float delayTime,
                       Tween::Ease ease);
    static void TweenScaleTo(Engine::GameObject* object, Engine::Vector3 scaleVec, float time);
    static void TweenMoveTo(Engine::GameObject* object, Engine::Vector3 moveto, float time);

    // Walks the object through the points one straight segment at a time, at the one speed that
    // takes `time` seconds over the whole path; the callback runs once when it ends or the
    // object goes first (LinearPathMover).
    static void LinearPathMove(Engine::GameObject* obj, std::vector<Engine::Vector3> path, float time,
                               bool isLocal, std::function<void()> callBack);
};
