#pragma once
// The VIP dialog (template "NewVIPDetailInfo", named "VIPDialogUI" under the UI root): the
// player's points against the next level, a sentence on the current level, one column of perks
// per level ("vip" + level, each with a VipItemUILogic) and each level's idle bonus. Filled from
// VipLogic when shown; it does not refresh while open.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "shop/VipLogic.h"

namespace UI {
class UILabel;
class UIProgressBar;
}  // namespace UI

class VipItemUILogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Show(const VipLogic::VipConfigItem& row);
    void SetVipBGFlag(bool visible);

  private:
    UI::UILabel* _mulLabel = nullptr;
    UI::UILabel* _dfsLabel = nullptr;
    UI::UILabel* _fcblabel = nullptr;
    UI::UILabel* _evprLabel = nullptr;
    UI::UILabel* _expLabel = nullptr;
    Engine::GameObject* _vipBGFlag = nullptr;
};
REGISTER_COMPONENT(VipItemUILogic);

class VIPDialogUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "NewVIPDetailInfo";
    static constexpr const char* kName = "VIPDialogUI";
    static constexpr const char* kWebPath = "/vip/";
    static constexpr int kIdleBonusLabels = 5;

    // The open dialog, else a new one under the UI root; null without a UI root.
    static VIPDialogUI* Instance();
    static bool hasInstance();
    void Show();
    void Close();
    void OnVipBuy();
    void OnVipMoreWebLink();
    bool IsShowing();

    // The points of the row after the player's level; the first row's when no row has the
    // level; none at the top of the table or without a table.
    std::optional<std::int32_t> GetNextLevelExp() const;
    void SetVipProgress();
    void SetVipInfo();
    void InitVipConfig();
    void InitIdleBonus();

    void Awake() override;
    void OnDestroy() override;

  private:
    UI::UIProgressBar* _vipProcess = nullptr;
    UI::UILabel* _vipProcessLabel = nullptr;
    UI::UILabel* _vipInfoLabel = nullptr;
    Engine::GameObject* _vipColumnsRoot = nullptr;
    std::vector<UI::UILabel*> _labelIdleBonus;

    const std::string _strVipInfo1 = "Current Level: ";
    const std::string _strVipInfo2 = ", # Points to VIP ";
    const std::string _strVipLevel[2] = {"not VIP", "VIP "};

    std::vector<VipLogic::VipConfigItem> _vipConfigList;
    std::int32_t _vipLevel = 0;
    std::int32_t _vipPoint = 0;
    std::optional<std::int32_t> _nextVipLevelExp;
};
REGISTER_COMPONENT(VIPDialogUI);
