#include "devtools/FxTest.h"

#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "presentation/clock/GameClock.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/tweens/TweenExt.h"

namespace DevTools {

namespace {

constexpr float kX = 30;
constexpr float kWidth = 100;
constexpr float kHeight = 30;

Engine::Vector3 PositionOf(const Engine::ObjectRef& ref) {
    const Engine::GameObject* o = ref.get();
    return o ? o->transform().position() : Engine::Vector3{};
}

}  // namespace

Engine::GameObject* FxTest::MakeInactive(const std::string& templatePath) const {
    const Engine::GameObject* original = FxTemplates::Get(templatePath);
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(original, FxCameraOrRootGO.get());
    if (copy) copy->SetActive(false);
    return copy;
}

void FxTest::OnFx() {
    StartCoroutine(CreateFxEffects());
}

void FxTest::OnFx(Engine::GameObject* root) {
    FxCameraOrRootGO = Engine::ObjectRef(root);
    OnFx();
}

void FxTest::OnFx(Engine::GameObject* root, int tweenMin, int tweenMax) {
    TweenMin = tweenMin;
    TweenMax = tweenMax;
    OnFx(root);
}

Engine::Routine FxTest::CreateFxEffects() {
    Engine::GameObject* start = MakeInactive(FxStartPrefeb);
    FxStart = Engine::ObjectRef(start);
    if (start) {
        start->transform().SetPosition(FlyStartFxAlign ? PositionOf(FlyStartPosition) + flyStartPositionOffset
                                                       : FxStartPosition);
        start->transform().SetLocalScale(FxStartScale);
        start->SetActive(true);
    }
    if (FxMiddlePrefeb.empty()) co_return;
    co_await GameClock::WaitForSeconds(FxMiddleWaitTime);
    Engine::GameObject* middle = MakeInactive(FxMiddlePrefeb);
    FxMiddle = Engine::ObjectRef(middle);
    if (middle) {
        middle->transform().SetLocalPosition(FxMiddlePosition);
        middle->transform().SetLocalScale(FxMiddleScale);
        middle->SetActive(true);
    }
    if (!UILabelPrefeb.empty()) StartCoroutine(UilabelCreate());
    if (FxEndPrefeb.empty()) co_return;
    co_await GameClock::WaitForSeconds(FxEndWaitTime);
    Engine::GameObject* end = MakeInactive(FxEndPrefeb);
    FxEnd = Engine::ObjectRef(end);
    if (end) {
        end->transform().SetLocalPosition(FxEndPosition);
        end->transform().SetLocalScale(FxEndScale);
        end->SetActive(true);
    }
}

Engine::Routine FxTest::UilabelCreate() {
    co_await GameClock::WaitForSeconds(UILabelWaitTime);
    Engine::GameObject* made = MakeInactive(UILabelPrefeb);
    if (!made) co_return;
    made->transform().SetLocalPosition(UILabelPosition);
    made->transform().SetLocalScale(UILabelScale);
    made->SetActive(true);
    UI::UILabel* label = made->GetComponentInChildren<UI::UILabel>();
    if (label)
        TweenExt::TweenLabelNumber(label, TweenMin, TweenMax, UILabelTweenTimes, Tween::Ease::OutQuad,
                                   "#,##0");
}

Engine::Routine FxTest::CreateBlueRoseEffect() {
    EffectManager::CreateParticle(FxTemplates::Get(FxStartPrefeb), FxCameraOrRootGO.get(),
                                  {-15.65f, -0.02f, 0}, FxStartScale, false);
    co_await GameClock::WaitForSeconds(FxMiddleWaitTime);
    EffectManager::CreateParticle(FxTemplates::Get(FxMiddlePrefeb), FxCameraOrRootGO.get(), {0, 0, 0},
                                  FxMiddleScale, true);
    StartCoroutine(UilabelCreate());
    co_await GameClock::WaitForSeconds(FxEndWaitTime);
}

void FxTest::CreateRedRoseEffect() {
    flyStartPositionOffset = PositionOf(FxCameraOrRootGO);
    flyEndPositionOffset = flyStartPositionOffset;
    const Engine::Vector3 from = PositionOf(FlyStartPosition) + flyStartPositionOffset;
    const Engine::Vector3 to = PositionOf(FlyEndPosition) + flyEndPositionOffset;
    path = EffectManager::GetPathVectors(from, to, 4, 0.5f, 0.8f, 0.1f, 0.05f);
    Engine::ObjectRef root = FxCameraOrRootGO;
    const std::string endTemplate = FxEndPrefeb;
    const Engine::Vector3 endScale = FxEndScale;
    StartCoroutine(EffectManager::FlyFlowEffects(
        FxTemplates::Get(FxMiddlePrefeb), root.get(), from, FxMiddleScale, path, FlyTime,
        [root, endTemplate, to, endScale] {
            EffectManager::CreateParticle(FxTemplates::Get(endTemplate), root.get(), to, endScale, false);
        }));
}

void FxTest::onDestroy() {
    for (Engine::ObjectRef* made : {&FxStart, &FxMiddle, &FxEnd}) {
        if (Engine::GameObject* o = made->get()) Engine::Destroy(o);
    }
}

void FxTest::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    if (gui->Button({kX, 190, kWidth, kHeight}, kPlay)) StartCoroutine(CreateFxEffects());
    if (gui->Button({kX, 220, kWidth, kHeight}, kRemove)) onDestroy();
    if (gui->Button({kX, 260, kWidth, kHeight}, kBlueRose)) StartCoroutine(CreateBlueRoseEffect());
    if (gui->Button({kX, 290, kWidth, kHeight}, kRedRose)) CreateRedRoseEffect();
}

const Engine::FieldTable& FxTest::Fields() {
    using C = FxTest;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("FxStartPrefeb", &C::FxStartPrefeb, Engine::FieldType::Template),
        Engine::Member("FxMiddlePrefeb", &C::FxMiddlePrefeb, Engine::FieldType::Template),
        Engine::Member("FxEndPrefeb", &C::FxEndPrefeb, Engine::FieldType::Template),
        Engine::Member("FxStartPosition", &C::FxStartPosition),
        Engine::Member("FxMiddlePosition", &C::FxMiddlePosition),
        Engine::Member("FxEndPosition", &C::FxEndPosition),
        Engine::Member("FxStartScale", &C::FxStartScale),
        Engine::Member("FxMiddleScale", &C::FxMiddleScale),
        Engine::Member("FxEndScale", &C::FxEndScale),
        Engine::Member("FxMiddleWaitTime", &C::FxMiddleWaitTime),
        Engine::Member("FxEndWaitTime", &C::FxEndWaitTime),
        Engine::Member("UILabelPrefeb", &C::UILabelPrefeb, Engine::FieldType::Template),
        Engine::Member("UILabelPosition", &C::UILabelPosition),
        Engine::Member("UILabelScale", &C::UILabelScale),
        Engine::Member("UILabelWaitTime", &C::UILabelWaitTime),
        Engine::Member("UILabelTweenTimes", &C::UILabelTweenTimes),
        Engine::Member("TweenMin", &C::TweenMin),
        Engine::Member("TweenMax", &C::TweenMax),
        Engine::Member("FxCameraOrRootGO", &C::FxCameraOrRootGO),
        Engine::Member("FlyStartPosition", &C::FlyStartPosition),
        Engine::Member("FlyEndPosition", &C::FlyEndPosition),
        Engine::Member("FlyStartPositionOffset", &C::FlyStartPositionOffset),
        Engine::Member("FlyEndPositionOffset", &C::FlyEndPositionOffset),
        Engine::Member("OffsetToEffectCamera", &C::OffsetToEffectCamera),
        Engine::Member("FlyStartFxAlign", &C::FlyStartFxAlign),
        Engine::Member("FlyEndFxAlign", &C::FlyEndFxAlign),
        Engine::Member("FlyTime", &C::FlyTime),
        Engine::Member("Fly_startX", &C::Fly_startX),
        Engine::Member("Fly_endX", &C::Fly_endX),
        Engine::Member("FlyStartCurve", &C::FlyStartCurve),
        Engine::Member("FlyEndCurve", &C::FlyEndCurve),
    });
    return table;
}

}  // namespace DevTools
