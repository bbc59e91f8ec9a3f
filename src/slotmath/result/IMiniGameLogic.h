/*
 * Pairs the interface of a bonus rule with a base class that plays nothing by itself.
 */
#pragma once
// A local bonus-game rule. Kept for the shape of the local engine; no screen plays through it.
#include <cstdint>
#include <memory>
#include <string>

#include "slotmath/result/IMiniGameResult.h"

namespace Zeph::Data {

class IMiniGameLogic {
  public:
    virtual ~IMiniGameLogic() = default;
    virtual std::shared_ptr<IMiniGameResult> Play(std::int32_t betAmount, std::int32_t multiplier) = 0;
    virtual std::shared_ptr<IMiniGameResult> Play(std::int32_t betAmount, std::int32_t multiplier,
                                                  bool testing) = 0;
    virtual void Destroy() = 0;
};

class MiniGameLogic : public IMiniGameLogic {
  public:
    std::shared_ptr<IMiniGameResult> Play(std::int32_t betAmount, std::int32_t multiplier) override {
        // The call is virtual, so a subclass that overrides only the three-argument Play also
        // serves this one. That override hides this overload by name in the subclass, but it stays
        // reachable through IMiniGameLogic.
        return Play(betAmount, multiplier, false);
    }
    // The base rule yields a null result, so callers must test for it.
    std::shared_ptr<IMiniGameResult> Play(std::int32_t, std::int32_t, bool) override { return nullptr; }
    void Destroy() override {}

  protected:
    std::string _name;
    std::int32_t _totalPayout = 0;
    std::int32_t _multiplier = 1;
};

}  // namespace Zeph::Data
