#pragma once
// Reading the server's spin reply for a machine screen of a given shape, and the marks a result's
// line wins give (five of a kind, jackpot). Pure: the screen applies the outcome.
#include <cstdint>
#include <memory>

#include "net/protocol/slot.pb.h"
#include "slotmath/result/Bet.h"
#include "slotmath/result/SpinResult.h"

namespace Zeph::Slot {

// The visible grid a screen can show: rows and reels of the reply's matrix must match it.
struct MatrixShape {
    std::int32_t rows = 3;
    std::int32_t reels = 5;
};

struct SpinIntake {
    enum class Kind {
        Failed,         // no reply, no matrix, a malformed one or one of another shape
        NeedMoreMoney,  // the server refused the spin (208)
        Result,
    };
    Kind kind = Kind::Failed;
    std::int64_t playerCoins = 0;  // the reply's balance (refused and result only)
    std::shared_ptr<Data::SpinResult> result;
};

inline constexpr std::int32_t NEED_MORE_MONEY = 208;

SpinIntake ReadSpinReply(const Protocol::slot::SlotSpinAck* ack, MatrixShape shape, const Data::Bet& bet);

struct WinMarks {
    bool fiveOfAKind = false;
    bool jackpot = false;
};
// Non-zero wins of five symbols: on the jackpot row a jackpot, elsewhere a five of a kind.
WinMarks MarkWins(const Data::LineWinArray& lineWins);

}  // namespace Zeph::Slot
