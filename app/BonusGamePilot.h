#pragma once
// The unattended session's part in a spin's bonus games. The machine screen plays them through
// its own end of spin; while it does, the pilot answers every game that waits for the player
// with a press of the game's own control, as a person's click goes: the first token or gift
// button, the envelope, the automatic choice for each briefcase round and the banker's first
// offer, the forest's and the find-me game's items in order, the first card of a pick of three, the wheel's
// spin button, and each game's closing button (the level-up screen's continue included). A control the
// pointer cannot reach is answered through its handler, and logged.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "SpinButtonPress.h"
#include "slotmath/result/ISpinResult.h"

namespace Engine {
class GameObject;
}

namespace App {

class BonusGamePilot {
  public:
    // Longest game time one spin's bonus games may take before the session gives up; as long in
    // real time ends them too, should the game clock stand still.
    static constexpr double kLimitGameSeconds = 600.0;

    // The screen has read a reply with these bonus results and is about to play them: they are
    // counted, and the game clock runs at the pilot's speed until End. False when there are none.
    bool Begin(const Zeph::Data::MiniGameResultList& results);
    bool Busy() const { return busy_; }
    // The game clock's speed while the games play (an unattended session in a hurry).
    void SetSpeed(float timeScale) { speed_ = timeScale; }
    // Once per frame while the screen presents a spin: answers the games that wait for the
    // player. False when the games have run past their limit.
    bool Tick();
    // The spin's presentation ended: the clock goes back to its own speed.
    void End();
    // The results played per result id, over the session.
    const std::map<std::int32_t, int>& Played() const { return played_; }
    // Real seconds since the games began; what the session waits for while they play.
    double SecondsBusy() const;
    std::string WaitingFor() const;

  private:
    // Presses `button` through the pointer; `handler` when the pointer cannot reach it. True
    // when one of them was used (a press takes two frames, during which nothing else is picked),
    // or while a control the game has just offered waits a few frames for the layout to show it.
    bool Click(const Engine::GameObject* button, const char* name, const std::function<void()>& handler);
    bool PickTokens();
    bool PickBriefcases();
    bool PickForest();
    bool PickFindMe();
    bool PickOneIn3();
    bool PickGifts();
    bool CloseLevelUp();
    bool SpinWheel();

    ButtonPress press_;
    bool busy_ = false;
    float speed_ = 1;
    float scaleBefore_ = 1;
    double startedAt_ = 0;
    std::chrono::steady_clock::time_point startedReal_;
    std::string results_;       // the result ids being played
    std::string lastAnswered_;  // the control the pilot answered last
    std::map<std::int32_t, int> played_;
    std::set<std::string> unreachable_;  // controls already logged as out of the pointer's reach
    // Frames the control `hidden_` has stayed hidden since the game offered it.
    static constexpr int kShowFrames = 5;
    const Engine::GameObject* hidden_ = nullptr;
    int hiddenFrames_ = 0;
};

// "bonus games: 2 x1, 202 x3\n" for the session's summary; empty when none was played.
std::string FormatBonusGames(const std::map<std::int32_t, int>& played);

}  // namespace App
