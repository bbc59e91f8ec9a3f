/*
 * Exercises the analytics, sprite, achievement and store code from components placed on scene
 * objects. The first two act without input: one runs once in Start, the other moves a sprite every
 * frame. The achievement and payment components redraw their buttons in each Update and act in the
 * frame a press is reported. Store replies arrive later through callbacks that write m_data, which
 * the next Update shows as a label.
 */
#include "devtools/SmallTests.h"

#include <nlohmann/json.hpp>

#include "core/facades/ZephAnalyticsKit.h"
#include "devtools/LocalPlayerGuard.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UISprite.h"
#include "shop/IAP.h"
#include "social/GameAchievement.h"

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
    // The sprite is looked up anew each frame, and without one the frame does nothing. The step
    // follows frame time, so the rate does not depend on the frame rate: speed 0.5 and a frame of
    // 0.02 s add 0.01.
    if (auto* sprite = gameObject()->GetComponent<UI::UISprite>())
        sprite->SetFillAmount(sprite->fillAmount() + Engine::Time::deltaTime() * speed);
}

const Engine::FieldTable& testUpChang::Fields() {
    // Built once, on the first call, and shared by all instances; it holds member pointers, not
    // values.
    static const auto table =
        Engine::FieldTable::Make<testUpChang>({Engine::Member("speed", &testUpChang::speed)});
    return table;
}

const Engine::FieldTable& GameAchievementTest::Fields() {
    static const auto table = Engine::FieldTable::Make<GameAchievementTest>({
        Engine::Member("gameAchType", &GameAchievementTest::gameAchType),
        Engine::Member("gameAchValue", &GameAchievementTest::gameAchValue),
        Engine::Member("achieveID", &GameAchievementTest::achieveID),
        Engine::Member("status", &GameAchievementTest::status),
        Engine::Member("star", &GameAchievementTest::star),
        Engine::Member("value", &GameAchievementTest::value),
        Engine::Member("_slotID", &GameAchievementTest::_slotID),
    });
    return table;
}

void GameAchievementTest::Start() {
    // A reading exercise of the table document's shape; nothing is kept.
    const auto sample = nlohmann::json::parse(
        R"({"dataSet":{"header":{"ver":"1","count":"2"},"fieldDefine":["id","name"],"data":[[1,"a"],[2,"b"]]}})",
        nullptr, false);
    // Parsing runs with exceptions off, so bad text gives a discarded value that is not an object
    // and ends here. The key test matters too: sample is const, and operator[] on a const object
    // must not be asked for a missing key.
    if (!sample.is_object() || !sample.contains("dataSet")) return;
    std::size_t walked = 0;
    // Adds up key lengths: header, fieldDefine and data give 6 + 11 + 4 = 21, then ver and count
    // bring it to 29.
    for (const auto& entry : sample["dataSet"].items())
        walked += entry.key().size();
    for (const auto& entry : sample["dataSet"]["header"].items())
        walked += entry.key().size();
    (void)walked;
}

void GameAchievementTest::ClearAch(std::int32_t id, std::int32_t itemStatus, std::int32_t itemStar,
                                   std::int32_t itemValue) {
    // It overwrites the player's progress on the server: a local test player's only.
    if (!MayClearPlayerRecords("ClearAch")) return;
    // ordered_json keeps the keys as written here; plain json would sort star before status.
    // ClearAch(2, 1, 3, 50) uploads [{"achid":2,"status":1,"star":3,"value":50}].
    const nlohmann::ordered_json item{
        {"achid", id}, {"status", itemStatus}, {"star", itemStar}, {"value", itemValue}};
    if (GameAchievement* ach = GameAchievement::Instance()) ach->UploadAchievement("[" + item.dump() + "]");
}

void GameAchievementTest::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    const auto button = [&](float y, const char* caption) { return gui->Button({20, y, 200, 30}, caption); };
    GameAchievement* ach = GameAchievement::Instance();
    // The button call stands before the test of ach, so the button is drawn even when there is no
    // achievement instance; only the press is then ignored.
    if (button(200, kAchTest) && ach) {
        ach->Init();
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>(GameAchievement::ACH_KEY_CALL_BACK,
                                                                 gameAchType, std::int64_t{gameAchValue});
    }
    // Needs no test of ach: ClearAch looks the instance up itself, after its guard has agreed.
    if (button(230, kClearAch)) ClearAch(achieveID, status, star, value);
    if (button(260, kAchieveNotify) && ach) {
        GameAchievement::AchivementItem entry;
        entry.name = "test";
        entry.cond_id = "1";
        GameAchievement::AchieveStatusItem item;
        item.achieveID = 2;
        item.star = 1;
        item.numer = 1;
        ach->AchieveNotifyPlayer(entry, item);
    }
    // Only the slot id comes from the scene; 10 and 4 are fixed. The broadcast does not go through
    // the instance, so ach is not tested.
    if (button(290, kAchTestSlot))
        Events::Messenger::Broadcast<std::int32_t, std::int32_t, std::string>(
            GameAchievement::ACH_KEY_CALL_BACK_WITH_SLOT, 10, 4, _slotID);
}

void testPay::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    // The callbacks capture this reference instead of the raw pointer, because a reply can come
    // after the component is gone; get() then gives null and the reply is dropped.
    const Engine::ComponentRef<testPay> self(this);
    IAP* iap = IAP::getInstance();
    // An absent reply becomes an empty string, which clears the label. Both buttons write the same
    // m_data, so the later reply replaces the earlier one.
    if (gui->Button({100, 100, 100, 80}, kItemList) && iap)
        iap->getItemList(kProductList, [self](const std::optional<std::string>& reply) {
            if (testPay* screen = self.get()) screen->m_data = reply.value_or("");
        });
    if (gui->Button({400, 100, 100, 80}, kPay) && iap)
        iap->pay(kTestProduct, [self](const std::string& payData) {
            if (testPay* screen = self.get()) screen->m_data = payData;
        });
    gui->Label({100, 400, 800, 800}, m_data);
}

}  // namespace DevTools
