#pragma once
// The wheel bonus of the Classic7 machine. The bonus tiles that started it light up and fly to
// the middle, the slot view moves away, the bet wheel is built from its template and armed with
// the result, enters with its six bet buttons, and the spin button comes back to turn it. When
// the wheel has picked the bet, the result view shows the factors (bet x wheel value x lines)
// and counts up the record's TotalPayout; its back button returns to the machine and ends the
// game. The amounts are the server's: the screen counted the win with the spin, and nothing here
// changes a balance.
//
// A result the wheel cannot show (a value no sector carries, a Multiplier that is not ten times
// one of the six bets) is logged and ends at once, so the spin always comes to its end.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace UI {
class UILabel;
}

namespace Zeph::MiniGame {

class Classic7WheelGame : public MiniGame {
  public:
    // --- scene fields --------------------------------------------------------------------------
    Engine::GameObject* _bottom = nullptr;
    Engine::GameObject* _gameMain = nullptr;
    std::string wheelPrefab;
    Engine::GameObject* _gameResult = nullptr;
    Engine::GameObject* _bakcGameBtn = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* _wheelCamera = nullptr;
    Engine::GameObject* _light = nullptr;
    Engine::GameObject* _btnSpin = nullptr;
    UI::UILabel* _resultLabel = nullptr;
    UI::UILabel* _totalWinLabel = nullptr;

    static constexpr const char* _strWheelEnterAnim = "whellMainStart";
    static constexpr const char* _strBlackBtnEnterAnim = "buttonLeft_start";
    static constexpr const char* _resultDlgEnterAnim = "scaleTo1";
    static constexpr const char* _resultDlgExitAnim = "scaleTo0";

    // --- state ---------------------------------------------------------------------------------
    Engine::GameObject* _wheelObj = nullptr;
    Engine::GameObject* _wheelBodyGO = nullptr;
    Engine::GameObject* _blackBtnsRoot = nullptr;
    std::int32_t _betUnit = 0;
    std::int64_t _myCash = 0;
    std::int64_t _lastMyCash = 0;

    void Awake() override;
    void OnDestroy() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void BonusTweenAnimFinishCallback();
    void DeleteBonusBtn();
    void SlotGameMainOutAnimEnd();
    void DisplayResult();
    void ExitWheelGame();
    void slotEnd();
    void OnContinueWheelGame();
    // The game is between its result and its end; the result view is up and waits for its button.
    bool playing() const { return playing_; }
    bool showingResult() const { return showing_; }
    bool leaving() const { return leaving_; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine InitBonusWheel();
    Engine::Routine BuildWheel(bool entrance, Engine::Vector3 at, Engine::Vector3 scale, bool keepPlace);
    Engine::Routine Entrance();
    Engine::Routine TweenMyCash(std::int64_t cash, float seconds);
    Engine::Routine BackLater(bool achievement);
    Engine::Routine SlotFallback(double seconds, bool out);
    void ShowBar(bool shown);
    void DestroyWheel();
    void Abandon(const std::string& why);
    bool playing_ = false;
    bool built_ = false;     // the wheel of this bonus stands
    bool outEnded_ = false;  // the slot view has moved out
    bool entered_ = false;
    bool showing_ = false;
    bool leaving_ = false;
    std::vector<Events::ListenerId> listeners_;
};

}  // namespace Zeph::MiniGame
