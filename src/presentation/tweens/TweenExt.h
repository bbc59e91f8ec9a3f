#pragma once
// The number and value tweens every screen calls: count-ups, fills, delayed scales and moves,
// fades and curve moves. Each returns at once; the tween engine does the work over the
// following frames, on the ease-out quadratic curve whatever ease the caller names. The fades
// run on the UI toolkit's alpha tween (real time); the curve moves are routines the caller
// starts on a component of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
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

    // Shows the object and fades its widget from `from` to `to` after `delay`; an object
    // without a widget gets one for the fade, removed again when the fade ends.
    static void FadeInByTweenAlpha(Engine::GameObject* object, float from, float to, float duration,
                                   float delay);
    // Fades the object's widget from 1 to 0 after `delay`, then hides the object.
    static void FadeOutByTweenAlpha(Engine::GameObject* object, float duration, float delay);

    // After `delay` seconds of game time (at least one frame), moves the local position from
    // where it is then to `to` along the curve's value at the elapsed fraction (unclamped, so a
    // curve above 1 overshoots), ends exactly on `to`, and leaves the object shown only when
    // `btnFlag` is set (which also shows it when the move starts).
    static Engine::Routine MoveToEffect(Engine::GameObject* object, Anim::Curve curve, Engine::Vector3 to,
                                        float duration, float delay, bool btnFlag);
    // A straight move on game time after `delay` (none when it is 0), ending exactly on
    // `endPos`; the object's visibility is left alone.
    static Engine::Routine MoveToEffect(Engine::GameObject* object, Engine::Vector3 endPos, float duration,
                                        float delay);
    // Walks the object through the points one straight segment at a time, at the one speed that
    // takes `time` seconds over the whole path; the callback runs once when it ends or the
    // object goes first (LinearPathMover).
    static void LinearPathMove(Engine::GameObject* obj, std::vector<Engine::Vector3> path, float time,
                               bool isLocal, std::function<void()> callBack);
};
