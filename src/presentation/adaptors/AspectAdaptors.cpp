/*
 * Fits screens laid out for kLayoutAspect to narrower shapes by scaling objects or moving them
 * inwards. GameMainAdaptor compares the HUD's active UI area with its own minimum aspect, while
 * TopAdaptor and PosAdapter compare the whole screen with kLayoutAspect. Scene data reaches the
 * first related object through two properties that share one list entry.
 */
#include "presentation/adaptors/AspectAdaptors.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "presentation/adaptors/HUD.h"

namespace {
constexpr float kTopBarY = 12;
}

float ScreenAspect() {
    const int h = Engine::Application::screenHeight();
    return h > 0 ? static_cast<float>(Engine::Application::screenWidth()) / static_cast<float>(h) : 0.f;
}

const Engine::FieldTable& GameMainAdaptor::Fields() {
    static const auto table = Engine::FieldTable::Make<GameMainAdaptor>({
        Engine::Member("acceptableUIAspectMin", &GameMainAdaptor::acceptableUIAspectMin),
        // A scene names one related object (and its full-size scale) this way.
        Engine::Property<GameMainAdaptor, Engine::ObjectRef>(
            "relatedTransform",
            [](const GameMainAdaptor& g) {
                // Reading never creates an entry; an empty list reports the defaults of a new one.
                return g.relatedTransformSettings.empty() ? Engine::ObjectRef{}
                                                          : g.relatedTransformSettings.front().trans;
            },
            [](GameMainAdaptor& g, Engine::ObjectRef o) { g.Related().trans = std::move(o); }),
        Engine::Property<GameMainAdaptor, Engine::Vector3>(
            "relatedInitScale",
            [](const GameMainAdaptor& g) {
                return g.relatedTransformSettings.empty() ? Engine::Vector3{1, 1, 1}
                                                          : g.relatedTransformSettings.front().initScale;
            },
            [](GameMainAdaptor& g, Engine::Vector3 v) { g.Related().initScale = v; }),
    });
    return table;
}

void GameMainAdaptor::Rearrenge() {
    const int h = HUD::getActiveUIHeight();
    if (h <= 0 || acceptableUIAspectMin <= 0) return;
    const float aspect = static_cast<float>(HUD::getActiveUIWidth()) / static_cast<float>(h);
    // For example, a 1200 by 900 area has aspect 1.333, which against 1.77 gives a scale of about
    // 0.753. Wider areas stop at 1.
    const float a = std::min(aspect / acceptableUIAspectMin, 1.f);
    gameObject()->transform().SetLocalScale({a, a, a});
    for (const RelatedTransformSetting& s : relatedTransformSettings) {
        // Scaled from the stored full size, not the current scale, so calling Rearrenge again does
        // not shrink the object further. Objects that no longer resolve are skipped.
        if (Engine::GameObject* o = s.trans.get()) o->transform().SetLocalScale(s.initScale * a);
    }
}

void TopAdaptor::Start() {
    const float aspect = ScreenAspect();
    // A true 16:9 screen is about 1.778, just above 1.77, so it keeps its layout.
    if (aspect <= 0 || aspect >= kLayoutAspect) return;
    const float a = aspect / kLayoutAspect;
    auto& t = gameObject()->transform();
    t.SetLocalScale({a, a, 0});
    t.SetLocalPosition({a * t.localPosition().x, kTopBarY, 0});
}

// The reference points into the vector, so adding entries later can invalidate it.
RelatedTransformSetting& GameMainAdaptor::Related() {
    if (relatedTransformSettings.empty()) relatedTransformSettings.emplace_back();
    return relatedTransformSettings.front();
}

void PosAdapter::OnEnable() {
    const float aspect = ScreenAspect();
    if (aspect <= 0 || aspect >= kLayoutAspect) return;
    auto& t = gameObject()->transform();
    // From the laid-out x each time, so a widget shown again does not creep further in.
    if (!laidOutX_) laidOutX_ = t.localPosition().x;
    const Engine::Vector3 p = t.localPosition();
    // With a laid-out x of 300 on a 4:3 screen, the widget goes to about 226 each time it is
    // enabled.
    t.SetLocalPosition({aspect / kLayoutAspect * *laidOutX_, p.y, 0});
}
