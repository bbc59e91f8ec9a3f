/*
 * Lays out a row of page dots and glides one moving dot along it as a scroll bar changes.
 * BuildDots copies the child sprite once per page and stores the page count and the x of the first
 * dot. Update reads both each frame, picks the page nearest the bar's value and damps the dot
 * towards it. The dot's velocity stays in the component between frames, which keeps the motion
 * smooth when the target changes midway.
 */
#include "presentation/widgets/ScrollDots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIWidget.h"

namespace {

constexpr float kTieTolerance = 1e-5f;

// Advances one axis of a damped spring by dt; decay approximates exp(-x) with a polynomial. From 0
// towards 30 at rest, with smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4, decay is about 0.67,
// and the result is about 1.85 with velocity about 161.
float SmoothDamp1(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // Leftover speed would carry the value away from the target again on the next frame.
        velocity = 0;
    }
    return out;
}

}  // namespace

Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                           float smoothTime, float deltaTime) {
    return {SmoothDamp1(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp1(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp1(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

const Engine::FieldTable& ScrollDotsCtrl::Fields() {
    static const auto table = Engine::FieldTable::Make<ScrollDotsCtrl>({
        Engine::Member("scrollBar", &ScrollDotsCtrl::scrollBar),
        Engine::Member("dotXStep", &ScrollDotsCtrl::dotXStep),
        Engine::Member("BGDotAlpha", &ScrollDotsCtrl::BGDotAlpha),
        Engine::Member("dotMoveTime", &ScrollDotsCtrl::dotMoveTime),
        Engine::Member("dotCnt", &ScrollDotsCtrl::dotCnt),
    });
    return table;
}

const Engine::FieldTable& ScrollIndicateDotsCtrl::Fields() {
    // Adds no fields of its own; the base table passed here keeps the inherited ones, such as
    // dotCnt, loadable.
    static const auto table = Engine::FieldTable::Make<ScrollIndicateDotsCtrl>({}, &ScrollDotsCtrl::Fields());
    return table;
}

void ScrollDotsCtrl::Awake() {
    dot = gameObject()->FindChild(kDotName);
}

void ScrollIndicateDotsCtrl::Awake() {
    // Must come first: BuildDots copies `dot`, which the base Awake looks up, and makes no copies
    // without it.
    ScrollDotsCtrl::Awake();
    BuildDots(dotCnt);
}

void ScrollDotsCtrl::BuildDots(int count) {
    count = std::max(count, 0);
    // Centres the row on x = 0: 5 dots with step 30 start at -60 and end at 60.
    xoff = static_cast<float>(1 - count) * dotXStep * 0.5f;
    // Set before the early return, so Update still finds the right page when there is no sprite to
    // copy.
    itemCnt = count;
    Engine::GameObject* original = dot.get();
    if (!original) return;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy = UI::AddChild(gameObject(), original);
        if (!copy) break;
        copy->SetName(kBackgroundDotName + std::to_string(i));
        copy->transform().SetLocalPosition({xoff + static_cast<float>(i) * dotXStep, 0, 0});
        if (auto* w = copy->GetComponent<UI::UIWidget>()) w->SetAlpha(BGDotAlpha);
    }
}

void ScrollDotsCtrl::ClearDots() {
    // Gathered first, so the index loop does not depend on when Destroy takes a child off the
    // list.
    std::vector<Engine::GameObject*> found;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* c = gameObject()->GetChild(i);
        if (c->name().find(kBackgroundDotName) != std::string::npos) found.push_back(c);
    }
    for (Engine::GameObject* c : found)
        Engine::Destroy(c);
}

int ScrollDotsCtrl::PageOf(float value) const {
    int best = 0;
    float bestDistance = 0;
    for (int i = 0; i < itemCnt; ++i) {
        // Page i starts at i / itemCnt. With 4 pages the starts are 0, 0.25, 0.5 and 0.75, so a
        // value of 0.6 gives page 2 and a value of 1 gives page 3.
        const float d = std::fabs(static_cast<float>(i) / static_cast<float>(itemCnt) - value);
        // A tie within float noise keeps the lower page.
        if (i == 0 || d < bestDistance - kTieTolerance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ScrollDotsCtrl::Update() {
    Engine::GameObject* bar = scrollBar.get();
    const auto* scroll = bar ? bar->GetComponent<UI::UIScrollBar>() : nullptr;
    const float p = scroll ? scroll->value() : 0.f;
    dotTargetPos = {xoff + static_cast<float>(PageOf(p)) * dotXStep, 0, 0};
    if (Engine::GameObject* d = dot.get()) {
        auto& t = d->transform();
        t.SetLocalPosition(
            SmoothDamp(t.localPosition(), dotTargetPos, dotV, dotMoveTime, Engine::Time::deltaTime()));
    }
}
