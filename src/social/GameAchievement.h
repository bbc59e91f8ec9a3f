#pragma once
// The achievements service, created on first use through the service registry under
// "GameAchievement": the achievement table (conf "ach", refreshed from the server once), the
// player's progress items, the counting of "ach_callback" and "ach_callback_with_slot" reports
// into stars, the completion pop-up, the upload of changed progress (first after 10 s, then every
// 50 s of game time) and the claims of a star's reward, which the server checks and pays.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LoginServices.h"
#include "core/lobby/SocialServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"
#include "platform/events/Messenger.h"

namespace Engine {
class GameObject;
}

class GameAchievement : public Engine::Component, public ILoginAchievements, public IAchievementService {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }

    // One table entry; every value is text, numbers included.
    struct AchivementItem {
        std::string slotID;  // "slot": the machine of the per-machine type
        std::string name;
        std::string desc;     // "#" stands for the target threshold
        std::string cond_id;  // "cid": the achievement type
        std::string conds;    // three star thresholds, rising, joined by ","
        std::string coins;    // "coin": coins per star
        std::string free;     // free spins per star
    };
    // One progress item.
    struct AchieveStatusItem {
        std::int32_t achieveID = 0;
        std::int32_t status = 0;  // 1: the current star's reward has been claimed
        std::int32_t star = 0;    // 0 to 3, never lower
        std::int64_t numer = 0;
        bool isChanged = false;
    };
    using Table = std::map<std::int32_t, AchivementItem>;
    using Progress = std::map<std::int32_t, AchieveStatusItem>;

    static constexpr const char* ACH_FILE_NAME = "ach";
    static constexpr const char* ACH_KEY_CALL_BACK = "ach_callback";
    static constexpr const char* ACH_KEY_CALL_BACK_WITH_SLOT = "ach_callback_with_slot";
    static constexpr const char* PENDING_LIST = "achlist";
    static constexpr const char* UPLOAD_PATH = "/api/user/updach";
    static constexpr const char* STAR_COUNT_EVENT = "UpdateAchStarCount";
    static constexpr const char* PRESENT_SPINS = "present_user_free_cnt";
    static constexpr float FIRST_SYNC_DELAY = 10;
    static constexpr std::int32_t _syncAchInterval = 50;

    static GameAchievement* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Table (conf "ach") and its refresh.
    void Init();
    void UpdateAchievement();
    const Table& AllAchItems() const { return _allAchItems; }
    const std::string& version() const { return version_; }

    // Progress: the login list, then the pending list over it.
    void InitUserAchieves(const Json* achieves) override;
    void SyncLocalAch();
    // Null until the login's list has been read.
    const Progress* UserAchieveList() const { return _userAchieveList ? &*_userAchieveList : nullptr; }

    // Reporting.
    void AddMessageListener() override;
    void OnAchieveItemTtriger(std::int32_t type, std::int64_t value);
    void OnAchieveItemTtrigerWithSlot(std::int32_t type, std::int32_t lineNum, const std::string& slotId);
    // The star rule; true when a star was gained (the pop-up is then asked for).
    bool UpdateAchStar(const AchivementItem& entry, AchieveStatusItem& item);

    std::int32_t GetPlayerAchStarCount() const override;
    std::int32_t GetPlayerAchCompleteStarCount() const;
    std::int32_t GetAllAchStarCount() const { return static_cast<std::int32_t>(3 * _allAchItems.size()); }
    static bool IsAdditionalType(std::int32_t type);

    // Upload.
    void SyncAchStatusItemList();
    void UploadAchievement(const std::string& jsonList);
    void SyncError();

    // Claims. A claim marks the item claimed and uploads it at once; `paid` gets the coins the
    // server paid for it (0 when it paid nothing or the upload failed), after they were credited.
    enum class ClaimFrom { Board, Popup };
    void ClaimStar(std::int32_t achieveID, ClaimFrom from, std::function<void(std::int64_t)> paid = {});
    void updateAchieveItemStatus(std::int32_t achieveID, std::int32_t status, std::int32_t star,
                                 std::int64_t value,
                                 std::function<void(std::int64_t coins, std::int64_t free)> done = {});

    // The completion pop-up for an entry and its item (no pop-up without the info bar).
    void AchieveNotifyPlayer(const AchivementItem& entry, const AchieveStatusItem& item);
    // IAchievementService
    void ShowBoard() override;
    bool IsBoardShowing() const override;

    // The pop-ups asked for (shown or not: a scene may lack the info bar), and the last one's id.
    std::int32_t notifyCount = 0;
    std::int32_t lastNotifiedId = -1;

  private:
    void HandleUploadReply(bool ok, const std::optional<std::string>& text, std::vector<std::int32_t> ids,
                           bool periodic, std::function<void(std::int64_t, std::int64_t)> done);
    void CreditPaid(std::int64_t coins);
    Engine::Routine SyncSchedule();
    bool ReportToItems(std::int32_t type, const std::function<bool(const AchivementItem&)>& belongs,
                       const std::function<bool(AchieveStatusItem&)>& update);

    std::string version_ = "0";
    Table _allAchItems;
    std::optional<Progress> _userAchieveList;
    bool isEnterTypehandler = false;
    std::vector<std::int32_t> _itemSyncIds;
    std::string _syncAchList;
    bool scheduleStarted_ = false;
    bool refreshed_ = false;
    Events::ListenerId listener_ = 0;
    Events::ListenerId slotListener_ = 0;
};
