#pragma once
// How the machine screen hands a batch of bonus results to the bonus games: each result is
// played in turn and `done` runs after the last (at once for none). The bonus-game library
// provides the real chain; the default here plays nothing and moves on.
#include <functional>
#include <memory>

#include "slotmath/result/ISpinResult.h"

namespace Zeph::Slot {

class IMiniGameChain {
  public:
    virtual ~IMiniGameChain() = default;
    virtual void ProcessMiniGame(const Data::MiniGameResultList& results, std::function<void()> done) = 0;
};

class SkipMiniGames final : public IMiniGameChain {
  public:
    void ProcessMiniGame(const Data::MiniGameResultList&, std::function<void()> done) override {
        if (done) done();
    }
};

}  // namespace Zeph::Slot
