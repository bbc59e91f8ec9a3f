/*
 * Update draws a column of buttons each frame and runs the matching action in the same call when
 * one is pressed. The actions keep no state between presses: each looks its template up by name,
 * places the result under one of the camera objects and leaves it there. The star flight alone
 * goes on over later frames, as a coroutine, and the VIP clearing has to pass
 * MayClearPlayerRecords first.
 */
#include "devtools/ParticleTestCase.h"

#include "core/ui/UiUtils.h"
#include "core/web/WebServiceClient.h"
#include "devtools/LocalPlayerGuard.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/tweens/TweenExt.h"

namespace DevTools {

namespace {

// An empty reference gives the origin, so a flight with an unset anchor still runs, from or to (0,
// 0, 0).
Engine::Vector3 PositionOf(const Engine::ObjectRef& ref) {
    const Engine::GameObject* o = ref.get();
    return o ? o->transform().position() : Engine::Vector3{};
}

}  // namespace

void ParticleTestCase::CreateParticle() {
    EffectManager::CreateParticle(FxTemplates::Get(particlePrefeb), cameraGO.get(), Aposition, Ascale, false);
}

// Shares Aposition with the first particle; the template, camera and scale are its own.
void ParticleTestCase::CreateParticleB() {
    EffectManager::CreateParticle(FxTemplates::Get(particlePrefebB), cameraGOB.get(), Aposition, Bscale,
                                  false);
}

void ParticleTestCase::CreateGameTips() {
    UiUtils::CreateTextLabel({0, 0, 0}, kTipText, 3, "LabelGO", 1);
}

// Both anchors are read once, at the press, so moving them during the flight changes neither the
// path nor the place of the shine.
void ParticleTestCase::FlyFlowEffects() {
    const Engine::Vector3 from = PositionOf(_starBegin);
    const Engine::Vector3 to = PositionOf(_starEnd);
    const auto path = EffectManager::GetPathVectors(from, to, 4, 0.5f, 0.8f, 0.1f, 0.05f);
    // The callback can run after this method has returned, so it captures copies. The camera is
    // kept as a reference and looked up again when the callback runs, and the shine template is
    // fetched only then.
    Engine::ObjectRef camera = _fxCamera;
    const std::string shine = pfxShinePrefab;
    StartCoroutine(EffectManager::FlyFlowEffects(FxTemplates::Get(pfxUpStarPlanPrefab), camera.get(), from,
                                                 {1, 1, 1}, path, flyTime, [camera, shine, to] {
                                                     const Engine::GameObject* original =
                                                         FxTemplates::Get(shine);
                                                     if (!original) return;
                                                     Engine::GameObject* made =
                                                         Engine::Instantiate(original, camera.get());
                                                     if (!made) return;
                                                     // Kept inactive while it is moved, so that it first
                                                     // becomes active at the end point and not where it
                                                     // was instantiated.
                                                     made->SetActive(false);
                                                     made->transform().SetPosition(to);
                                                     made->SetActive(true);
                                                 }));
}

void ParticleTestCase::UilabelCreate() {
    const Engine::GameObject* original = FxTemplates::Get(UiLabelGo);
    if (!original) return;
    Engine::GameObject* made = Engine::Instantiate(original, cameraGO.get());
    if (!made) return;
    made->transform().SetLocalPosition(UILabelPosition);
    made->transform().SetLocalScale(UILabelScale);
    made->SetActive(true);
    // The format groups thousands, so the count ends as 88,888,888. A template without a label is
    // still shown, just without a count.
    if (UI::UILabel* label = made->GetComponentInChildren<UI::UILabel>())
        TweenExt::TweenLabelNumber(label, 100, 88888888, 4, Tween::Ease::OutQuad, "#,##0");
}

// Also false when there is no web client. True means that the upload was called, not that the
// server accepted it.
bool ParticleTestCase::ClearVipPoints() {
    if (!MayClearPlayerRecords(kClearVip)) return false;
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return false;
    Engine::Log::Error("Clear VIP PTS: uploading 0 VIP points");
    web->UploadUserVipPts(0);
    return true;
}

void ParticleTestCase::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    // Buttons are 30 high and most tops are 30 apart, so they touch. The last one starts at 260
    // while the one before ends at 250, which sets the clearing apart.
    const auto button = [&](float y, const char* caption) { return gui->Button({30, y, 100, 30}, caption); };
    if (button(100, kParticleA)) CreateParticle();
    if (button(130, kParticleB)) CreateParticleB();
    if (button(160, kGameTip)) CreateGameTips();
    if (button(190, kFlyStar)) FlyFlowEffects();
    if (button(220, kRollNumber)) UilabelCreate();
    if (button(260, kClearVip)) ClearVipPoints();
}

const Engine::FieldTable& ParticleTestCase::Fields() {
    using C = ParticleTestCase;
    // Built on the first call and shared by all instances. A new field has to be listed here to be
    // reachable through fieldTable().
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("particlePrefeb", &C::particlePrefeb, Engine::FieldType::Template),
        Engine::Member("particlePrefebB", &C::particlePrefebB, Engine::FieldType::Template),
        Engine::Member("cameraGO", &C::cameraGO),
        Engine::Member("cameraGOB", &C::cameraGOB),
        Engine::Member("Aposition", &C::Aposition),
        Engine::Member("Ascale", &C::Ascale),
        Engine::Member("Bscale", &C::Bscale),
        Engine::Member("_starBegin", &C::_starBegin),
        Engine::Member("_starEnd", &C::_starEnd),
        Engine::Member("pfxUpStarPlanPrefab", &C::pfxUpStarPlanPrefab, Engine::FieldType::Template),
        Engine::Member("pfxShinePrefab", &C::pfxShinePrefab, Engine::FieldType::Template),
        Engine::Member("_fxCamera", &C::_fxCamera),
        Engine::Member("flyTime", &C::flyTime),
        Engine::Member("UiLabelGo", &C::UiLabelGo, Engine::FieldType::Template),
        Engine::Member("UILabelPosition", &C::UILabelPosition),
        Engine::Member("UILabelScale", &C::UILabelScale),
    });
    return table;
}

}  // namespace DevTools
