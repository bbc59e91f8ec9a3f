#pragma once
// The online-bonus panel of the lobby: what the server says the player gathered while playing,
// counted up live beside what each VIP level would have gathered, and the claim.
//
// Children looked up by name: "TipsUI" (offer sub-panel, with "MyBonusCoin" and "Vip5BonusCoin"),
// "LoadingUI", "VipRows/Vip1".."Vip5" (each with a "label"), "BonusBox", "MyVip", "MyBonusCoin",
// "Vip5BonusCoin", "DownCount", "BtnClaim".
#include <cstdint>
#include <string>
#include <vector>

#include "core/web/RetryChain.h"
#include "lobby/rewards/OnlineBonusRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace UI {
class UIButton;
class UILabel;
class UISprite;
}  // namespace UI

class FreeBonusOnline : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int kVipRows = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { DownCount(); }

    // Button handlers (also engine messages of the same names).
    void OnClickBtnClaim();
    void OnClickBtnClaimNow();
    void OnClickBtnBuyNow();
    void OnClickBtnCloseTipsUI();
    void OnClickBtnClose();

    void UpdateOnlineConfigs();
    void InitVipBonus(std::int64_t coins, std::int32_t duration);
    void UpdateVipBonusActions(std::int64_t myBonusCoin, std::int32_t duration);
    std::string GetStgsImgae(std::int64_t myCoins) const;
    void DownCount();
    void Reload();
    // Applies a view reply text (also what the request's callback does).
    void OnViewReply(bool ok, const std::optional<std::string>& text);
    void OnClaimReply(bool ok, const std::optional<std::string>& text);

    LobbyItemCollectStatus status() const { return countdown_.status; }
    void SetStatus(LobbyItemCollectStatus s) { countdown_.status = s; }
    const DateTime& EndTime() const { return countdown_.endTime; }
    void SetEndTime(const DateTime& t) { countdown_.endTime = t; }

    std::int32_t _myVipLevel = 0;
    std::int32_t _myBonusDuration = 0;
    std::int64_t _myBonus = 0;
    std::int64_t _vip5BonusCoin = 0;
    std::vector<float> _freeBonusOnlineCoinsDeltaTime;
    float _tmpDeltaTIme = 0;
    // The wait before the next view after a failure (grows from 0.5 s to 30 s).
    RetryChain viewRetry{OnlineBonus::kFirstRetrySeconds, OnlineBonus::kMaxRetrySeconds};

  private:
    Engine::Routine CountLoop(UI::UILabel* label, std::int64_t amount, float interval, bool isMySelf);
    Engine::Routine RetryView(float seconds);
    void ShowLoading(bool shown);

    OnlineBonus::Countdown countdown_;
    Engine::GameObject* tipsUI_ = nullptr;
    Engine::GameObject* loadingUI_ = nullptr;
    std::vector<Engine::GameObject*> vipCoinList_;
    std::vector<UI::UILabel*> vipCoinLabelList_;
    UI::UISprite* sprBonusBox_ = nullptr;
    UI::UISprite* sprMyVipLevel_ = nullptr;
    UI::UILabel* labelMyBonusCoin_ = nullptr;
    UI::UILabel* labelMyBonusCoinTips_ = nullptr;
    UI::UILabel* labelVip5BonusCoin_ = nullptr;
    UI::UILabel* labelVip5BonusCoinTips_ = nullptr;
    UI::UILabel* downCountLabel_ = nullptr;
    UI::UIButton* btnClaim_ = nullptr;
    bool viewPending_ = false;
};
REGISTER_COMPONENT(FreeBonusOnline);
