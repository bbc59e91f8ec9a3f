/*
 * Converts between screen pixels and UI units, and keeps a list of the roots that are awake. Both
 * conversions and activeWidth() build on activeHeight(), so a change to the scaling rule reaches
 * all three. Awake() adds a root and OnDestroy() takes it out, while Prune() drops dead references
 * before the list is read. The first root in the list counts as the current one, and it alone
 * passes pointer input on in Update().
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Context.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UICamera.h"

namespace UI {
namespace {
// The roots of this run, kept in the engine context so a reset starts with none.
struct RootList {
    std::vector<Engine::Ref<UIRoot>> roots;
};
std::vector<Engine::Ref<UIRoot>>& Roots() {
    return Engine::Context::Current().Service<RootList>()->roots;
}
void Prune() {
    auto& roots = Roots();
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const auto& r) { return !r; }), roots.end());
}
}  // namespace

// A flexible root needs minimumHeight <= maximumHeight, as std::clamp demands. With the defaults
// it gives 1080 units on a screen 1080 pixels tall, but 1536 on one of 2160.
int UIRoot::activeHeight() const {
    if (scalingStyle == Scaling::Constrained) return manualHeight;
    return std::clamp(Engine::Application::screenHeight(), minimumHeight, maximumHeight);
}

int UIRoot::activeWidth() const {
    const auto screenH = static_cast<float>(Engine::Application::screenHeight());
    if (screenH <= 0) return 0;
    // With 720 units on a 1366 x 768 screen this is 0.9375 x 1366 = 1280.625, rounded up to 1281
    // so the units cover the full width.
    const auto w =
        static_cast<float>(activeHeight()) / screenH * static_cast<float>(Engine::Application::screenWidth());
    return static_cast<int>(std::ceil(w));
}

Engine::Vector2 UIRoot::ScreenToWorld(Engine::Vector2 screen) const {
    const auto screenW = static_cast<float>(Engine::Application::screenWidth());
    const auto screenH = static_cast<float>(Engine::Application::screenHeight());
    // On a 2560 x 1440 screen with 720 units a pixel is 0.5 units, so the corner (2560, 1440)
    // becomes (640, 360). The fallback of 1 avoids dividing by a zero height.
    const float unitsPerPixel = screenH > 0 ? static_cast<float>(activeHeight()) / screenH : 1.f;
    const Engine::Vector3 local{(screen.x - screenW / 2) * unitsPerPixel,
                                (screen.y - screenH / 2) * unitsPerPixel, 0};
    const auto world = transform().TransformPoint(local);
    return {world.x, world.y};
}

Engine::Vector2 UIRoot::WorldToScreen(Engine::Vector2 world) const {
    const auto screenW = static_cast<float>(Engine::Application::screenWidth());
    const auto screenH = static_cast<float>(Engine::Application::screenHeight());
    const float unitsPerPixel = screenH > 0 ? static_cast<float>(activeHeight()) / screenH : 1.f;
    // Undoes ScreenToWorld() in reverse order: into the root's space first, then units to pixels,
    // then the origin back to the corner.
    const auto local = transform().InverseTransformPoint({world.x, world.y, 0});
    return {local.x / unitsPerPixel + screenW / 2, local.y / unitsPerPixel + screenH / 2};
}

UIRoot* UIRoot::Current() {
    Prune();
    return Roots().empty() ? nullptr : Roots().front().get();
}

std::vector<UIRoot*> UIRoot::All() {
    Prune();
    std::vector<UIRoot*> out;
    for (const auto& r : Roots())
        out.push_back(r.get());
    return out;
}

void UIRoot::Awake() {
    Prune();
    Roots().emplace_back(this);
}

void UIRoot::OnDestroy() {
    auto& roots = Roots();
    roots.erase(
        std::remove_if(roots.begin(), roots.end(), [this](const auto& r) { return !r || r.get() == this; }),
        roots.end());
}

// When the first root goes away, the next in the list becomes current and takes over the input.
void UIRoot::Update() {
    // The first root feeds the frame's pointer events to the UI, once per frame.
    if (Current() == this) UICamera::ProcessFrameInput();
}

const Engine::FieldTable& UIRoot::Fields() {
    static const auto table = Engine::FieldTable::Make<UIRoot>({
        Engine::EnumMember("scalingStyle", &UIRoot::scalingStyle, {"Flexible", "Constrained"}),
        Engine::Member("manualHeight", &UIRoot::manualHeight),
        Engine::Member("minimumHeight", &UIRoot::minimumHeight),
        Engine::Member("maximumHeight", &UIRoot::maximumHeight),
    });
    return table;
}

}  // namespace UI
