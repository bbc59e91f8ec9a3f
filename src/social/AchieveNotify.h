#pragma once
// The completion pop-up (template "Prefabs/AchieveNotifyPanel"), shown over the player's info bar
// in the lobby or a machine when an achievement gains a star: its stars come in one after another
// and hold at the number reached; its claim button claims that star's coins once. Children of the
// object carrying it: "name", "coin", "anim" (with "star1" to "star3"), "btnClaim", "btnClose".
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"
#include "social/GameAchievement.h"

class AchieveNotify : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "AchieveNotifyPanel";
    static constexpr float kLifeSeconds = 7;
    static constexpr float kCloseSeconds = 1;
    static constexpr float kStarStep = 0.35f;  // between two stars of the animation

    AchieveNotify();
    void Awake() override;
    void SetData(const GameAchievement::AchivementItem& entry,
                 const GameAchievement::AchieveStatusItem& item);
    void Show();
    void OnOneStar();
    void OnTwoStar();
    void OnEndAnim() {}
    void StopAnim(std::int32_t starNum);
    void OnClaimReward();
    void OnClose();
    // The stars the animation shows now, and whether it still plays.
    std::int32_t shownStars() const { return shownStars_; }
    bool playing() const { return playing_; }

  private:
    Engine::Routine PlayStars();

    GameAchievement::AchivementItem _achItem;
    GameAchievement::AchieveStatusItem _achStatItem;
    std::vector<std::string> _coins;
    std::int32_t shownStars_ = 0;
    bool playing_ = false;
    bool claimed_ = false;
};
REGISTER_COMPONENT(AchieveNotify);
