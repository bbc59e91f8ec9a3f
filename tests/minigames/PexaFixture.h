#pragma once
// The briefcase game's fixture, for its rule tests (the game on a bare object) and its screen
// tests (the game in its template, on an offscreen screen): a deal of twenty card values, taps
// once the cards take them, and the wait for the banker's offer. `Base` is the bonus-game
// fixture the tests stand on; the fixture above it places `game_`.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/BonusGameFixture.h"
#include "minigames/luckyvegas/PexaMiniGame.h"

namespace MiniGameTests {

template <class Base>
class PexaFixture : public Base {
  protected:
    // Deals `values` (card 1's first) at `betPerLine`, the win still open.
    void Start(std::vector<std::int32_t> values, std::int32_t betPerLine = 50) {
        this->Play(202, std::move(values), betPerLine, -1);
    }
    void Tap(std::int32_t n) {
        ASSERT_TRUE(Until([this] { return game_->view.cardsEnabled; })) << "card " << n;
        Press(n);
    }
    void AwaitOffer() {
        ASSERT_TRUE(Until([this] { return game_->view.dealButtons; }));
    }
    // How a tap reaches the game: by the card's number.
    virtual void Press(std::int32_t n) { game_->OnClickCard(n); }

    Zeph::MiniGame::PexaMiniGame* game_ = nullptr;
};

}  // namespace MiniGameTests
