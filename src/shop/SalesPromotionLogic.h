#pragma once
// The seven-day purchase promotion: up to three tracks (tabs), each with the dollars to prepay on a
// day and seven daily coin rewards (conf "sales7", from the server), and the player's progress,
// which the server counts from its verified purchases. A claim is paid by the server; the model
// takes the balance the server answers and never adds the reward itself.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class SalesPromotionLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kConfName = "sales7";
    static constexpr float SYNC_TIME = 3;
    static constexpr int kDays = 7;
    static constexpr const char* _InfoStr =
        "A total of  [5aff00]{0} [-]days prepaid [2af2ff]${1}[-][fff22a]/[-][5aff00]${2}[-]";

    enum STATUS { UNFINISHED = 0, FINISHED = 1, CLAIMED = 2, WAITTING = 3 };

    struct SalesPromotionItem {
        float cond_accu = 0;
        std::vector<std::int32_t> coins;
    };
    struct SalesPromotionItemStatus {
        std::int32_t index = 0;
        std::int32_t status = 0;
    };
    struct SalesPromotionDailyStatus {
        std::int32_t cnt_idx = 0;
        float cnt_accu = 0;
        float cond_accu = 0;
        std::vector<SalesPromotionItemStatus> dailyStatus;
        std::int32_t finishedItemCnt = 0;
    };

    // The model, on a kept object of its own; null without a scene to make it in.
    static SalesPromotionLogic* Instance();

    void GetPurchaseCfg(std::function<void(bool)> callback);
    void InitSalesCfg();
    void GetUserProgress(const std::string& uid, std::function<void(bool)> callback);
    // Claims a day; the callback hears the coins the server paid (only when above 0).
    void UpdateCliamItem(std::int32_t tab, std::int32_t day, std::function<void(std::int32_t)> callback);

    std::int32_t GetItemStatus(std::int32_t tab, std::int32_t day) const;
    float GetItemProgress(std::int32_t tab, std::int32_t day) const;
    float GetItemFinishCondition(std::int32_t tab) const;
    // The configured daily amount of a tab; 0 when the tab is not configured.
    float GetTabDailyAmount(std::int32_t tab) const;
    // Whether any tab has a day to claim.
    bool HasClaimableDay() const;
    std::int32_t GetSalesItemBonusCoins(std::int32_t tab, std::int32_t day) const;
    std::int32_t GetFinishedItemCount(std::int32_t tab) const;
    bool IsUserProgressInit() const { return !_dailyStatus.empty(); }
    bool IsInitSalesCfg() const { return !_salesPromotItemDict.empty(); }
    bool GetSalesPromotionStatus() const;
    bool IsNeedSyncData() const { return isSyncSucess; }
    // The promotion's dates, read as device-local times; none when missing or unreadable.
    std::optional<DateTime> StartTime() const;
    std::optional<DateTime> EndTime() const;

    void SetItemStatus(std::int32_t tab, std::int32_t day, std::int32_t status);
    void UpdateFinishedItemCount(std::int32_t tab);
    void SetUserPaymentStatus(float money);
    void SetProgressSyncFlag(bool value) { isSyncSucess = value; }

    // Readers of the server's texts (the "data" members), exposed for their tests.
    void ParsePurchaseCfgJson(const std::string& text);
    void ParseUserPurchaseProgress(const std::string& text);

    void Update() override;

  private:
    const SalesPromotionDailyStatus* Progress(std::int32_t tab) const;
    std::string _startTime;
    std::string _endTime;
    std::map<std::int32_t, SalesPromotionItem> _salesPromotItemDict;
    std::vector<SalesPromotionDailyStatus> _dailyStatus;
    bool isSyncSucess = false;
    float _startSyncTime = 0;
};
REGISTER_COMPONENT(SalesPromotionLogic);

// The row text: the day number from 1, the amount shown and the daily amount in the general
// number format (1.99, 10).
std::string SalesPromotionInfoText(std::int32_t dayNumber, float shown, float daily);
std::string SalesPromotionAmountText(float dollars);
