/*
 * Shrinks UI objects, or pulls them inwards, when the screen or the active UI area is narrower
 * than the layout expects. GameMainAdaptor measures the HUD's active area, while TopAdaptor and
 * PosAdapter work from screen pixels through ScreenAspect; each writes the resulting factor into
 * local transforms.
 */
#include "presentation/AspectAdaptors.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "presentation/HUD.h"

namespace {
constexpr float kTopBarY = 12;
}

float ScreenAspect() {
    // A screen without height gives 0 instead of a division by zero, and the callers below take 0
    // as "leave the transform alone".
    const int h = Engine::Application::screenHeight();
    return h > 0 ? static_cast<float>(Engine::Application::screenWidth()) / static_cast<float>(h) : 0.f;
}

const Engine::FieldTable& GameMainAdaptor::Fields() {
    static const auto table = Engine::FieldTable::Make<GameMainAdaptor>({
        Engine::Member("acceptableUIAspectMin", &GameMainAdaptor::acceptableUIAspectMin),
    });
    return table;
}

void GameMainAdaptor::Rearrenge() {
    const int h = HUD::getActiveUIHeight();
    if (h <= 0 || acceptableUIAspectMin <= 0) return;
    const float aspect = static_cast<float>(HUD::getActiveUIWidth()) / static_cast<float>(h);
    // The cap at 1 keeps wider areas at full size: with a minimum of 1.6, an aspect of 1.2 gives
    // 0.75, and an aspect of 2 gives 1.
    const float a = std::min(aspect / acceptableUIAspectMin, 1.f);
    gameObject()->transform().SetLocalScale({a, a, a});
    for (const RelatedTransformSetting& s : relatedTransformSettings) {
        if (Engine::GameObject* o = s.trans.get()) o->transform().SetLocalScale(s.initScale * a);
    }
}

void TopAdaptor::Start() {
    const float aspect = ScreenAspect();
    if (aspect <= 0 || aspect >= kLayoutAspect) return;
    const float a = aspect / kLayoutAspect;
    auto& t = gameObject()->transform();
    t.SetLocalScale({a, a, 0});
    t.SetLocalPosition({a * t.localPosition().x, kTopBarY, 0});
}

void PosAdapter::OnEnable() {
    const float aspect = ScreenAspect();
    if (aspect <= 0 || aspect >= kLayoutAspect) return;
    auto& t = gameObject()->transform();
    const Engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({aspect / kLayoutAspect * p.x, p.y, 0});
}
