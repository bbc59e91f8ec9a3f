#include "slotmath/engine/CorvaneSlotLinePlay.h"

#include <algorithm>
#include <utility>

#include "slotmath/engine/Random.h"
#include "slotmath/result/Arithmetic.h"
#include "slotmath/result/CorvaneConst.h"
#include "slotmath/result/SymbolCode.h"

namespace Zeph::Data {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The strip of one reel: weight / GCF copies of every non-zero code, in item order.
bool BuildStrip(const Array3<std::int16_t>& config, std::int32_t reel, std::vector<std::int16_t>& strip,
                std::string* error) {
    const std::string field = "reels[" + std::to_string(reel) + "]";
    if (config.d2 < 2) {
        SetError(error, field + " items have no weight");
        return false;
    }
    std::vector<CORVANE_WEIGHTED_ITEM> items;
    bool anyPositive = false;
    for (std::int32_t i = 0; i < config.d1; ++i) {
        const std::int16_t code = config.at(reel, i, 0);
        if (code == 0) continue;
        const std::int16_t weight = config.at(reel, i, 1);
        if (weight < 0) {
            SetError(error, field + " item " + std::to_string(i) + " has a negative weight");
            return false;
        }
        anyPositive = anyPositive || weight > 0;
        items.push_back({code, weight});
    }
    if (!anyPositive) {
        SetError(error, field + " has no item with a positive weight");
        return false;
    }
    const std::int32_t g = CorvaneSlotLinePlay::GetWeightGCF(items);
    std::int64_t length = 0;
    for (const auto& item : items)
        length += item.weight / g;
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

std::unique_ptr<CorvaneSlotLinePlay> CorvaneSlotLinePlay::Create(
    const Array3<std::int16_t>& reelsConfig, const Array2<std::int32_t>& payTableConfig,
    const Array2<std::int32_t>& payLinesConfig, bool dontShuffle, bool bonusMustOnActivePayLine,
    std::int32_t bonusMin, std::int32_t matrixRows, std::string* error) {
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
        if (!dontShuffle) shuffle(strips[r]);
    }

    std::unique_ptr<CorvaneSlotLinePlay> play(new CorvaneSlotLinePlay());
    play->_matrixRows = matrixRows;
    play->_bonusMustOnActivePayLine = bonusMustOnActivePayLine;
    play->_bonusMin = bonusMin;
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
    play->SetStrips(std::move(strips));
    play->SetPayLines(std::move(lines));
    return play;
}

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
}

void CorvaneSlotLinePlay::SetPayLines(std::vector<std::vector<std::int32_t>> lines) {
    _payLines = std::move(lines);
    _lineCells.clear();
    for (const auto& line : _payLines) {
        std::array<std::int32_t, REELS> cells{};
        for (std::int32_t c = 0; c < REELS; ++c)
            cells[c] = line[c] * REELS + c;
        _lineCells.push_back(cells);
    }
    _activeLine = static_cast<std::int32_t>(_payLines.size());
}

void CorvaneSlotLinePlay::shuffle(std::vector<std::int16_t>& strip) {
    const auto length = static_cast<std::int32_t>(strip.size());
    for (std::int32_t i = 0; i < length; ++i) {
        const std::int32_t j = i + Random::Range(0, length - i);
        std::swap(strip[i], strip[j]);
    }
}

std::int32_t CorvaneSlotLinePlay::GetGCF(std::int32_t a, std::int32_t b) {
    while (b != 0) {
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::int32_t CorvaneSlotLinePlay::GetWeightGCF(const std::vector<CORVANE_WEIGHTED_ITEM>& items) {
    if (items.empty()) return 0;
    std::int32_t g = items.front().weight;
    for (const auto& item : items) {
        if (item.weight != 0) g = GetGCF(g, item.weight);
    }
    return g;
}

void CorvaneSlotLinePlay::GenerateMatrix(std::int32_t /*betLines*/, SymbolMatrix& matrix) const {
    if (matrix.Rows() != _matrixRows || matrix.Cols() != REELS) return;
    std::int16_t* cells = matrix.Data();
    for (std::int32_t r = 0; r < REELS; ++r) {
        const std::int16_t* ext = _extended[r].data();
        const std::uint32_t stop = Random::Below(static_cast<std::uint32_t>(_reels[r].size()));
        for (std::int32_t k = 0; k < _matrixRows; ++k)
            cells[k * REELS + r] = ext[stop + k];
    }
}

void CorvaneSlotLinePlay::spin(std::int32_t betLines, SymbolMatrix& matrix, LineWinArray& lineWins,
                               std::int32_t& scatters, std::int32_t& bonuses, std::int32_t& bonusLine) const {
    GenerateMatrix(betLines, matrix);
    Evaluate(betLines, matrix, lineWins, scatters, bonuses, bonusLine);
}

void CorvaneSlotLinePlay::Evaluate(std::int32_t betLines, const SymbolMatrix& matrix, LineWinArray& lineWins,
                                   std::int32_t& scatters, std::int32_t& bonuses,
                                   std::int32_t& bonusLine) const {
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
                    break;
                }
            } else if (IsPaying(sid)) {
                if (code == s) continue;
                if (cid != WILD) break;
                m *= EffectiveMultiplier(code);
            } else if (code != s) {
                break;
            }
        }

        std::int64_t multiple = 0;
        std::int32_t row = 0;
        if (IsPaying(sid)) {
            row = sid - 1;
            multiple = m * _pay[row][k - 1];
        } else if (sid == BONUS) {
            if (_bonusMustOnActivePayLine && k >= _bonusMin && k > bonuses) {
                bonuses = k;
                bonusLine = l;
            }
        } else if (sid == JACKPOT) {
            if (k >= _bonusMin) {
                row = CorvaneConst::JACKPOT_ROW;
                multiple = m * _pay[row][k - 1];
            }
        } else if (sid == WILD && k == REELS) {
            row = CorvaneConst::JACKPOT_ROW;
            multiple = m * _pay[row][REELS - 1];
        }
        if (multiple != 0) lineWins[l] = CorvaneConst::PackLineWin(SaturateToInt32(multiple), row, k);
    }
}

void CorvaneSlotLinePlay::ResetPayLine(const Array2<std::int32_t>& payLinesConfig, std::int32_t lineCount) {
    std::vector<std::vector<std::int32_t>> lines;
    const std::int32_t take = std::min(std::max(lineCount, 0), payLinesConfig.rows);
    for (std::int32_t l = 0; l < take; ++l) {
        std::vector<std::int32_t> line;
        for (std::int32_t c = 0; c < payLinesConfig.cols; ++c) {
            if (payLinesConfig.at(l, c) >= 0) line.push_back(payLinesConfig.at(l, c));
        }
        const bool playable = line.size() >= static_cast<std::size_t>(REELS) &&
                              std::all_of(line.begin(), line.begin() + REELS,
                                          [this](std::int32_t r) { return r < _matrixRows; });
        if (playable) lines.push_back(std::move(line));
    }
    SetPayLines(std::move(lines));
}

bool CorvaneSlotLinePlay::ResetReelConfig(const Array3<std::int16_t>& reelsConfig, bool dontShuffle) {
    if (reelsConfig.d0 != REELS || reelsConfig.d2 < 1) return false;
    std::vector<std::vector<std::int16_t>> strips(REELS);
    for (std::int32_t r = 0; r < REELS; ++r) {
        for (std::int32_t i = 0; i < reelsConfig.d1 && strips[r].size() < MAX_STRIP_LENGTH; ++i) {
            if (reelsConfig.at(r, i, 0) > 0) strips[r].push_back(reelsConfig.at(r, i, 0));
        }
        if (strips[r].empty()) return false;
        if (!dontShuffle) shuffle(strips[r]);
    }
    SetStrips(std::move(strips));
    return true;
}

}  // namespace Zeph::Data
