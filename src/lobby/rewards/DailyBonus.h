#pragma once
// The "DailyBonus" scene: the seven daily amounts, today's day marked, one claim that credits
// today's amount through the change log and goes on to the lobby.
//
// Children looked up by name: "Days/Day1".."Day7", each with "amount" (label), "tile" (sprite),
// "glow" (sprite with a rotation tween) and "collected"; "btnGet" and "bigCheer".
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/rewards/DailyBonusRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Engine {
class GameObject;
}
namespace UI {
class UIButton;
class UILabel;
class UISprite;
}  // namespace UI

class DailyBonus : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kSceneName = "DailyBonus";
    static constexpr float kStampSeconds = 0.55f;

    std::int32_t dailyBonusBet = 0;
    std::vector<std::int32_t> _daily7Bonus;
    std::string ziguang = "daily_glow_dim";  // the glow picture of the other days
    // What the last claim paid (0 before it).
    std::int32_t paid = 0;

    void Awake() override;
    void Start() override;
    void OnClickGetIt();
    void OnEndBonusWheel(std::int32_t bet);

  private:
    Engine::Routine GoToLobby();
    std::vector<UI::UILabel*> dayBonus_;
    std::vector<UI::UISprite*> daysGO_;
    std::vector<UI::UISprite*> guangBG_;
    std::vector<Engine::GameObject*> collected_;
    UI::UIButton* btnGet_ = nullptr;
    Engine::GameObject* bigCheer_ = nullptr;
};
REGISTER_COMPONENT(DailyBonus);
