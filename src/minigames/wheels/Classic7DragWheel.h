#pragma once
// The Classic7 bet wheel, turned by script alone. Armed with the server's record, a spin turns
// the wheel five full turns plus the angle of a sector carrying the record's BonusPayout, over
// `during` along the template's curve, and ends exactly on that angle. `betDelay` later the arrow
// runs over the six bet buttons (1, 1.5, 2, 2.5, 3, 5) and stops on the one whose tenfold equals
// the record's Multiplier; that button lights, the ones below it go down and the ones above it
// go up, and `exitDelay` later the wheel announces that its result can be shown. The record is
// only read.
//
// Bets are compared as ten times the bet, in integers, so 1.5 never misses by a rounding. A value
// no sector carries or a bet that is not one of the six is logged and announced at once, so the
// game behind it always ends.
//
// Template children read when the fields are not given: "wheelMain/wheel" (the turning face),
// "blackButton/arrowSigle" (the arrow), "blackButton/bet0" to "bet5" and "yellowButton/bet0" to
// "bet5" (the buttons in their normal and lit looks).
//
// Events heard: "GAME_MSG_WHEEL_INITIALIZE" (record, continuation), "GAME_MSG_DO_SPIN". Raised:
// "GAME_MSG_BUTTON_STATE_SPIN" (false), "GAME_MSG_PLAY_SOUND" ("RollWheel"),
// "GAME_MSG_DISPLAY_WHEEL_RESULT", "Exit_Bonus_Wheel".
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigames/wheels/Classic7WheelTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/IMiniGameResult.h"

namespace Zeph::MiniGame {

class Classic7DragWheel : public Engine::Component {
  public:
    // --- settings (the template may give the first group) ------------------------------------
    Engine::GameObject* _wheelGameObj = nullptr;
    Engine::GameObject* _arrowSigle = nullptr;
    std::array<Engine::GameObject*, Classic7Wheel::kBets> _blackBetBtnsGo{};
    std::array<Engine::GameObject*, Classic7Wheel::kBets> _yellowBetBtnsGo{};
    float exitDelay = 3;
    float during = 5;
    float betDelay = 3;
    std::int32_t rotationDegree = 1800;
    Engine::JsonValue moveWheelAnimCurve;
    std::array<std::int32_t, Classic7Wheel::kSectors> _wheelBets = Classic7Wheel::kSectorValues;
    std::array<float, Classic7Wheel::kBets> _blackBtnBets{1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 5.0f};
    std::int32_t _degreePrecision = 3;
    std::string _arrowAnimName = "arrowSigle_run";
    Engine::Vector3 tmpVec3{};

    // --- state ---------------------------------------------------------------------------------
    std::shared_ptr<Data::IMiniGameResult> _result;
    std::int32_t _bonusMultiple = 50;
    float _leftBet = 0;               // Multiplier x 0.1, for showing
    std::int32_t _leftBetTenths = 0;  // Multiplier itself: what the bet events are compared with
    float _bonusWheelDegree = 0;
    std::int32_t _betIndex = 0;
    bool _exitGaming = false;
    std::function<void()> _callBackSpined;
    bool _spinning = false;  // from the spin to the announcement
    bool _arrowStopped = false;

    void Awake() override;
    void OnDestroy() override;

    void OnWheelGameInit(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next);
    void OnSpin();
    void DoSpin();
    // Back to the rest rotation and the target chosen; false when no sector carries the value.
    bool ResetWheelData();
    std::optional<float> GetDstRotationDegree();
    void MoveWheelOnComplete();
    void InitBetBtns();
    std::optional<int> GetBetIndex() const;
    // A bet event of the arrow, with ten times its bet.
    void StopAnim(std::int32_t betTenths);
    void PlayBetBtnAnim();
    void OnExitWheelGame();

    // The face's z rotation now, 0 to 360.
    float WheelDegree() const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine MoveWheel(float amount, float duration);
    Engine::Routine ArrowLater();
    Engine::Routine ButtonFlagLater(Engine::GameObject* button, const char* flag);
    Engine::Routine AnnounceLater(float seconds);
    void Announce();
    void FindParts();
    std::vector<Events::ListenerId> listeners_;
};

}  // namespace Zeph::MiniGame
