#include "devtools/SmallTests.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISprite.h"

namespace DevTools {

void testFlurry::Start() {
    ak = ZephAnalyticsKitBase::Instace();
    if (!ak) {
        Engine::Log::Error("testFlurry: no analytics facade");
        return;
    }
    ak->LogEvent("testEvent");
    const ZephAnalyticsKitBase::Parameters parameters{{"k", "v"}};
    ak->LogEvent("testEventWithArg", &parameters);
    Engine::Log::Error("testFlurry: sent testEvent and testEventWithArg {k: v}");
}

void testUpChang::Update() {
    if (auto* sprite = gameObject()->GetComponent<UI::UISprite>())
        sprite->SetFillAmount(sprite->fillAmount() + Engine::Time::deltaTime() * speed);
}

const Engine::FieldTable& testUpChang::Fields() {
    static const auto table =
        Engine::FieldTable::Make<testUpChang>({Engine::Member("speed", &testUpChang::speed)});
    return table;
}

}  // namespace DevTools
