#pragma once
// The ranking dialog (template "boardUI", opened from the lobby's ranking button): four top-ten
// lists from the game server (VIP points, coins this month, coins last week, today's wins), each
// shown from the local store first and refreshed on a tab click, with the player's own rank,
// value and, for last week and today, the reward of each rank (shown only; paid by the server).
// Children: "tabs/<0..3>" (clickable tabs, each with "on", the sprite of the open tab),
// "heads/colTitle", "loading", "items/<1..10>" (rows with "name", "vip", "coins", "reward", "pic"),
// "me/rank", "me/name", "me/pic", "me/coins", "me/vip", "me/reward", "btnClose".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace UI {
class UILabel;
}

enum class LeaderBoardStatus { VIP = 0, COINS = 1, LastWeek = 2, TODAY = 3 };

struct DailyWinItem {
    std::string userId;
    std::string nickname;
    std::int32_t dailyWins = 0;
    std::int32_t picID = 0;
};

class LeaderBoardUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "boardUI";
    static constexpr int RANK_COUNT = 10;
    static constexpr float kCloseDelay = 0.4f;
    static constexpr float kRowStep = 0.05f;
    static constexpr std::array<std::int64_t, RANK_COUNT> _weeklyRewards = {
        500000, 400000, 300000, 200000, 150000, 100000, 100000, 100000, 100000, 100000};
    static constexpr std::array<std::int64_t, RANK_COUNT> _dailyRewards = {50000, 40000, 30000, 20000, 20000,
                                                                           20000, 10000, 10000, 10000, 10000};

    LeaderBoardUI();
    static LeaderBoardUI* Inst();
    static bool IsShowing();

    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Close();
    void OnClickTabBtn(Engine::GameObject* tab);
    void SelectTab(LeaderBoardStatus tab);

    LeaderBoardStatus tabStatus = LeaderBoardStatus::VIP;
    std::int32_t myRanking = 0;
    int requestsSent() const { return requests_; }

  private:
    struct Row {
        Engine::GameObject* root = nullptr;
        UI::UILabel* name = nullptr;
        UI::UILabel* vip = nullptr;
        UI::UILabel* coins = nullptr;
        UI::UILabel* reward = nullptr;
        Engine::GameObject* pic = nullptr;
    };
    void OnTabClick();
    void ClearBoard();
    void Request(const char* address, const char* storeKey);
    void ShowStored(const char* storeKey);
    void ShowList(const Json& data);
    void ShowVipList(const Json& items);
    void ShowCoinList(const Json& items);
    void ShowToday();
    void ShowRewardColumn();
    void ShowMe(const std::string& text, bool vip);
    void PlayRows();

    std::array<Row, RANK_COUNT> rows_{};
    std::vector<Engine::GameObject*> tabs_;
    UI::UILabel* _Coins_Points = nullptr;
    UI::UILabel* _myRank = nullptr;
    UI::UILabel* _myName = nullptr;
    UI::UILabel* _myCoinLabel = nullptr;
    UI::UILabel* _myVipPointLabel = nullptr;
    UI::UILabel* _myRewardLabel = nullptr;
    Engine::GameObject* _myPics = nullptr;
    Engine::GameObject* _loadingGO = nullptr;
    std::int64_t _myCash = 0;
    std::vector<DailyWinItem> _dailyWinItems;
    int requests_ = 0;
    bool closing_ = false;
    static inline Engine::ComponentRef<LeaderBoardUI> _instance;
};
REGISTER_COMPONENT(LeaderBoardUI);
