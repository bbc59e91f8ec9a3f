/*
 * Sorts a spin reply into failed, refused or usable, and reads the special marks out of a result's
 * packed line wins. Each early return leaves the outcome at Failed with a balance of 0, so callers
 * should look at kind before the other fields.
 */
#include "slot/screen/SpinIntake.h"

#include "net/SpinResultFromAck.h"
#include "platform/engine/Log.h"
#include "slotmath/result/CorvaneCodes.h"

namespace Zeph::Slot {

namespace {
constexpr std::uint16_t kJackpotRow = 8;
constexpr std::uint16_t kFiveSymbols = 4;  // count less one
}  // namespace

SpinIntake ReadSpinReply(const Protocol::slot::SlotSpinAck* ack, MatrixShape shape, const Data::Bet& bet) {
    SpinIntake out;
    // This comes before the refusal test, so a reply without a matrix is Failed whatever its
    // result code.
    if (!ack || !ack->has_matrix() || ack->matrix().empty()) return out;
    if (ack->result() == NEED_MORE_MONEY) {
        out.kind = SpinIntake::Kind::NeedMoreMoney;
        out.playerCoins = ack->playercoins();
        return out;
    }
    auto result = Net::SpinResultFromAck(*ack, bet);
    if (!result) return out;
    const auto& matrix = result->Matrix();
    // A matrix of another shape is turned down here, so a Result always has the rows and reels the
    // caller asked for.
    if (!matrix || matrix->Rows() != shape.rows || matrix->Cols() != shape.reels) {
        Engine::Log::Warning("spin reply matrix is " + std::to_string(matrix ? matrix->Rows() : 0) + " x " +
                             std::to_string(matrix ? matrix->Cols() : 0) + ", the machine shows " +
                             std::to_string(shape.rows) + " x " + std::to_string(shape.reels));
        return out;
    }
    out.kind = SpinIntake::Kind::Result;
    out.playerCoins = ack->playercoins();
    out.result = std::move(result);
    return out;
}

WinMarks MarkWins(const Data::LineWinArray& lineWins) {
    WinMarks marks;
    for (const std::int64_t win : lineWins) {
        // Five symbols are stored as 4; shorter wins set no mark. One result can set both marks
        // through different lines.
        if (win == 0 || Data::CorvaneCodes::CORVANE_LINE_POS_Y(win) != kFiveSymbols) continue;
        if (Data::CorvaneCodes::CORVANE_LINE_POS_X(win) == kJackpotRow)
            marks.jackpot = true;
        else
            marks.fiveOfAKind = true;
    }
    return marks;
}

}  // namespace Zeph::Slot
