#pragma once
// The unattended session's part in a spin's bonus games: the reply's symbols are put on the
// machine screen's reels (the games look for their tiles there), the bonus results are played
// through the scene's chain in the screen's order (those before the win lines, then those after
// them), and wherever a game waits for the player a choice is made for them: the first token
// button, the rest of each briefcase round and the banker's first offer, the forest's items in
// order, and each game's closing button. The level-up screen closes by itself.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "slotmath/result/ISpinResult.h"
#include "slotmath/result/SymbolMatrix.h"

namespace App {

class BonusGamePilot {
  public:
    // Longest game time one spin's bonus games may take before the session gives up.
    static constexpr double kLimitGameSeconds = 600.0;

    // Shows `matrix` (when given) on the reels and starts playing `results`; false (nothing started) when
    // there are none or the scene has no bonus games.
    bool Play(std::shared_ptr<Zeph::Data::SymbolMatrix> matrix,
              const Zeph::Data::MiniGameResultList& results);
    bool Busy() const { return busy_; }
    // The game clock's speed while the games play (an unattended session in a hurry); the
    // clock goes back to its own speed when they end.
    void SetSpeed(float timeScale) { speed_ = timeScale; }
    // Once per frame while busy: answers the games that wait for the player. False when the
    // games have run past their limit.
    bool Tick();
    // The results played per result id, over the session.
    const std::map<std::int32_t, int>& Played() const { return played_; }

  private:
    void Done();

    bool busy_ = false;
    float speed_ = 1;
    float scaleBefore_ = 1;
    double startedAt_ = 0;
    std::map<std::int32_t, int> played_;
};

// "bonus games: 2 x1, 202 x3\n" for the session's summary; empty when none was played.
std::string FormatBonusGames(const std::map<std::int32_t, int>& played);

}  // namespace App
