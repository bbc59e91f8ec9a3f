#pragma once
// The small developer components of the "SmallTests" scene: testFlurry sends two analytics
// events through the analytics facade when it starts; testUpChang fills the UI sprite on its own
// object by `speed` per second; GameAchievementTest reports achievement progress, uploads a
// progress item and shows the completion pop-up; testPay asks the store for a price list and buys
// a test product. Their buttons are drawn by the scene's debug GUI.
#include <cstdint>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class ZephAnalyticsKitBase;

namespace DevTools {

class testFlurry : public Engine::Component {
  public:
    ZephAnalyticsKitBase* ak = nullptr;
    void Start() override;
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};

class testUpChang : public Engine::Component {
  public:
    float speed = 1;
    void Update() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

class GameAchievementTest : public Engine::Component {
  public:
    static constexpr const char* kAchTest = "AchTest";
    static constexpr const char* kClearAch = "ClearAch";
    static constexpr const char* kAchieveNotify = "AchieveNotify";
    static constexpr const char* kAchTestSlot = "AchTest_Slot";

    // Set in the scene.
    std::int32_t gameAchType = 0, gameAchValue = 0;
    std::int32_t achieveID = 0, status = 0, star = 0, value = 0;
    std::string _slotID;

    void Start() override;
    void Update() override;
    // The one-element progress list "[{"achid", "status", "star", "value"}]", uploaded.
    void ClearAch(std::int32_t achieveID, std::int32_t status, std::int32_t star, std::int32_t value);
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

class testPay : public Engine::Component {
  public:
    static constexpr const char* kItemList = "ItemList";
    static constexpr const char* kPay = "pay";
    static constexpr const char* kProductList = R"({"items":["item0","item1","item2"]})";
    static constexpr const char* kTestProduct = "item0";

    std::string m_data;  // the last reply

    void Update() override;
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
};

}  // namespace DevTools
