#pragma once
// The controller of the scene "Lobby": builds the tile grid from the lobby data, runs the
// entry pop-ups, wires the menu buttons, keeps the prompt line and the loading bar shown while
// a machine loads, opens and closes the tournament view, and enters machines.
//
// It sits on the lobby's UI root; widgets by path below it: "menuView" (the tile view, a
// clipping panel with a horizontal scroll view whose bar is "menuBar", and the page dots
// "menuDots" that follow it),
// "loadingBar" (+ "progres", "progres/label"), "promptLabel", "welcome", "topUI/btnCollection"
// (the collect tile), "freeBonusOnline" (the online-bonus panel), "achBadge/count",
// "tournamentUI", "bottomUI/btnTourament", "topUI/btnJackpot", "topUI/btnBack", "topUI/btnSetting",
// "broadcast", "effectCamera", "exitDlg" (the exit confirmation, toggled by the back key).
// The entry pop-ups (VIP welcome, rate request) and the feedback form open from here; the
// rewards reach back through the hooks the app wires (RewardHooks).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/runtime/ClientLinks.h"
#include "lobby/LobbyItemBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

class LobbySceneCtrl : public Engine::Component, public ILobbyView, public ILobbyTileOwner {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* TEMPLATE_FOLDER = "Lobby/Prefabs/";
    static constexpr const char* KEPT_CHILD = "tourament";
    static constexpr const char* EXIT_DIALOG = "exitDlg";
    static constexpr const char* MENU_BAR = "menuBar";
    static constexpr const char* MENU_DOTS = "menuDots";  // the page dots under the bar
    static constexpr const char* TOURNAMENT_BUTTON = "bottomUI/btnTourament";
    static constexpr const char* FREE_BONUS_EVENT = "FreeBonusOnline";
    static constexpr const char* ACH_STAR_COUNT_EVENT = "UpdateAchStarCount";
    static constexpr const char* ACH_BADGE_COUNT = "achBadge/count";
    static constexpr float VIP_WELCOME_DELAY = 0.8f;
    static constexpr float RATE_REQUEST_DELAY = 3.0f;
    static constexpr float LOADING_START_FILL = 0.1f;
    static constexpr float promptFadeDuration = 1.0f;
    static constexpr float WELCOME_SECONDS = 3.0f;
    static constexpr const char* WELCOME_BACK = "WELCOME BACK!";
    static constexpr const char* WELCOME_NEW = "WELCOME!";
    static constexpr int UI_HEIGHT = 640;  // the lobby's UI root height; its width follows the screen
    static constexpr float TILE_WIDTH = 172;
    static constexpr float GRID_MARGIN = 30;  // kept free at each side of the columns shown whole
    static constexpr float TOURNAMENT_CLOSE_DELAY = 0.4f;
    static constexpr std::int32_t LEVEL_WITHOUT_ROW = 100;
    static constexpr const char* COIN_IMAGE = "topUI/coin";
    static constexpr const char* WHEEL_BUTTON = "bottomUI/btnWheel";
    static constexpr const char* POP_COINS = "fxPopCoins";
    static constexpr const char* GIFT_CODE_PANEL = "GiftCodePanel";
    static constexpr float POP_COINS_INTERVAL = 3.0f;
    static constexpr float POP_COINS_SCALE = 200.0f;

    LobbySceneCtrl();

    static LobbySceneCtrl* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ILobbyTileOwner
    void UpdateLobby() override;
    void TriggerGame(const std::string& slotMachineId) override;
    void TriggerNewUserBonus() { TriggerGame("s3"); }
    void SetMenuViewActive(bool active);
    void SetPromptLabel(const std::string& content, float duration) override;
    void ShowOrHideFreeBonusOnline(bool show) override;
    void ToutnamentOnClick();
    void BackFromToutnament();
    void OnLobbyBGClick() { SetMenuViewActive(true); }
    UI::UISprite* getLoadingProcessSprite() const { return _uiSprite; }
    UI::UILabel* getLoadingProcessLabel() const { return _uiLabel; }

    // Menu buttons (usage line first, then the dialog where this build has one).
    void HandleBuyClick();
    void HandleMessageClick();
    void AchieveOnClick();
    void VIPOnClick();
    void OnClickBtnFeedback();
    void SettingOnClick();
    void WheelGameOnClick();
    void LeaderBoardOnClick();
    void FriendsOnClick();
    void HandleMyInfoClick();
    // The gift-code panel, from the settings dialog.
    void GiftCodeOnClick();
    void JackpotNetOnClick() {}
    // The achievement badge: the claimable rewards' count, hidden at 0.
    void UpdateAchStarCount();
    // The header's picture again, from the stored avatar.
    void UpdateMyHead();

    // ILobbyView
    LoadingBar GetLoadingBar() override;
    void ShowPrompt(const std::string& text) override { SetPromptLabel(text, 2.0f); }

    // The level used for the lock test of the last rebuild, and the tile positions.
    std::int32_t playerLevel() const { return level_; }
    const std::vector<Engine::Vector3>& itemOffsets() const { return itemOffsets_; }
    const std::optional<LobbyData>& lobbyData() const { return lobbyData_; }
    int startX() const { return _startX; }
    Engine::Vector3 menuGroupOffset{0, 0, 0};
    // The tile view's resting place (where the scene puts it).
    Engine::Vector3 menuViewStartPos{0, 0, 0};
    // The tile view back at rest, unscrolled, its window fitted to the grid and the screen.
    void ResetMenuGroupsPosition();

  private:
    Engine::GameObject* Find(std::string_view path) const;
    void SetShown(std::string_view path, bool shown);
    void EntrySequence();
    // Every 3 s (the first time at once) coins pop from the wheel button.
    void PopWheelCoins();
    // At the end of the frame the tile view goes back to its resting place, unscrolled.
    // Puts the view back at rest once the frame that rebuilt it has ended.
    Engine::Routine ResetMenuGroupsPositionAtEndOfFrame();
    // Every tile in the tree below `root` takes this screen as its owner.
    void AdoptTiles(Engine::GameObject* root);
    void BuildTile(const LobbyItemData& item, Engine::GameObject* container, Engine::Vector3 at);
    void Usage(const std::string& line);
    void Analytics(const std::string& event, const char* from);

    std::map<std::int32_t, std::string> lobbyItemPrefabs_;
    std::vector<Engine::Vector3> itemOffsets_;
    std::optional<LobbyData> lobbyData_;
    int _startX = -290;
    std::int32_t level_ = 0;
    UI::UISprite* _uiSprite = nullptr;
    UI::UILabel* _uiLabel = nullptr;
    UI::UILabel* promptLabel_ = nullptr;
    float promptSetTime = 0;
    float promptDuration = 0;
    bool started_ = false;
    float _startPopCoinsTime = 0;
    bool popCoinsStarted_ = false;
    std::uint64_t freeBonusListener_ = 0;
    std::uint64_t starCountListener_ = 0;
    std::uint64_t rateNoticeListener_ = 0;
};
REGISTER_COMPONENT(LobbySceneCtrl);
