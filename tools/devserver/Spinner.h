#pragma once
// How the server decides a spin. One MachineSpinner per player and machine holds that machine's
// state between spins (free spins, present spins); the factory opens them by machine id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/result/Bet.h"

namespace Devserver {

struct BonusOutcome {
    std::string name;
    std::string resultType;  // a MiniGameResultType name, e.g. "TOKEN"
    int resultId = 0;
    int multiplier = 1;
    int bonusPayout = 0;
    int64_t totalPayout = 0;  // chips
    int lineNum = 0;
    std::vector<int> listData;
    std::string dealt;  // a game to be played out on the phone: its state (JSON), kept until paid
};

struct SpinOutcome {
    std::vector<std::vector<int>> matrix;  // [row][reel] symbol codes
    std::vector<int64_t> lineWins;         // one packed line win per bet line (0 = no win)
    int64_t totalLinePayout = 0;           // chips won on lines
    int64_t totalMiniGamePayout = 0;       // chips won by bonus results
    int bonusPayout = 0;
    bool isFreeSpin = false;  // a free spin costs nothing
    int freeSpinRemaining = 0;
    int presentSpinRemaining = 0;
    int freeSpinsWon = 0;  // free spins this spin added
    std::vector<BonusOutcome> bonusResults;
    int64_t Win() const { return totalLinePayout + totalMiniGamePayout; }
    // Line payout in bets per line, the figure the win thresholds compare with.
    int64_t LineMultiple() const;
};

struct BetLimits {
    int maxLines = 25;
    int maxBetPerLine = 10000000;
};

// What a machine's own file states for its lobby tile and its bets.
struct MachineTerms {
    int unlockLevel = 1;
    int minBetPerLine = 1;
    BetLimits limits;
};

class MachineSpinner {
  public:
    virtual ~MachineSpinner() = default;
    virtual BetLimits Limits() const = 0;
    // True while the next spin is free (the machine is in free spins).
    virtual bool NextSpinIsFree() const = 0;
    // The free spins the machine still owes the player (0 outside free spins).
    virtual int FreeSpinsOwed() const { return 0; }
    // A window of symbols to show when the spin is refused.
    virtual std::vector<std::vector<int>> RestingMatrix() const = 0;
    virtual SpinOutcome Spin(const Zeph::Data::Bet& bet) = 0;
    // The machine's big-win threshold in bets per line.
    virtual int BigWinMultiple() const = 0;
    // The player's bonus counters of this machine (a JSON object text), read when seated and
    // written back after each spin that changed them.
    virtual void LoadPersist(const std::string& /*json*/) {}
    virtual std::string Persist() const { return "{}"; }
};

class SpinnerFactory {
  public:
    virtual ~SpinnerFactory() = default;
    // nullptr for a machine id this server does not run.
    virtual std::unique_ptr<MachineSpinner> Open(const std::string& machineId) = 0;
    // The machine's terms; nullopt when it cannot be loaded.
    virtual std::optional<MachineTerms> Terms(const std::string& machineId) = 0;
};

// Packs a line win as the client reads it: payout multiple in bits 0-31, matched count less one
// in bits 32-47, pay-table row in bits 48-63.
int64_t PackLineWin(int64_t multiple, int matchedLessOne, int payRow);

}  // namespace Devserver
