#pragma once
// The property tweens of the toolkit: alpha, position, scale, rotation and colour.
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/tweens/UITweener.h"

namespace UI {

// The alpha of the object's widget, else of its panel, else of every widget below it.
class TweenAlpha : public UITweener {
  public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

    // Adds (or takes) the object's alpha tween and plays it from the current alpha to `alpha`.
    static TweenAlpha* Begin(Engine::GameObject* object, float duration, float alpha);

  protected:
    void OnUpdate(float value, bool isFinished) override;
};
REGISTER_COMPONENT(TweenAlpha);

class TweenPosition : public UITweener {
  public:
    Engine::Vector3 from{};
    Engine::Vector3 to{};
    bool worldSpace = false;

    Engine::Vector3 value() const;
    void SetValue(Engine::Vector3 position);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static TweenPosition* Begin(Engine::GameObject* object, float duration, Engine::Vector3 position);

  protected:
    void OnUpdate(float value, bool isFinished) override;
};
REGISTER_COMPONENT(TweenPosition);

class TweenScale : public UITweener {
  public:
    Engine::Vector3 from{1, 1, 1};
    Engine::Vector3 to{1, 1, 1};

    Engine::Vector3 value() const;
    void SetValue(Engine::Vector3 scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static TweenScale* Begin(Engine::GameObject* object, float duration, Engine::Vector3 scale);

  protected:
    void OnUpdate(float value, bool isFinished) override;
};
REGISTER_COMPONENT(TweenScale);

// Local Euler angles in degrees, each axis interpolated on its own (so 0 to 360 turns once).
class TweenRotation : public UITweener {
  public:
    Engine::Vector3 from{};
    Engine::Vector3 to{};

    Engine::Vector3 value() const;
    void SetValue(Engine::Vector3 euler);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static TweenRotation* Begin(Engine::GameObject* object, float duration, Engine::Vector3 euler);

  protected:
    void OnUpdate(float value, bool isFinished) override;
};
REGISTER_COMPONENT(TweenRotation);

// The colour of the object's widget (alpha included).
class TweenColor : public UITweener {
  public:
    Color from = Color::White();
    Color to = Color::White();

    Color value() const;
    void SetValue(const Color& color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  protected:
    void OnUpdate(float value, bool isFinished) override;
};
REGISTER_COMPONENT(TweenColor);

}  // namespace UI
