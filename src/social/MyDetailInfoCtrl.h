#pragma once
// The player's own details (template "MyDetailInfo", opened from the lobby's player button and
// the machine's bottom bar): name, picture, ID, chips, level, VIP badge, play statistics and the
// presented free spins; it opens the profile editor. Close callbacks from every Show run once.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

// The play statistics the slot screens keep in the player's extra configuration.
struct DetailInfo {
    std::int32_t _numberOfJackpot = 0;
    std::int32_t _numberOfMegawin = 0;
    std::int64_t _biggestWin = 0;
    std::int64_t _totalWinOfThisWeek = 0;
};

class MyDetailInfoCtrl : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // Its own template: "MyDetailInfo" is the pop-up of a table player (PlayerDetailInfo).
    static constexpr const char* kTemplate = "MyDetailInfoSelf";
    static constexpr const char* _strFreeText = "* Daily limit of free spins usage: {0} ({1} for VIP)";
    static constexpr float kInGameScale = 3.0f;

    MyDetailInfoCtrl();
    // The dialog, made under the UI root when none exists; null without a UI root.
    static MyDetailInfoCtrl* Instance();
    static bool hasInstance();
    // The four statistics, 0 where absent.
    static DetailInfo getExtraData();
    // The badge sprite for a VIP level.
    static const char* VipBadge(std::int32_t level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(std::function<void()> onClose);
    void ShowInGame(std::function<void()> onClose);
    bool IsShowing() const;
    void Close();
    void onSetuserInfo();
    const DetailInfo& detail() const { return _detail; }

  private:
    void Open(float scale, std::function<void()> onClose);
    DetailInfo _detail;
    std::optional<std::vector<std::function<void()>>> _onClose;
    Engine::GameObject* _iconUiTexture = nullptr;
    UI::UILabel* _nameLabel = nullptr;
    UI::UILabel* _numberOfJackpotLabel = nullptr;
    UI::UILabel* _numberOfMegawinLabel = nullptr;
    UI::UILabel* _biggestWinLabel = nullptr;
    UI::UILabel* _totalWinOfThisWeekLabel = nullptr;
    UI::UILabel* _tokenLabel = nullptr;
    UI::UILabel* _levelLabel = nullptr;
    UI::UILabel* _idLabel = nullptr;
    UI::UILabel* _freeCountInfolabel = nullptr;
    UI::UILabel* _freeCountLabel = nullptr;
    UI::UISprite* _vipSprite = nullptr;
    static inline Engine::ComponentRef<MyDetailInfoCtrl> _instance;
};
REGISTER_COMPONENT(MyDetailInfoCtrl);

// The dialog's close button.
class MyDetailInfoClose : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    MyDetailInfoClose();
    void Close();
};
REGISTER_COMPONENT(MyDetailInfoClose);
