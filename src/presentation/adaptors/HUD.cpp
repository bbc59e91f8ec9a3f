/*
 * Derives the size of the UI area in UI units from the active height of the UI root and the shape
 * of the screen, and measures the frame rate once per f_UpdateInterval. The size queries are
 * static and read the root stored by whichever HUD woke last.
 */
#include "presentation/adaptors/HUD.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

int HUD::getActiveUIHeight() {
    const UI::UIRoot* root = uiRoot.get();
    return root ? root->activeHeight() : 0;
}

int HUD::getActiveUIWidth() {
    const UI::UIRoot* root = uiRoot.get();
    const int screenH = Engine::Application::screenHeight();
    if (!root || screenH <= 0) return 0;
    const float h = static_cast<float>(root->activeHeight());
    // The UI height times the screen's aspect, rounded up: a height of 640 on a 1334 x 750 screen
    // gives 1138.35, so 1139.
    return static_cast<int>(
        std::ceil(h / static_cast<float>(screenH) * static_cast<float>(Engine::Application::screenWidth())));
}

float HUD::getActiveUIAspect() {
    const int h = getActiveUIHeight();
    return h > 0 ? static_cast<float>(getActiveUIWidth()) / static_cast<float>(h) : 0.f;
}

void HUD::Awake() {
    _ins = this;
    uiRoot = gameObject()->GetComponent<UI::UIRoot>();
}

void HUD::Start() {
    f_LastInterval = Engine::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void HUD::Update() {
    ++i_Frames;
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}
