#pragma once
// One block of a spin run: its spins played by an engine into records and sums, and its report
// lines formatted from the balance before it. A block depends only on the run's seed, its number
// and the free spins owed when it starts, so any engine of the run plays it the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zeph::Data {
class SlotEngine;
}

namespace DevTools {

struct SpinRunOptions;

// What the file and the summary need of one spin.
struct SpinRecord {
    std::int64_t linePayout = 0;
    std::int64_t miniPayout = 0;
    std::int64_t totalPayout = 0;
    bool free = false;
};

// A block's share of the summary, added up by the thread that played it.
struct BlockSums {
    std::int64_t delta = 0;  // the balance's change over the block
    std::int64_t paidSpins = 0;
    std::int64_t linePayout = 0;
    std::int64_t freeSpinPayout = 0;
    std::int64_t miniWinBonus = 0;
    std::map<std::string, std::int64_t> miniGames;
};

// What playing a block gives.
struct PlayedBlock {
    std::int32_t carryIn = -1;  // owed free spins it was played with
    std::int32_t carryOut = 0;  // owed free spins it leaves
    std::vector<SpinRecord> spins;
    BlockSums sums;
};

// The widest line: six numbers of at most 20 characters and 78 of fixed text.
inline constexpr std::size_t kSpinLineMax = 6 * 20 + 78;

// splitmix64: spreads the run's seed and a block number into unrelated generator seeds.
std::uint64_t MixSeed(std::uint64_t x);

// Plays `count` spins of block `index` into `block`, reusing its records' storage.
void PlayBlock(Zeph::Data::SlotEngine& engine, const SpinRunOptions& options, std::int32_t totalBet,
               std::uint64_t seed, std::size_t index, std::int64_t count, std::int32_t carryIn,
               PlayedBlock& block);

// Writes the block's lines to `out` (room for kSpinLineMax per spin), numbered from
// `firstNumber`, from the balance before its first spin; returns their length.
std::size_t FormatBlock(const std::vector<SpinRecord>& spins, std::int64_t firstNumber, std::int64_t cash,
                        std::int32_t totalBet, char* out);

}  // namespace DevTools
