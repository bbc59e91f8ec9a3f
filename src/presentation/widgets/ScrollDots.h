#pragma once
// Page dots under a scroll list: one background dot per page, centred on the object, and a
// moving dot that glides to the page nearest the scroll bar's value.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class ScrollDotsCtrl : public Engine::Component {
  public:
    static constexpr const char* kDotName = "Sprite";
    static constexpr const char* kBackgroundDotName = "BGDot";

    Engine::ObjectRef scrollBar;
    float dotXStep = 30;
    float BGDotAlpha = 0.5f;
    float dotMoveTime = 0.1f;
    int dotCnt = 0;

    Engine::ObjectRef dot;
    int itemCnt = 0;
    float xoff = 0;
    Engine::Vector3 dotTargetPos{};
    Engine::Vector3 dotV{};

    void Awake() override;
    void Update() override;
    void BuildDots(int count);
    void ClearDots();
    // The page whose start is nearest to the scroll value (the lowest on a tie; 0 without pages).
    int PageOf(float value) const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(ScrollDotsCtrl);

// The same indicator, which builds its `dotCnt` dots when it is created.
class ScrollIndicateDotsCtrl : public ScrollDotsCtrl {
  public:
    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(ScrollIndicateDotsCtrl);

// A critically damped approach of `target` (Game Programming Gems 4, 1.10); `velocity` is kept
// by the caller between frames.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                           float smoothTime, float deltaTime);
