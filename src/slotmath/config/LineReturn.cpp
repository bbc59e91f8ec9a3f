/*
 * Computes the exact return of one pay line from the reel weights, without simulation. Treating
 * the reels as independent, it walks them from left to right and keeps a probability for each
 * distinct line state, merging equal states instead of listing every combination. The final states
 * are then priced with the pay table.
 */
#include "slotmath/config/LineReturn.h"

#include <map>
#include <numeric>
#include <tuple>
#include <vector>

namespace Zeph::Data {
namespace {

constexpr int kWild = 12;
constexpr int kJackpot = 9;

int Id(int code) {
    return code & 255;
}
// The second byte holds the multiplier, with 0 meaning 1. Code 524 is 2 * 256 + 12: a wild with
// multiplier 2.
int Multiplier(int code) {
    const int m = (code >> 8) & 255;
    return m == 0 ? 1 : m;
}
bool Paying(int id) {
    return id >= 1 && id <= 8;
}

struct Cell {
    int code;
    double p;
};

// The symbol distribution of one reel strip: weights reduced by their greatest common factor.
std::vector<Cell> Distribution(const IntListList& reel) {
    int64_t g = 0;
    for (const auto& item : reel)
        if (item[0] != 0) g = std::gcd(g, static_cast<int64_t>(item[1]));
    // Items with the same code are added together. Weights 4, 2 and 6 reduce to 2, 1 and 3, giving
    // probabilities 2/6, 1/6 and 3/6.
    std::map<int, int64_t> counts;
    int64_t total = 0;
    for (const auto& item : reel) {
        if (item[0] == 0 || item[1] == 0) continue;
        counts[item[0]] += item[1] / g;
        total += item[1] / g;
    }
    std::vector<Cell> cells;
    for (const auto& [code, n] : counts)
        cells.push_back({code, static_cast<double>(n) / static_cast<double>(total)});
    return cells;
}

int64_t Pay(const IntListList& table, size_t row, size_t col) {
    return row < table.size() && col < table[row].size() ? table[row][col] : 0;
}

// Line symbol, multiplier, matched count, still matching.
using State = std::tuple<int, int64_t, int, bool>;

}  // namespace

LineReturnFigures ExactLineReturn(const IntListListList& reels, const IntListList& payTable) {
    LineReturnFigures out;
    if (reels.empty()) return out;
    std::map<State, double> states;
    // Only a wild brings its multiplier into the line.
    for (const auto& c : Distribution(reels[0]))
        states[{c.code, Id(c.code) == kWild ? Multiplier(c.code) : 1, 1, true}] += c.p;

    for (size_t r = 1; r < reels.size(); ++r) {
        const auto cells = Distribution(reels[r]);
        std::map<State, double> next;
        for (const auto& [state, p] : states) {
            const auto [s, m, k, open] = state;
            // A broken line keeps its state; later reels cannot extend it.
            if (!open) {
                next[state] += p;
                continue;
            }
            for (const auto& c : cells) {
                int line = s;
                int64_t mul = m;
                bool ok = true;
                // Leading wilds take on the first paying symbol that follows and count towards its
                // run.
                if (Id(s) == kWild) {
                    if (Id(c.code) == kWild)
                        mul *= Multiplier(c.code);
                    else if (Paying(Id(c.code)))
                        line = c.code;
                    else
                        ok = false;
                } else if (Paying(Id(s))) {
                    // Compares the full code, multiplier byte included.
                    if (c.code == s) {
                    } else if (Id(c.code) == kWild) {
                        mul *= Multiplier(c.code);
                    } else {
                        ok = false;
                    }
                } else {
                    // Other symbols, the jackpot among them, need the same code again; a wild does
                    // not stand in.
                    ok = c.code == s;
                }
                next[ok ? State{line, mul, k + 1, true} : State{s, m, k, false}] += p * c.p;
            }
        }
        states = std::move(next);
    }

    for (const auto& [state, p] : states) {
        const auto [s, m, k, open] = state;
        const int id = Id(s);
        // Wild, 3, 3 and then a miss is symbol 3 with count 3, paid from row 2, column 2, times
        // the wild's multiplier.
        int64_t value = 0;
        if (Paying(id))
            value = m * Pay(payTable, id - 1, k - 1);
        else if (id == kJackpot && k >= 3)
            value = m * Pay(payTable, 8, k - 1);
        else if (id == kWild && k == 5)
            value = m * Pay(payTable, 8, 4);
        const double v = static_cast<double>(value);
        out.expectedMultiple += p * v;
        out.secondMoment += p * v * v;
        if (value != 0) out.winProbability += p;
    }
    return out;
}

}  // namespace Zeph::Data
