#pragma once
// The "WheelGame" screen: asks the server for a turn (with an optional extra-bonus option), which
// takes its cost, decides the sector and pays the prize with its extra and VIP bonus; runs the
// wheel to rest on that sector and shows what the server paid. The change log is uploaded
// before every eleventh turn.
//
// Children looked up by name: "winsLabel", "additionalCoinsLabel", "resultLabel",
// "MyCoin/label", "MyExp", "spinCostLabel", "btnBack", "WheelRoot" (with "btnSpin" and
// "addi/1".."addi/5", each with a "label"), "Vip/vip0".."vip5", "VipDetail" (with "row1".."row5"),
// "Player/Exp" (a progress bar; its parent holds the player's picture).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/web/RewardRequests.h"
#include "lobby/rewards/WheelRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/events/Messenger.h"

namespace Engine {
class GameObject;
}
namespace UI {
class UIButton;
class UILabel;
class UIProgressBar;
}  // namespace UI

class WheelGameInLobby : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kInitText = "?";
    static constexpr const char* kSceneName = "WheelGame";
    static constexpr std::int32_t kMiniShopPack = 4;

    Wheel::Config cfg;
    std::int32_t _addiIndex = 0;
    std::int32_t _playTime = 0;
    std::int64_t _lastCoin = 0;
    std::int32_t lastCoinTmp = 0;
    std::int32_t addiBonus = 0, vipBonus = 0, bonus = 0;
    std::string sbUserData, sbCost, sbBet;
    std::int32_t _newLevelExp = 0, tmpLevelExp = 0;
    bool turning = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnSpin();
    // The button's name is the option number.
    void OnSetAdditionalBonus(const std::string& buttonName);
    void OnReturnLobby();
    void BuyVIPClick();
    void OnShowVipDetail();
    void OnFinish();
    void OnEndBonusWheel(std::int32_t prize);
    void GoSpin(std::int64_t balance, std::int32_t cost);

  private:
    void FindWidgets();
    void SetControls(bool spin, bool back);
    void ShowWheel(bool shown);
    void RemoveListeners();
    void SendVisitLine();
    Engine::Routine FollowUps(std::int32_t addi, std::int32_t total, std::int64_t from, std::int64_t to);
    Engine::Routine EnableBack();

    UI::UILabel* winsLabel_ = nullptr;
    UI::UILabel* additionalCoinsLabel_ = nullptr;
    UI::UILabel* resultLabel_ = nullptr;
    UI::UILabel* myCoinLabel_ = nullptr;
    UI::UILabel* myExpLabel_ = nullptr;
    UI::UILabel* spinCostLabel_ = nullptr;
    UI::UIButton* btnSpin_ = nullptr;
    UI::UIButton* btnBack_ = nullptr;
    std::vector<UI::UIButton*> addiBtns_;
    std::vector<Engine::GameObject*> vipGOs_;
    std::vector<Engine::GameObject*> vipLevelBGs_;
    Engine::GameObject* vipDetailInfo_ = nullptr;
    Engine::GameObject* wheelRootGO_ = nullptr;
    UI::UIProgressBar* experience_ = nullptr;
    std::vector<std::pair<std::string, Events::ListenerId>> listeners_;
    std::optional<RewardRequests::WheelTurn>
        turn_;  // the turn the wheel is running, as the server decided it
};
REGISTER_COMPONENT(WheelGameInLobby);
