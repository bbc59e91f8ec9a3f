/*
 * Draws a reel matrix and works out its line wins, scatters and bonuses. Create checks the
 * configuration, expands the weights into strips and builds the lookup tables; SetStrips then
 * decodes the window at every stop into symbol bit sets where it can. A spin normally copies five
 * such windows and finds the runs by intersecting sets along the pay lines in EvaluateSets.
 * Matrices the sets cannot describe go to EvaluateReference, which compares codes cell by cell.
 * The spin methods are const and keep their results in the caller's arrays, while the setters
 * replace strips, lines or reel heights between spins.
 */
#include "slotmath/engine/CorvaneSlotLinePlay.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "slotmath/engine/Random.h"
#include "slotmath/result/Arithmetic.h"
#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/SymbolCode.h"

namespace Zeph::Data {
namespace {

// A pay-table entry times the wild multipliers, saturated to the 32 bits a line win holds. The
// product of five wild bytes fits 64 bits; capping it at 2^31 first keeps the multiplication there.
std::int32_t ScaledMultiple(std::int64_t wildMultiplier, std::int32_t pay) {
    // With wilds of 2 and 3 the product is 6, so a pay of 50 becomes 300.
    const std::int64_t m = std::min<std::int64_t>(wildMultiplier, std::numeric_limits<std::int32_t>::max());
    return SaturateToInt32(m * pay);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The strip of one reel: weight / GCF copies of every non-zero code, in item order.
bool BuildStrip(const Array3<std::int16_t>& config, std::int32_t reel, std::vector<std::int16_t>& strip,
                std::string* error) {
    const std::string field = "reels[" + std::to_string(reel) + "]";
    // An item needs two values, the code at index 0 and the weight at index 1.
    if (config.d2 < 2) {
        SetError(error, field + " items have no weight");
        return false;
    }
    std::vector<CORVANE_WEIGHTED_ITEM> items;
    bool anyPositive = false;
    for (std::int32_t i = 0; i < config.d1; ++i) {
        const std::int16_t code = config.at(reel, i, 0);
        // Unused items are skipped before their weight is read, so a zero code may carry any
        // weight, even a negative one.
        if (code == 0) continue;
        const std::int16_t weight = config.at(reel, i, 1);
        if (weight < 0) {
            SetError(error, field + " item " + std::to_string(i) + " has a negative weight");
            return false;
        }
        anyPositive = anyPositive || weight > 0;
        items.push_back({code, weight});
    }
    // One positive weight is enough to make the common factor non-zero, which the divisions below
    // need, and to leave the strip non-empty, which the modulo in SetStrips needs.
    if (!anyPositive) {
        SetError(error, field + " has no item with a positive weight");
        return false;
    }
    // Dividing by the common factor keeps the odds and shortens the strip: weights 20, 30 and 0
    // have the factor 10 and give 2, 3 and 0 copies, a strip of 5.
    const std::int32_t g = CorvaneSlotLinePlay::GetWeightGCF(items);
    std::int64_t length = 0;
    for (const auto& item : items)
        length += item.weight / g;
    // The length is summed in 64 bits and tested before any memory is reserved for it.
    if (length > CorvaneSlotLinePlay::MAX_STRIP_LENGTH) {
        SetError(error, field + " expands to " + std::to_string(length) + " entries, more than " +
                            std::to_string(CorvaneSlotLinePlay::MAX_STRIP_LENGTH));
        return false;
    }
    strip.clear();
    strip.reserve(static_cast<std::size_t>(length));
    for (const auto& item : items)
        strip.insert(strip.end(), static_cast<std::size_t>(item.weight / g), item.id);
    return true;
}

}  // namespace

// Returns null and fills the error text, if one was passed, at the first fault found. The object
// is made only after the checks have passed, so the code after them can index without testing
// again.
std::unique_ptr<CorvaneSlotLinePlay> CorvaneSlotLinePlay::Create(
    const Array3<std::int16_t>& reelsConfig, const Array2<std::int32_t>& payTableConfig,
    const Array2<std::int32_t>& payLinesConfig, bool dontShuffle, bool bonusMustOnActivePayLine,
    std::int32_t bonusMin, std::int32_t matrixRows, std::string* error, RandomGenerator& random) {
    if (matrixRows < 1) {
        SetError(error, "matrix needs at least one row");
        return nullptr;
    }
    if (reelsConfig.d0 != REELS) {
        SetError(error,
                 "reels has " + std::to_string(reelsConfig.d0) + " reels, not " + std::to_string(REELS));
        return nullptr;
    }
    if (payTableConfig.rows < PAY_TABLE_ROWS || payTableConfig.cols < REELS) {
        SetError(error, "payTable is " + std::to_string(payTableConfig.rows) + " x " +
                            std::to_string(payTableConfig.cols) + ", needs at least " +
                            std::to_string(PAY_TABLE_ROWS) + " x " + std::to_string(REELS));
        return nullptr;
    }
    if (payLinesConfig.rows < 1) {
        SetError(error, "payLines is empty");
        return nullptr;
    }
    if (payLinesConfig.cols < REELS) {
        SetError(error, "payLines rows have fewer than " + std::to_string(REELS) + " entries");
        return nullptr;
    }
    std::vector<std::vector<std::int32_t>> lines;
    for (std::int32_t l = 0; l < payLinesConfig.rows; ++l) {
        std::vector<std::int32_t> line;
        for (std::int32_t c = 0; c < payLinesConfig.cols; ++c)
            line.push_back(payLinesConfig.at(l, c));
        // Rows count from 0, so a matrix of 3 rows accepts 0 to 2. SetPayLines and the evaluators
        // turn these numbers straight into cell indices, which is why they must be in range here.
        for (std::int32_t c = 0; c < REELS; ++c) {
            if (line[c] < 0 || line[c] >= matrixRows) {
                SetError(error, "payLines[" + std::to_string(l) + "] row " + std::to_string(line[c]) +
                                    " on reel " + std::to_string(c + 1) + " is outside a matrix of " +
                                    std::to_string(matrixRows) + " rows");
                return nullptr;
            }
        }
        lines.push_back(std::move(line));
    }

    std::vector<std::vector<std::int16_t>> strips(REELS);
    for (std::int32_t r = 0; r < REELS; ++r) {
        if (!BuildStrip(reelsConfig, r, strips[r], error)) return nullptr;
        // Shuffling draws from the generator reel by reel, so the order of the reels decides which
        // strips a given generator state produces. With dontShuffle nothing is drawn and the items
        // stay in configuration order.
        if (!dontShuffle) shuffle(strips[r], random);
    }

    std::unique_ptr<CorvaneSlotLinePlay> play(new CorvaneSlotLinePlay());
    play->_matrixRows = matrixRows;
    play->_reelRows.fill(matrixRows);
    play->_bonusMustOnActivePayLine = bonusMustOnActivePayLine;
    play->_bonusMin = bonusMin;
    // The whole table is kept as configured, extra rows and columns included; the fixed-size copy
    // below is the one the evaluation reads.
    for (std::int32_t row = 0; row < payTableConfig.rows; ++row) {
        std::vector<std::int32_t> copy;
        for (std::int32_t c = 0; c < payTableConfig.cols; ++c)
            copy.push_back(payTableConfig.at(row, c));
        play->_payTable.push_back(std::move(copy));
    }
    for (std::int32_t row = 0; row < PAY_TABLE_ROWS; ++row) {
        for (std::int32_t c = 0; c < REELS; ++c)
            play->_pay[row][c] = payTableConfig.at(row, c);
    }
    // The order matters: the value table needs the pays and bonus settings set above, and
    // SetStrips needs the symbol sets built here as well as the matrix and reel heights.
    play->BuildValueTable();
    play->SetStrips(std::move(strips));
    play->SetPayLines(std::move(lines));
    return play;
}

// Installs new strips and rebuilds what is derived from them. The extended strip starts with the
// last entry and wraps round, so a window is a plain run of memory. With strip A B C D and 3 rows
// it is D A B C D A B: stop 0 shows D A B and stop 3 shows C D A. The middle row of three is
// therefore the strip entry at the stop itself. No strip may be empty.
void CorvaneSlotLinePlay::SetStrips(std::vector<std::vector<std::int16_t>> strips) {
    _reels = std::move(strips);
    _extended.assign(_reels.size(), {});
    for (std::size_t r = 0; r < _reels.size(); ++r) {
        const auto& strip = _reels[r];
        const std::size_t n = strip.size();
        auto& ext = _extended[r];
        ext.resize(n + static_cast<std::size_t>(_matrixRows));
        for (std::size_t i = 0; i < ext.size(); ++i)
            ext[i] = strip[(i + n - 1) % n];
    }
    // Decoded once here, stop by stop, so a spin reads each window's symbol sets instead of
    // working them out.
    _windows.assign(_extended.size(), {});
    // The decoded windows hold full columns: a shaped matrix is drawn cell by cell instead.
    _stripsDecoded = _matrixRows <= MAX_ROWS && !Shaped();
    // A cell that DecodeCell cannot express ends the loop after its reel. The windows are then
    // dropped for the whole machine, and spins go through GenerateMatrix and Evaluate instead.
    for (std::size_t r = 0; r < _extended.size() && _stripsDecoded; ++r) {
        const std::size_t n = _reels[r].size();
        if (r < _stripLength.size()) _stripLength[r] = static_cast<std::uint32_t>(n);
        _windows[r].resize(n);
        for (std::size_t stop = 0; stop < n; ++stop) {
            StopWindow& window = _windows[r][stop];
            for (std::int32_t k = 0; k < _matrixRows; ++k) {
                const std::int16_t code = _extended[r][stop + static_cast<std::size_t>(k)];
                std::int64_t mul = 1;
                std::uint8_t kind = 0;
                // DecodeCell stands to the left of the && so that it still runs, and fills its
                // outputs, after an earlier cell has failed.
                _stripsDecoded = DecodeCell(code, window.set[k], mul, kind) && _stripsDecoded;
                window.code[k] = code;
                // The combined bits stay 1 while every multiplier in the window is 1 and exceed 1
                // as soon as one does: 1 | 2 is 3. It serves as a flag, not as a product.
                window.mulOr = static_cast<std::uint8_t>(window.mulOr | mul);
                // The masked bit is added as it is, so this count relies on KIND_SCATTER being 1;
                // the bonus bit below is first turned into 0 or 1.
                window.scatters = static_cast<std::uint8_t>(window.scatters + (kind & KIND_SCATTER));
                window.bonuses = static_cast<std::uint8_t>(window.bonuses + ((kind & KIND_BONUS) != 0));
            }
        }
    }
    if (!_stripsDecoded) _windows.clear();
    // These raw pointers lead into the vectors just filled and hold only until the windows are
    // next rebuilt or cleared. SpinKeptWins tests _stripsDecoded before it lets DrawWindows follow
    // them.
    for (std::size_t r = 0; r < _windows.size() && r < _windowsOf.size(); ++r)
        _windowsOf[r] = _windows[r].data();
}

// Sets how many rows, counted from the top, each reel shows. Both checks come before any change,
// so a refusal leaves the old shape in force.
bool CorvaneSlotLinePlay::SetReelRows(const std::array<std::int32_t, REELS>& rows, std::string* error) {
    for (std::int32_t c = 0; c < REELS; ++c) {
        if (rows[c] < 1 || rows[c] > _matrixRows) {
            SetError(error, "reel " + std::to_string(c + 1) + " shows " + std::to_string(rows[c]) +
                                " rows, outside a matrix of " + std::to_string(_matrixRows));
            return false;
        }
    }
    // A reel with 2 rows has only rows 0 and 1, so a line that crosses it at row 2 is refused.
    for (std::size_t l = 0; l < _payLines.size(); ++l) {
        for (std::int32_t c = 0; c < REELS; ++c) {
            if (_payLines[l][c] >= rows[c]) {
                SetError(error, "payLines[" + std::to_string(l) + "] row " + std::to_string(_payLines[l][c]) +
                                    " on reel " + std::to_string(c + 1) + " is outside its " +
                                    std::to_string(rows[c]) + " rows");
                return false;
            }
        }
    }
    _reelRows = rows;
    // From here on spins draw through GenerateMatrix, which observes the height of each reel.
    if (Shaped()) {
        _stripsDecoded = false;
        _windows.clear();
    }
    return true;
}

// Stores each line in two forms. _lineCells holds row-by-row matrix indices for EvaluateReference:
// row 1 on the third reel is 1 * 5 + 2 = 7. _linePacked holds indices into the decoded sets for
// EvaluateSets, one byte per reel with the first reel lowest. The two must be rebuilt together, as
// both are looked up by the same line number.
void CorvaneSlotLinePlay::SetPayLines(std::vector<std::vector<std::int32_t>> lines) {
    _payLines = std::move(lines);
    _lineCells.clear();
    _linePacked.clear();
    for (const auto& line : _payLines) {
        std::array<std::int32_t, REELS> cells{};
        std::uint64_t packed = 0;
        for (std::int32_t c = 0; c < REELS; ++c) {
            cells[c] = line[c] * REELS + c;
            // The cap keeps a large index from spilling into the next reel's byte. Evaluate sends
            // matrices above MAX_CELLS to EvaluateReference, which does not read the packed form.
            packed |= static_cast<std::uint64_t>(std::min(DecodedIndex(c, line[c]), 255)) << (8 * c);
        }
        _lineCells.push_back(cells);
        _linePacked.push_back(packed);
    }
    _activeLine = static_cast<std::int32_t>(_payLines.size());
}

void CorvaneSlotLinePlay::shuffle(std::vector<std::int16_t>& strip, RandomGenerator& random) {
    const auto length = static_cast<std::int32_t>(strip.size());
    for (std::int32_t i = 0; i < length; ++i) {
        // Swaps each position with one at or after it, relying on Range leaving out its upper
        // bound: at i = 2 of 5 the offset is 0 to 2 and j is 2 to 4.
        const std::int32_t j = i + random.Range(0, length - i);
        std::swap(strip[i], strip[j]);
    }
}

// Euclid's method: 12 and 18 go to 18 and 12, then 12 and 6, then 6 and 0, which gives 6. A zero
// on either side returns the other number.
std::int32_t CorvaneSlotLinePlay::GetGCF(std::int32_t a, std::int32_t b) {
    while (b != 0) {
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Zero weights are passed over, and a zero in front is replaced by the first non-zero weight. The
// result is 0 only for an empty list or one of zero weights, which BuildStrip refuses before it
// divides.
std::int32_t CorvaneSlotLinePlay::GetWeightGCF(const std::vector<CORVANE_WEIGHTED_ITEM>& items) {
    if (items.empty()) return 0;
    std::int32_t g = items.front().weight;
    for (const auto& item : items) {
        if (item.weight != 0) g = GetGCF(g, item.weight);
    }
    return g;
}

void CorvaneSlotLinePlay::GenerateMatrix(RandomGenerator& random, std::int32_t /*betLines*/,
                                         SymbolMatrix& matrix) const {
    // A matrix of the wrong size is left as it is, and nothing is drawn from the generator.
    if (matrix.Rows() != _matrixRows || matrix.Cols() != REELS) return;
    std::int16_t* cells = matrix.Data();
    for (std::int32_t r = 0; r < REELS; ++r) {
        const std::int16_t* ext = _extended[r].data();
        // One draw per reel, in reel order. The stop is below the strip length, and the extension
        // past that length lets the window run over the end without wrapping.
        const std::uint32_t stop = random.Below(static_cast<std::uint32_t>(_reels[r].size()));
        const std::int32_t rows = _reelRows[r];
        for (std::int32_t k = 0; k < rows; ++k)
            cells[k * REELS + r] = ext[stop + k];
        // The cells under a short reel are overwritten with code 0, so that no symbol of an
        // earlier spin stays there to be counted.
        for (std::int32_t k = rows; k < _matrixRows; ++k)
            cells[k * REELS + r] = 0;
    }
}

void CorvaneSlotLinePlay::spin(RandomGenerator& random, std::int32_t betLines, SymbolMatrix& matrix,
                               LineWinArray& lineWins, std::int32_t& scatters, std::int32_t& bonuses,
                               std::int32_t& bonusLine) const {
    // The caller's array may hold wins anywhere, so its full size is given as the range to clear.
    auto winsEnd = static_cast<std::int32_t>(lineWins.size());
    std::int64_t lineTotal = 0;
    SpinKeptWins(random, betLines, matrix, lineWins, winsEnd, scatters, bonuses, bonusLine, lineTotal);
}

// A positive Rows fixes the copy loop's length at compile time, while 0 takes it from _matrixRows.
// The caller must have checked _stripsDecoded and must pass the flag and the two counters as 0,
// because they are only added to.
template <std::int32_t Rows>
void CorvaneSlotLinePlay::DrawWindows(RandomGenerator& random, std::int16_t* cells, std::uint32_t* set,
                                      std::uint32_t& mulOr, std::int32_t& scatterCells,
                                      std::int32_t& bonusCells) const {
    // All five stops first, in one run of the generator; the windows' loads then overlap.
    std::uint32_t stops[REELS];
    random.BelowEach(_stripLength.data(), stops, REELS);
    const std::int32_t rows = Rows > 0 ? Rows : _matrixRows;
    for (std::int32_t r = 0; r < REELS; ++r) {
        const StopWindow& window = _windowsOf[r][stops[r]];
        for (std::int32_t k = 0; k < rows; ++k)
            cells[k * REELS + r] = window.code[k];
        // Copies the fixed MAX_ROWS whatever the matrix height. The surplus entries do no harm,
        // since pay lines are held to the rows of the matrix.
        std::copy_n(window.set, MAX_ROWS, set + DecodedIndex(r, 0));
        mulOr |= window.mulOr;
        scatterCells += window.scatters;
        bonusCells += window.bonuses;
    }
}

// Spins while remembering how far the last wins reached. On entry winsEnd tells where the wins
// left in this same array end, and on return it is the new end, so the next spin need not clear
// the whole array. A value too small would leave old wins standing.
void CorvaneSlotLinePlay::SpinKeptWins(RandomGenerator& random, std::int32_t betLines, SymbolMatrix& matrix,
                                       LineWinArray& lineWins, std::int32_t& winsEnd, std::int32_t& scatters,
                                       std::int32_t& bonuses, std::int32_t& bonusLine,
                                       std::int64_t& lineTotal) const {
    if (!_stripsDecoded || matrix.Rows() != _matrixRows || matrix.Cols() != REELS) {
        GenerateMatrix(random, betLines, matrix);
        Evaluate(betLines, matrix, lineWins, scatters, bonuses, bonusLine);
        // On this path no end or total is worked out: the whole array is marked for clearing next
        // time, and a total of -1 says that the wins were not summed.
        winsEnd = static_cast<std::int32_t>(lineWins.size());
        lineTotal = -1;
        return;
    }
    // The same draw as GenerateMatrix, taking each stop's decoded window along with its codes.
    std::uint32_t set[MAX_CELLS];
    std::int32_t scatterCells = 0;
    std::int32_t bonusCells = 0;
    std::int16_t* cells = matrix.Data();
    std::uint32_t mulOr = 0;
    if (_matrixRows == 3) {
        DrawWindows<3>(random, cells, set, mulOr, scatterCells, bonusCells);
    } else {
        DrawWindows<0>(random, cells, set, mulOr, scatterCells, bonusCells);
    }
    // Wild multipliers are rare: only a matrix that shows one reads them, from its codes.
    std::int64_t mul[MAX_CELLS];
    // Without a multiplier above 1 the array stays unfilled and a null pointer is passed on
    // instead, which EvaluateSets takes as a factor of 1.
    if (mulOr > 1) {
        std::uint8_t kind = 0;
        std::uint32_t unused = 0;
        for (std::int32_t i = 0; i < _matrixRows * REELS; ++i)
            DecodeCell(cells[i], unused, mul[DecodedIndex(i % REELS, i / REELS)], kind);
    }
    winsEnd = EvaluateSets(betLines, set, mulOr > 1 ? mul : nullptr, scatterCells, bonusCells, lineWins,
                           winsEnd, scatters, bonuses, bonusLine, lineTotal);
}

bool CorvaneSlotLinePlay::Prepare(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                                  std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine,
                                  std::int32_t& lines) const {
    using namespace SymbolCode;
    std::fill(lineWins.begin(), lineWins.end(), 0);
    scatters = 0;
    bonuses = 0;
    bonusLine = 0;
    if (matrix.Rows() != _matrixRows || matrix.Cols() != REELS) return false;
    const std::int16_t* cells = matrix.Data();
    const std::int32_t cellCount = _matrixRows * REELS;
    for (std::int32_t i = 0; i < cellCount; ++i) {
        const std::int32_t id = cells[i] & 255;
        scatters += id == SCATTER;
        if (!_bonusMustOnActivePayLine) bonuses += id == BONUS;
    }
    lines = static_cast<std::int32_t>(
        std::min<std::int64_t>({std::int64_t{betLines}, static_cast<std::int64_t>(_lineCells.size()),
                                static_cast<std::int64_t>(lineWins.size())}));
    return true;
}

// Builds the tables that replace the case distinctions of EvaluateReference. _value[id][k - 1] is
// the pay of a run of k cells of that symbol, and 0 where such a run pays nothing. _idSet gives
// the bits a cell contributes to a run.
void CorvaneSlotLinePlay::BuildValueTable() {
    using namespace SymbolCode;
    for (auto& row : _value)
        row.fill(0);
    for (std::int32_t id = FIRST_PAYING; id <= LAST_PAYING; ++id) {
        for (std::int32_t k = 1; k <= REELS; ++k)
            _value[id][k - 1] = _pay[id - 1][k - 1];
    }
    // Jackpot runs pay from _bonusMin cells upward, so with a minimum of 3 the entries for 1 and 2
    // stay 0.
    for (std::int32_t k = _bonusMin < 1 ? 1 : _bonusMin; k <= REELS; ++k) {
        _value[JACKPOT][k - 1] = _pay[CorvaneCodes::JACKPOT_ROW][k - 1];
    }
    // A run of wilds alone pays only at full length, from the jackpot row.
    _value[WILD][REELS - 1] = _pay[CorvaneCodes::JACKPOT_ROW][REELS - 1];
    // Tells whether runs of one or two cells can matter, through a pay or a bonus count. While it
    // is false, EvaluateSets may ignore lines that end before the third reel.
    _shortRunsCount = _bonusMustOnActivePayLine && _bonusMin <= 2;
    for (const auto& row : _value)
        _shortRunsCount = _shortRunsCount || row[0] != 0 || row[1] != 0;

    constexpr std::uint32_t kPayingBits = 0x1FEu;  // ids 1 to 8
    _idSet.fill(0);
    _idExact.fill(0);
    for (std::int32_t id = FIRST_PAYING; id <= LAST_PAYING; ++id)
        _idSet[id] = 1u << id;
    _idSet[JACKPOT] = 1u << JACKPOT;
    // A wild shares a bit with every paying symbol but not with jackpot or bonus, so meeting one
    // of those empties the set and ends the run.
    _idSet[WILD] = kPayingBits | (1u << WILD);
    // Bonus runs matter only when they must lie on a line; otherwise a bonus cell ends every run.
    if (_bonusMustOnActivePayLine) _idSet[BONUS] = 1u << BONUS;
    // Scatters are left out because they are counted by id alone, so a multiplier byte on one
    // changes nothing.
    for (std::int32_t id = FIRST_PAYING; id <= BONUS; ++id)
        _idExact[id] = id != SCATTER;
}

// Splits a code into its id in the low byte and its multiplier in the high byte: 0x0302 is id 2
// with byte 3. Returns false when the sets cannot express the cell; the outputs are written even
// then.
bool CorvaneSlotLinePlay::DecodeCell(std::int16_t code, std::uint32_t& set, std::int64_t& mul,
                                     std::uint8_t& kind) const {
    using namespace SymbolCode;
    const std::int32_t id = code & 255;
    // The mask after the shift removes the sign bits that a negative code brings down.
    const std::int32_t byte = (code >> 8) & 255;
    set = _idSet[id];
    // A wild without a multiplier byte counts as 1, as a factor of 0 would wipe out the win.
    mul = (id == WILD && byte != 0) ? byte : 1;
    kind = static_cast<std::uint8_t>((id == SCATTER ? KIND_SCATTER : 0) | (id == BONUS ? KIND_BONUS : 0));
    // A paying, jackpot or bonus symbol with a multiplier byte matches only its exact code, which a
    // set cannot say.
    return !(_idExact[id] && byte != 0);
}

void CorvaneSlotLinePlay::Evaluate(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                                   std::int32_t& scatters, std::int32_t& bonuses,
                                   std::int32_t& bonusLine) const {
    const std::int32_t cellCount = matrix.Rows() * matrix.Cols();
    // The size is tested before the fixed arrays below are filled.
    if (matrix.Rows() != _matrixRows || matrix.Cols() != REELS || cellCount > MAX_CELLS) {
        EvaluateReference(betLines, matrix, lineWins, scatters, bonuses, bonusLine);
        return;
    }
    std::uint32_t set[MAX_CELLS];
    std::int64_t mul[MAX_CELLS];
    std::int32_t scatterCells = 0;
    std::int32_t bonusCells = 0;
    const std::int16_t* cells = matrix.Data();
    for (std::int32_t i = 0; i < cellCount; ++i) {
        std::uint8_t kind = 0;
        const std::int32_t at = DecodedIndex(i % REELS, i / REELS);
        // A single such cell sends the whole matrix to EvaluateReference. The caller's results
        // have not been touched up to this point, so that method starts afresh.
        if (!DecodeCell(cells[i], set[at], mul[at], kind)) {
            EvaluateReference(betLines, matrix, lineWins, scatters, bonuses, bonusLine);
            return;
        }
        scatterCells += kind & KIND_SCATTER;
        bonusCells += (kind & KIND_BONUS) != 0;
    }
    std::int64_t lineTotal = 0;
    EvaluateSets(betLines, set, mul, scatterCells, bonusCells, lineWins,
                 static_cast<std::int32_t>(lineWins.size()), scatters, bonuses, bonusLine, lineTotal);
}

// Finds runs by intersecting the cells' sets from the left. For wild, 3, 3, wild, 5 the sets leave
// symbol 3 after the second reel, keep it through the fourth and become empty at the fifth, so k
// is 4 and the pay is _value[3][3]. Returns the index just past the last winning line, or 0
// without a win.
inline std::int32_t CorvaneSlotLinePlay::EvaluateSets(std::int32_t betLines, const std::uint32_t* set,
                                                      const std::int64_t* mul, std::int32_t scatterCells,
                                                      std::int32_t bonusCells, LineWinArray& lineWins,
                                                      std::int32_t winsEnd, std::int32_t& scatters,
                                                      std::int32_t& bonuses, std::int32_t& bonusLine,
                                                      std::int64_t& lineTotal) const {
    using namespace SymbolCode;
    constexpr std::uint32_t kWildBit = 1u << WILD;
    // An empty run looks this symbol up, whose row of _value is all 0.
    constexpr std::uint32_t kNoSymbolBit = 1u << 15;

    scatters = scatterCells;
    bonuses = _bonusMustOnActivePayLine ? 0 : bonusCells;
    bonusLine = 0;
    const auto lines = static_cast<std::int32_t>(
        std::min<std::int64_t>({std::int64_t{betLines}, static_cast<std::int64_t>(_lineCells.size()),
                                static_cast<std::int64_t>(lineWins.size())}));
    // Every bet line's win is written below (0 when the line pays nothing); entries past the bet
    // lines are cleared only up to where the last spin left a win.
    std::int64_t* wins = lineWins.data();
    const auto clearEnd = std::clamp<std::ptrdiff_t>(winsEnd, 0, std::ssize(lineWins));
    for (std::ptrdiff_t l = lines; l < clearEnd; ++l)
        wins[l] = 0;
    std::int32_t wonEnd = 0;
    std::int64_t total = 0;
    // Two passes per 64 lines: first, without branches, which lines run past reel 3 (most end
    // within two reels, and such runs pay nothing unless the pay table says otherwise); then the
    // full evaluation of those lines only. One unpredictable branch per line would cost more.
    for (std::int32_t first = 0; first < lines; first += 64) {
        const std::int32_t last = std::min(lines, first + 64);
        std::uint64_t live = 0;
        if (_shortRunsCount) {
            // A full block is handled apart because shifting a 64-bit number by 64 is undefined. A
            // block of 20 lines gets its 20 lowest bits set.
            live = last - first == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last - first)) - 1;
        } else {
#pragma GCC unroll 8
            for (std::int32_t l = first; l < last; ++l) {
                const std::uint64_t at = _linePacked[l];
                const std::uint32_t run = set[at & 255] & set[(at >> 8) & 255] & set[(at >> 16) & 255];
                live |= static_cast<std::uint64_t>(run != 0) << (l - first);
                wins[l] = 0;  // a live line is written again below
            }
        }
        // Clearing the lowest set bit at each turn visits the lines in ascending order, so wonEnd
        // finishes at the last win and bonus runs are reported in line order.
        for (; live != 0; live &= live - 1) {
            const std::int32_t l = first + std::countr_zero(live);
            const std::uint64_t packedCells = _linePacked[l];
            std::uint32_t at[REELS];
            for (std::int32_t c = 0; c < REELS; ++c)
                at[c] = static_cast<std::uint32_t>(packedCells >> (8 * c)) & 255;
            std::uint32_t run[REELS];
            run[0] = set[at[0]];
            for (std::int32_t c = 1; c < REELS; ++c)
                run[c] = run[c - 1] & set[at[c]];
            // Once a set is empty it stays empty, so counting the non-empty ones gives the run
            // length. It is at least 1, even when the first cell has no bits.
            const std::int32_t k = 1 + (run[1] != 0) + (run[2] != 0) + (run[3] != 0) + (run[4] != 0);
            const std::uint32_t symbols = run[k - 1];
            // Leading wilds keep every bit; otherwise at most one symbol is left.
            const std::int32_t id = (symbols & kWildBit) ? WILD : std::countr_zero(symbols | kNoSymbolBit);
            if (_bonusMustOnActivePayLine && id == BONUS) NoteBonusRun(k, l, bonuses, bonusLine);
            std::int64_t product = 1;
            // Only cells inside the run multiply the win; a wild beyond its end has no effect.
            // Cells other than wilds hold 1.
            if (mul) {
                product = mul[at[0]];
                for (std::int32_t c = 1; c < k; ++c)
                    product *= mul[at[c]];
            }
            const std::int32_t multiple = ScaledMultiple(product, _value[id][k - 1]);
            const std::int32_t row = IsPaying(id) ? id - 1 : CorvaneCodes::JACKPOT_ROW;
            const std::int64_t packed = CorvaneCodes::CORVANE_LINE_SET_COMBINE_POS(row, k - 1, multiple);
            // A line without a pay is stored as plain 0, not as a packed row and length, because a
            // non-zero entry stands for a win.
            wins[l] = multiple == 0 ? 0 : packed;
            wonEnd = multiple == 0 ? wonEnd : l + 1;
            total += multiple;
        }
    }
    lineTotal = total;
    return wonEnd;
}

// Applies the line rules directly to the codes, including symbols that carry a multiplier byte. A
// matrix of the wrong size gives no wins and zero counts. A change to the rules here must also be
// made in BuildValueTable and EvaluateSets, or the result would depend on the path taken.
void CorvaneSlotLinePlay::EvaluateReference(std::int32_t betLines, const SymbolMatrix& matrix,
                                            LineWinArray& lineWins, std::int32_t& scatters,
                                            std::int32_t& bonuses, std::int32_t& bonusLine) const {
    using namespace SymbolCode;
    std::fill(lineWins.begin(), lineWins.end(), 0);
    scatters = 0;
    bonuses = 0;
    bonusLine = 0;
    if (matrix.Rows() != _matrixRows || matrix.Cols() != REELS) return;

    const std::int16_t* cells = matrix.Data();
    const std::int32_t cellCount = _matrixRows * REELS;
    for (std::int32_t i = 0; i < cellCount; ++i) {
        const std::int32_t id = cells[i] & 255;
        scatters += id == SCATTER;
        if (!_bonusMustOnActivePayLine) bonuses += id == BONUS;
    }

    const std::int32_t lines =
        std::min<std::int64_t>({std::int64_t{betLines}, static_cast<std::int64_t>(_lineCells.size()),
                                static_cast<std::int64_t>(lineWins.size())});
    for (std::int32_t l = 0; l < lines; ++l) {
        const auto& at = _lineCells[l];
        // s is the code the run must match and sid its id. For wild x2, 4, 4, wild x3, 7 the line
        // symbol becomes 4 and m grows from 2 to 6; the 7 ends the run at k = 4, which pays 6
        // times _pay[3][3].
        std::int32_t s = cells[at[0]];
        std::int32_t sid = s & 255;
        std::int64_t m = sid == WILD ? EffectiveMultiplier(s) : 1;
        std::int32_t k = 1;
        for (; k < REELS; ++k) {
            const std::int32_t code = cells[at[k]];
            const std::int32_t cid = code & 255;
            if (sid == WILD) {
                if (cid == WILD) {
                    m *= EffectiveMultiplier(code);
                } else if (IsPaying(cid)) {
                    // The first paying symbol after leading wilds becomes the line symbol.
                    s = code;
                    sid = cid;
                } else {
                    // Jackpot, bonus and the like do not continue leading wilds. The run stays a
                    // wild run, and being shorter than the full width it pays nothing.
                    break;
                }
            } else if (IsPaying(sid)) {
                // The whole code is compared, so the same symbol with a different multiplier byte
                // ends the run.
                if (code == s) continue;
                if (cid != WILD) break;
                m *= EffectiveMultiplier(code);
            } else if (code != s) {
                // Symbols outside the paying range take no wilds and go on only with an identical
                // code.
                break;
            }
        }

        std::int64_t multiple = 0;
        std::int32_t row = 0;
        if (IsPaying(sid)) {
            row = sid - 1;
            multiple = ScaledMultiple(m, _pay[row][k - 1]);
        } else if (sid == BONUS) {
            // A bonus run pays no multiple of its own; it is only noted, and only when bonuses
            // must lie on a line.
            if (_bonusMustOnActivePayLine) NoteBonusRun(k, l, bonuses, bonusLine);
        } else if (sid == JACKPOT) {
            if (k >= _bonusMin) {
                row = CorvaneCodes::JACKPOT_ROW;
                multiple = ScaledMultiple(m, _pay[row][k - 1]);
            }
        } else if (sid == WILD && k == REELS) {
            row = CorvaneCodes::JACKPOT_ROW;
            multiple = ScaledMultiple(m, _pay[row][REELS - 1]);
        }
        // Lines without a win keep the 0 from the fill above. PackLineWin is given the run length
        // itself, whereas the packing call in EvaluateSets is given k - 1.
        if (multiple != 0) lineWins[l] = CorvaneCodes::PackLineWin(SaturateToInt32(multiple), row, k);
    }
}

// Replaces the pay lines with the first lineCount of the configuration, leaving out unplayable
// ones instead of failing. Later lines then move up, so line numbers and the line count can differ
// from the configuration.
void CorvaneSlotLinePlay::ResetPayLine(const Array2<std::int32_t>& payLinesConfig, std::int32_t lineCount) {
    std::vector<std::vector<std::int32_t>> lines;
    const std::int32_t take = std::min(std::max(lineCount, 0), payLinesConfig.rows);
    for (std::int32_t l = 0; l < take; ++l) {
        std::vector<std::int32_t> line;
        for (std::int32_t c = 0; c < payLinesConfig.cols; ++c) {
            // Negative entries are dropped and the rest close up: 1, -1, 1, 1, 1, 1 becomes a full
            // line of five ones.
            if (payLinesConfig.at(l, c) >= 0) line.push_back(payLinesConfig.at(l, c));
        }
        // The length is tested first, so the loop below never reads past a short line.
        bool playable = line.size() >= static_cast<std::size_t>(REELS);
        for (std::int32_t c = 0; playable && c < REELS; ++c)
            playable = line[static_cast<std::size_t>(c)] < _reelRows[c];
        if (playable) lines.push_back(std::move(line));
    }
    SetPayLines(std::move(lines));
}

// Takes the listed codes as the strip itself, one entry per item, without weights, unlike
// BuildStrip. Codes of 0 or less are passed over, and a strip is cut off at MAX_STRIP_LENGTH.
bool CorvaneSlotLinePlay::ResetReelConfig(const Array3<std::int16_t>& reelsConfig, bool dontShuffle,
                                          RandomGenerator& random) {
    if (reelsConfig.d0 != REELS || reelsConfig.d2 < 1) return false;
    std::vector<std::vector<std::int16_t>> strips(REELS);
    for (std::int32_t r = 0; r < REELS; ++r) {
        for (std::int32_t i = 0; i < reelsConfig.d1 && strips[r].size() < MAX_STRIP_LENGTH; ++i) {
            if (reelsConfig.at(r, i, 0) > 0) strips[r].push_back(reelsConfig.at(r, i, 0));
        }
        // An empty reel gives up before SetStrips is reached, so the old strips stay in use,
        // though the generator may already have been drawn on for earlier reels.
        if (strips[r].empty()) return false;
        if (!dontShuffle) shuffle(strips[r], random);
    }
    SetStrips(std::move(strips));
    return true;
}

}  // namespace Zeph::Data
