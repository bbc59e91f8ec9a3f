/*
 * Keeps the UI root found on its own object, answers size queries from it and can write a
 * frame-rate readout to a label. The root reference is static, so the getters need no instance,
 * and the last uiRootCtrl to wake decides which root they use. While showFPS is set, Update counts
 * frames and works out the rate once per interval, but rewrites the label on each call.
 */
#include "core/ui/uiRootCtrl.h"

#include <cstdio>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

const Engine::FieldTable& uiRootCtrl::Fields() {
    static const auto table = Engine::FieldTable::Make<uiRootCtrl>({
        Engine::Member("showFPS", &uiRootCtrl::showFPS),
        Engine::Member("updateInterval", &uiRootCtrl::f_UpdateInterval),
    });
    return table;
}

void uiRootCtrl::Awake() {
    uiRoot = gameObject()->GetComponent<UI::UIRoot>();
    if (Engine::GameObject* child = gameObject()->FindChild("utilLabel"))
        utilLabel = child->GetComponent<UI::UILabel>();
}

void uiRootCtrl::Update() {
    if (!showFPS) return;
    ++i_Frames;
    const float now = Engine::Time::realtimeSinceStartup();
    // The second test keeps the divisor above zero even for a negative interval. 30 frames counted
    // over 0.5 s give a rate of 60.
    if (now > f_LastInterval + f_UpdateInterval && now > f_LastInterval) {
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (!utilLabel) return;
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.2f", static_cast<double>(f_Fps));
    utilLabel->SetText(std::string(fps) + "\n" + std::to_string(Engine::Application::screenWidth()) + "*" +
                       std::to_string(Engine::Application::screenHeight()) + "\n" +
                       std::to_string(getActiveUIWidth()) + "*" + std::to_string(getActiveUIHeight()) + "\n" +
                       std::to_string(getActiveUIAspect()));
}

std::int32_t uiRootCtrl::getActiveUIHeight() {
    return uiRoot ? uiRoot->activeHeight() : 0;
}

std::int32_t uiRootCtrl::getActiveUIWidth() {
    return uiRoot ? uiRoot->activeWidth() : 0;
}

float uiRootCtrl::getActiveUIAspect() {
    const std::int32_t height = getActiveUIHeight();
    // Covers a missing root too, for which the height is 0, and avoids dividing by it.
    if (height == 0) return 0;
    return static_cast<float>(getActiveUIWidth()) / static_cast<float>(height);
}
