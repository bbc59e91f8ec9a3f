#pragma once
// The achievement board (template "Prefabs/AchieveUI", opened from the lobby's menu): a row per
// achievement, claimable ones first, then those with progress, then those never reported; its
// header counts the stars reached out of all stars. Children by name: "Dlg" (the dialog),
// "Dlg/starProgress" (header label), "Dlg/List/Grid" (the rows' grid), "Dlg/btnClose".
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace UI {
class UILabel;
}
class PayoutCoinsControllerLobby;

class GameAchievementUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "AchieveUI";
    static constexpr const char* kRowTemplate = "Prefabs/achieveItem";

    // The open board, made under the UI root on demand; null without a UI root.
    static GameAchievementUI* Instance();
    static bool IsShowing();

    GameAchievementUI();
    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Close();
    void CreateAchItem(std::int32_t id);
    void SetAchProgress(std::int32_t playerStar, std::int32_t allStar);
    void SetStartPos(Engine::Vector3 worldPos);
    void FlayCoins();
    // Rows built by the last Show, in order (ids).
    std::int32_t rowCount() const;

  private:
    Engine::Routine InitAchItem();

    UI::UILabel* _starProgressLabel = nullptr;
    Engine::GameObject* _dlgGO = nullptr;
    Engine::GameObject* _gridViewRootTrans = nullptr;
    PayoutCoinsControllerLobby* payout = nullptr;
    static inline Engine::ComponentRef<GameAchievementUI> _instance;
};
REGISTER_COMPONENT(GameAchievementUI);
