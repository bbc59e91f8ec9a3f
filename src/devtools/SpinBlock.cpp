/*
 * Plays a block of spins into records and sums, then turns the records into report text. The steps
 * are separate because they need different things: PlayBlock needs just the free spins owed, while
 * FormatBlock needs the balance left by all earlier blocks. They share no state beyond their
 * arguments, so threads can work on different blocks if each has its own engine and output buffer.
 */
#include "devtools/SpinBlock.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "devtools/SpinRun.h"
#include "slotmath/engine/SlotEngine.h"
#include "slotmath/result/SpinResult.h"

namespace DevTools {

namespace {

// Appends at a moving pointer, with neither a bounds check nor a closing zero; the caller must
// provide the room.
struct LineWriter {
    char* at;
    void Text(std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    void Number(std::int64_t v) {
        // Most payouts are 0: a single digit needs no conversion.
        if (v >= 0 && v < 10) {
            *at++ = static_cast<char>('0' + v);
            return;
        }
        // 20 characters hold every int64, the longest being -9223372036854775808, so the
        // conversion cannot run out of room.
        at = std::to_chars(at, at + 20, v).ptr;
    }
};

}  // namespace

// Each step can be undone modulo 2^64, so different inputs never give the same output. The
// unsigned overflow is intended.
std::uint64_t MixSeed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void PlayBlock(Zeph::Data::SlotEngine& engine, const SpinRunOptions& options, std::int32_t totalBet,
               std::uint64_t seed, std::size_t index, std::int64_t count, std::int32_t carryIn,
               PlayedBlock& block) {
    using Zeph::Data::MiniGameResultType;
    // Seeding first makes the block independent of what this engine played before. The block
    // number is mixed before the xor, since a plain seed ^ (index + 1) would give 5 both for seed
    // 4, block 0 and for seed 7, block 1.
    engine.SeedGenerator(MixSeed(seed ^ MixSeed(index + 1)));
    engine.ResumeFreeSpins(carryIn, options.bet);
    block.carryIn = carryIn;
    block.spins.resize(static_cast<std::size_t>(count));
    BlockSums& sums = block.sums;
    // The block is reused, so its old sums must go; the records need no clearing, as the loop
    // overwrites every field.
    sums.delta = sums.paidSpins = sums.linePayout = sums.freeSpinPayout = sums.miniWinBonus = 0;
    sums.miniGames.clear();
    Zeph::Data::SpinResult result(0, 0, 0);
    bool free = carryIn > 0;
    for (SpinRecord& r : block.spins) {
        engine.Spin(options.bet, free, result);
        r.free = result.FreeSpin();
        r.linePayout = result.TotalLinePayout();
        r.miniPayout = result.TotalMiniGamePayout();
        r.totalPayout = result.TotalPayout();
        // Free spins cost nothing. With a bet of 80, paid spins winning 0 and 200 and a free spin
        // winning 50 give delta -80 + 120 + 50 = 90.
        if (r.free) {
            sums.freeSpinPayout += r.linePayout;
        } else {
            ++sums.paidSpins;
            sums.linePayout += r.linePayout;
            sums.delta -= totalBet;
        }
        if (r.totalPayout > 0) sums.delta += r.totalPayout;
        sums.miniWinBonus += r.miniPayout;
        if (const auto& minis = result.MiniGameResults()) {
            for (const auto& m : *minis) {
                if (!m) continue;
                const auto type = m->ResultType();
                // Other kinds of mini game count in miniWinBonus but get no entry by name.
                if (type == MiniGameResultType::TOKEN || type == MiniGameResultType::DELAYTOKEN ||
                    type == MiniGameResultType::DELAYTOKENTRUSTC)
                    sums.miniGames[m->Name()] += m->TotalPayout();
            }
        }
        free = result.FreeSpinRemaining() > 0;
    }
    // Free spins still owed are not played out here; they pass to the next block as its carryIn.
    block.carryOut = engine.FreeSpinsRemaining();
}

std::size_t FormatBlock(const std::vector<SpinRecord>& spins, std::int64_t firstNumber, std::int64_t cash,
                        std::int32_t totalBet, char* out) {
    // The bet is the same on every line: its text is made once.
    char bet[48];
    // At most 14 + 11 + 4 = 29 characters, as totalBet is 32 bits wide.
    LineWriter betText{bet};
    betText.Text("  -_totalBet: ");
    betText.Number(totalBet);
    betText.Text("  = ");
    const std::string_view betPiece(bet, static_cast<std::size_t>(betText.at - bet));
    LineWriter line{out};
    std::int64_t number = firstNumber;
    for (const SpinRecord& r : spins) {
        // Must follow the same rule as delta in PlayBlock, or the next block's starting balance
        // would not continue from this block's last line.
        if (!r.free) cash -= totalBet;
        if (r.totalPayout > 0) cash += r.totalPayout;
        line.Text("NO ");
        line.Number(number++);
        line.Text(": _myCash: ");
        line.Number(cash);
        line.Text(betPiece);
        // The balance after one more bet: from 1000, a bet of 80 and a win of 200 print 1120, then
        // 1040 here.
        line.Number(cash - totalBet);
        line.Text(" ,   totalLinePayout: ");
        line.Number(r.linePayout);
        line.Text("  MiniGameWin: ");
        line.Number(r.miniPayout);
        line.Text(r.free ? std::string_view(" , True\n") : std::string_view(" , False\n"));
    }
    return static_cast<std::size_t>(line.at - out);
}

}  // namespace DevTools
