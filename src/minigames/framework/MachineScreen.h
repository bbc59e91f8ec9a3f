#pragma once
// What the bonus games change on the machine screen, as one interface: the machine screen
// implements it (app/ hands it to the scene's MiniGameController). A scene without one, as in
// tests of a game alone, gets NoMachineScreen, which changes nothing.
#include <cstdint>
#include <memory>

#include "slotmath/result/SymbolMatrix.h"

namespace Zeph::MiniGame {

class IMachineScreen {
  public:
    virtual ~IMachineScreen() = default;
    // Hides the bottom bar's line, auto-spin and bet controls while a bonus game owns the screen.
    virtual void DisEnableBottomBts() = 0;
    virtual void EnableBottomBts() = 0;
    // Enters free play, or adds `freeCount` spins to it.
    virtual void SetFreePlay(std::int32_t freeCount) = 0;
    // The themed screens' own free-spin start; the base screen does nothing.
    virtual void OnFreePlay(std::int32_t freeCount) = 0;
    // The current spin's symbols [row, reel], row 0 the top visible row; null when there is none.
    virtual std::shared_ptr<Data::SymbolMatrix> ResultMatrix() const = 0;
};

class NoMachineScreen final : public IMachineScreen {
  public:
    void DisEnableBottomBts() override {}
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t) override {}
    void OnFreePlay(std::int32_t) override {}
    std::shared_ptr<Data::SymbolMatrix> ResultMatrix() const override { return nullptr; }
};

}  // namespace Zeph::MiniGame
