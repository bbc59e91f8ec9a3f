#pragma once
// One reel set of a machine: the weighted strips, the pay lines and the pay table, with the draw of
// a symbol matrix and the evaluation of the bet lines against the pay table.
//
// A reel set is built once per machine and refuses a configuration it cannot play (a reel with no
// positive weight, a strip over 32767 entries, a pay line outside the matrix, a pay table smaller
// than 9 rows x 5 columns), so drawing and evaluating never divide by zero or index out of range.
//
// A built set is read-only: every draw takes the generator it draws from (the shared one unless
// given), so engines that each own a set and a generator spin on separate threads.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "slotmath/config/Arrays.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/ISpinResult.h"
#include "slotmath/result/SymbolMatrix.h"

namespace Zeph::Data {

struct CORVANE_WEIGHTED_ITEM {
    std::int16_t id = 0;  // symbol code
    std::int16_t weight = 0;
};

class CorvaneSlotLinePlay {
  public:
    static constexpr std::int32_t REELS = 5;
    static constexpr std::int32_t MAX_STRIP_LENGTH = 32767;
    static constexpr std::int32_t PAY_TABLE_ROWS = 9;
    static constexpr std::int32_t DEFAULT_BONUS_MIN = 3;
    static constexpr std::int32_t MAX_ROWS = 4;

    // reelsConfig [reel, item, pair element]: items of code 0 are padding; payTableConfig [row,
    // count - 1]; payLinesConfig [line, reel] rows counted from the top. matrixRows is the height of
    // the matrices this set will fill. nullptr, with the offending field in error, when the
    // configuration cannot be played. Unless dontShuffle, the strips are shuffled with random.
    static std::unique_ptr<CorvaneSlotLinePlay> Create(const Array3<std::int16_t>& reelsConfig,
                                                       const Array2<std::int32_t>& payTableConfig,
                                                       const Array2<std::int32_t>& payLinesConfig,
                                                       bool dontShuffle, bool bonusMustOnActivePayLine,
                                                       std::int32_t bonusMin, std::int32_t matrixRows,
                                                       std::string* error = nullptr,
                                                       RandomGenerator& random = Random::Shared());

    // Draws the matrix and evaluates lines 0 .. betLines - 1 into lineWins (the other entries are
    // zeroed). Scatters are counted over the whole matrix; bonus symbols too unless they must lie
    // on a pay line, in which case bonuses is the longest run from the left on a bet line and
    // bonusLine the first line that reaches it. A matrix of another shape than the set was built for
    // is left untouched and every count is 0.
    void spin(std::int32_t betLines, SymbolMatrix& matrix, LineWinArray& lineWins, std::int32_t& scatters,
              std::int32_t& bonuses, std::int32_t& bonusLine) const {
        spin(Random::Shared(), betLines, matrix, lineWins, scatters, bonuses, bonusLine);
    }
    void spin(RandomGenerator& random, std::int32_t betLines, SymbolMatrix& matrix, LineWinArray& lineWins,
              std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine) const;
    // The spin of an engine that keeps its line wins from spin to spin: the entries from winsEnd up
    // are known to be 0 already, so only those below it are cleared; winsEnd comes back as one past
    // the last line this spin won, and lineTotal as the sum of the line multiples (-1 when it was not
    // worked out on the way). Plays exactly as spin.
    void SpinKeptWins(RandomGenerator& random, std::int32_t betLines, SymbolMatrix& matrix,
                      LineWinArray& lineWins, std::int32_t& winsEnd, std::int32_t& scatters,
                      std::int32_t& bonuses, std::int32_t& bonusLine, std::int64_t& lineTotal) const;
    // Gives the reels rows of their own, each at most the matrix height (a diamond window of 3, 4, 5,
    // 4 and 3 rows in a 5-row matrix): reel c fills rows 0 .. rows[c] - 1 from the top, and the cells
    // below hold 0 (no symbol). False, with nothing changed, when a reel's rows are outside 1 ..
    // matrix height or a pay line names a row outside its reel.
    bool SetReelRows(const std::array<std::int32_t, REELS>& rows, std::string* error = nullptr);
    const std::array<std::int32_t, REELS>& ReelRows() const { return _reelRows; }
    // The draw alone: one uniform stop per reel; row k shows strip[(stop - 1 + k) mod length].
    void GenerateMatrix(std::int32_t betLines, SymbolMatrix& matrix) const {
        GenerateMatrix(Random::Shared(), betLines, matrix);
    }
    void GenerateMatrix(RandomGenerator& random, std::int32_t betLines, SymbolMatrix& matrix) const;
    // Evaluation alone, of the matrix as it stands. Takes the fast path whenever only wilds carry a
    // multiplier byte among the symbols that can score, else the reference path.
    void Evaluate(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                  std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine) const;
    // The evaluation rule followed reel by reel, as written; the fast path must agree with it.
    void EvaluateReference(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                           std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine) const;

    // Forward Fisher-Yates.
    static void shuffle(std::vector<std::int16_t>& strip, RandomGenerator& random = Random::Shared());
    static std::int32_t GetGCF(std::int32_t a, std::int32_t b);
    // g = weight of the first item, then GCF with every non-zero weight.
    static std::int32_t GetWeightGCF(const std::vector<CORVANE_WEIGHTED_ITEM>& items);

    // Replaces the pay lines by the first lineCount rows (negative entries left out; rows that do
    // not keep one row per reel inside that reel's rows are left out too: they could not be
    // evaluated).
    void ResetPayLine(const Array2<std::int32_t>& payLinesConfig, std::int32_t lineCount);
    // Replaces each strip by the reel's codes above 0, each once. False, with nothing changed, when
    // a reel would be left empty.
    bool ResetReelConfig(const Array3<std::int16_t>& reelsConfig, bool dontShuffle,
                         RandomGenerator& random = Random::Shared());
    std::int32_t ActiveLine() const { return _activeLine; }

    static constexpr std::int32_t CORVANE_ICON_GET_ID(std::int32_t code) { return code & 255; }
    static constexpr std::int32_t CORVANE_ICON_GET_MULTIPLIER(std::int32_t code) { return (code >> 8) & 255; }

    const std::vector<std::vector<std::int16_t>>& Reels() const { return _reels; }
    const std::vector<std::vector<std::int32_t>>& PayLines() const { return _payLines; }
    const std::vector<std::vector<std::int32_t>>& PayTable() const { return _payTable; }
    std::int32_t MatrixRows() const { return _matrixRows; }
    bool BonusMustOnActivePayLine() const { return _bonusMustOnActivePayLine; }

  private:
    CorvaneSlotLinePlay() = default;
    void SetStrips(std::vector<std::vector<std::int16_t>> strips);
    void SetPayLines(std::vector<std::vector<std::int32_t>> lines);
    void BuildValueTable();
    static constexpr std::int32_t MAX_CELLS = MAX_ROWS * REELS;
    static constexpr std::uint8_t KIND_SCATTER = 1;
    static constexpr std::uint8_t KIND_BONUS = 2;
    // A code's symbol set, wild multiplier and kind; false when only its exact code matches it.
    bool DecodeCell(std::int16_t code, std::uint32_t& set, std::int64_t& mul, std::uint8_t& kind) const;
    // Where the decoded cell of a reel's row lies: reel by reel, MAX_ROWS cells to a reel, so a
    // drawn window's sets are one block.
    static constexpr std::int32_t DecodedIndex(std::int32_t reel, std::int32_t row) {
        return reel * MAX_ROWS + row;
    }
    // The line evaluation over decoded cells (at DecodedIndex); mul may be null when no cell
    // multiplies. Writes every bet line's win (0 when it pays nothing), clears the other entries
    // below winsEnd (from there on they are 0 already) and answers one past the last line it won.
    // lineTotal comes back as the sum of the line multiples won. Inlined into the draw, its one
    // hot caller, so the spin's counts stay in registers.
    [[gnu::always_inline]] std::int32_t EvaluateSets(std::int32_t betLines, const std::uint32_t* set,
                                                     const std::int64_t* mul, std::int32_t scatterCells,
                                                     std::int32_t bonusCells, LineWinArray& lineWins,
                                                     std::int32_t winsEnd, std::int32_t& scatters,
                                                     std::int32_t& bonuses, std::int32_t& bonusLine,
                                                     std::int64_t& lineTotal) const;
    // Counts scatters (and bonus cells when they need no line) and clears the wins; false when the
    // matrix is not the shape this set fills.
    bool Prepare(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                 std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine,
                 std::int32_t& lines) const;
    // Records a bonus run of k on line l when it is the first longest so far.
    void NoteBonusRun(std::int32_t k, std::int32_t l, std::int32_t& bonuses, std::int32_t& bonusLine) const {
        if (k >= _bonusMin && k > bonuses) {
            bonuses = k;
            bonusLine = l;
        }
    }

    std::vector<std::vector<std::int16_t>> _reels;
    std::vector<std::vector<std::int32_t>> _payLines;
    std::vector<std::vector<std::int32_t>> _payTable;
    bool _bonusMustOnActivePayLine = false;
    std::int32_t _bonusMin = DEFAULT_BONUS_MIN;
    std::int32_t _activeLine = 15;

    // Hot-path copies: each strip followed by its first entries again and preceded by its last, so
    // row k of a stop is ext[stop + k] without a modulo; each line as cell offsets into the matrix;
    // the pay table padded to 9 x 5.
    std::int32_t _matrixRows = 3;
    // Rows each reel shows; all _matrixRows unless SetReelRows said otherwise.
    std::array<std::int32_t, REELS> _reelRows{3, 3, 3, 3, 3};
    bool Shaped() const {
        for (const std::int32_t rows : _reelRows)
            if (rows != _matrixRows) return true;
        return false;
    }
    std::vector<std::vector<std::int16_t>> _extended;
    std::vector<std::array<std::int32_t, REELS>> _lineCells;
    // Each line's decoded cells (DecodedIndex) one byte each (byte c for reel c), for the fast
    // path: one load per line. Only read when the matrix has at most MAX_ROWS rows.
    std::vector<std::uint64_t> _linePacked;
    std::array<std::array<std::int32_t, REELS>, PAY_TABLE_ROWS> _pay{};
    // Fast path: every cell becomes a set of the line symbols it continues (bit = symbol id; a wild
    // continues every paying symbol and other wilds), so a line's run is the AND of its cells' sets.
    // _value[id][k - 1] is what a run of k on symbol id pays before wild multipliers.
    std::array<std::array<std::int32_t, REELS>, 16> _value{};
    std::array<std::uint32_t, 256> _idSet{};
    // One stop of a reel as a draw takes it: the rows it shows, decoded, with their scatter and
    // bonus counts and wild multipliers summed up, so a reel is drawn with one aligned load.
    struct alignas(32) StopWindow {
        std::uint32_t set[MAX_ROWS] = {};
        std::int16_t code[MAX_ROWS] = {};
        std::uint8_t mulOr = 1;  // the OR of the rows' wild multipliers (1 when none multiplies)
        std::uint8_t scatters = 0;
        std::uint8_t bonuses = 0;
    };
    // The windows of every stop of every reel; used when every strip entry decodes.
    std::vector<std::vector<StopWindow>> _windows;
    std::array<const StopWindow*, REELS> _windowsOf{};  // each reel's first window
    template <std::int32_t Rows>
    void DrawWindows(RandomGenerator& random, std::int16_t* cells, std::uint32_t* set, std::uint32_t& mulOr,
                     std::int32_t& scatterCells, std::int32_t& bonusCells) const;
    std::array<std::uint32_t, REELS> _stripLength{};
    bool _stripsDecoded = false;
    // Whether a run of one or two can pay or count as a bonus run (rare in real pay tables).
    bool _shortRunsCount = true;
    // Ids that match only their exact code when they carry a multiplier byte.
    std::array<std::uint32_t, 256> _idExact{};
};

}  // namespace Zeph::Data
