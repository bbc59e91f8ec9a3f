#pragma once
// The small daily free-chips dialog: 2000 chips up to "daily_free_coins_count" times a day.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
}

class DailyFreeCoinsDlg : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Prefabs/dailyFreeCoinsDlg";
    static constexpr const char* kCountKey = "daily_free_coins_count";
    static constexpr float kCloseDelay = 0.5f;

    // The dialog, created under the UI root on first use; null without a UI root.
    static DailyFreeCoinsDlg* Inst();
    bool IsShowing();
    void Show();
    void OnBtnCollect();

    void Awake() override;
    void OnDestroy() override;

  private:
    UI::UILabel* remainTimes_ = nullptr;
    static inline Engine::ComponentRef<DailyFreeCoinsDlg> inst_;
};
REGISTER_COMPONENT(DailyFreeCoinsDlg);
