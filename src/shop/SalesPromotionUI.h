#pragma once
// The seven-day promotion dialog (template "Lobby/Prefabs/HuoDongPrefabRoot", rows from
// "Lobby/Prefabs/SalePromotionItem"): three tabs of seven day rows, each with its reward, what was
// prepaid towards it and one state button (buy, claim, or disabled), red points counting the
// claimable days, and the promotion's dates. Opened by the lobby once the configuration is in.
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
class UIButton;
}  // namespace UI

class SalesPromotionItemUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Start() override;
    void Update() override;
    void SetItemLabel();
    void SetItemStatus();
    void SetStatusBtn(std::int32_t stat);
    void SetButtonStatus(bool st);
    void SetRefresh(bool value) { dirty = value; }
    void OnBuyClick();
    void OnClaimClick();
    std::int32_t status() const { return _status; }

    std::int32_t _tabIndex = 0;
    std::int32_t _dayIndex = 0;

  private:
    std::int32_t _status = -1;
    UI::UIButton* receiveBtn = nullptr;
    UI::UILabel* _infoLabel = nullptr;
    UI::UILabel* _coinsLabel = nullptr;
    bool dirty = false;
    bool bSyncClick = false;
};
REGISTER_COMPONENT(SalesPromotionItemUI);

class SalesPromotionUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Lobby/Prefabs/HuoDongPrefabRoot";
    static constexpr const char* kRowTemplate = "Lobby/Prefabs/SalePromotionItem";
    static constexpr int kTabs = 3;
    static constexpr int kDays = 7;
    static constexpr float showAnimInterval = 0.05f;

    // The dialog, made hidden under the UI root on first use; null without a UI root.
    static SalesPromotionUI* Instance();
    static bool hasInstance();
    void Show();
    void OnClose();
    void OnTabBtnOnClick();
    void SelectTab(int index);
    void SetFinishedItemCount(int tab);
    void RefreshItemLabel();
    void SetRefreshValue(bool value) { isRefresh = value; }
    void SetDirtyValue(bool value) { isDirty = value; }
    int currentTab() const { return _currentTabIndex; }
    SalesPromotionItemUI* Row(int tab, int day) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void populateItemsView();
    std::array<Engine::GameObject*, kTabs> _tabBtns{};
    std::array<UI::UILabel*, kTabs> _redPointLabel{};
    std::array<Engine::GameObject*, kTabs> _contentTrans{};
    std::array<std::array<SalesPromotionItemUI*, kDays>, kTabs> shopItems{};
    int _currentTabIndex = 0;
    int _lastTabIndex = 0;
    bool isRefresh = false;
    bool isDirty = false;
    bool built_ = false;
};
REGISTER_COMPONENT(SalesPromotionUI);
