// Refuses, at load time, a configuration that would make the reel engine divide by zero or index out of
// range: the engine itself trusts its configuration on the hot path.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Data {
namespace {

// Puts the machine's id first so that a message is useful on its own; an empty id shows as "(no
// id)".
std::string Fault(const ConfigData& c, const std::string& field, const std::string& what) {
    return "machine " + (c._id.empty() ? std::string("(no id)") : c._id) + ": " + field + ": " + what;
}

// Returns the first fault found, or an empty text. Item shapes and weights are checked before the
// strip length is worked out, since that step indexes and divides without further tests.
std::string CheckReelSet(const ConfigData& c, const IntListListList& reels, const char* field, int32_t cols) {
    if (static_cast<int32_t>(reels.size()) != cols)
        return Fault(
            c, field,
            std::to_string(reels.size()) + " reels, the matrix has " + std::to_string(cols) + " columns");
    for (size_t r = 0; r < reels.size(); ++r) {
        const std::string name = std::string(field) + "[" + std::to_string(r) + "]";
        // Zero is the neutral start, as gcd(0, x) is x. It stays zero when no symbol has a
        // positive weight, and the test after the loop then prevents a division by zero.
        int64_t gcf = 0;
        for (size_t i = 0; i < reels[r].size(); ++i) {
            const auto& item = reels[r][i];
            const std::string at = name + "[" + std::to_string(i) + "]";
            if (item.size() < 2) return Fault(c, at, "an item needs a symbol code and a weight");
            if (item[0] < 0 || item[0] > 0xFFFF) return Fault(c, at, "symbol code outside 0..65535");
            // Padding needs its two elements, but its weight is neither checked nor counted.
            if (item[0] == 0) continue;  // padding
            if (item[1] < 0 || item[1] > INT16_MAX) return Fault(c, at, "weight outside 0..32767");
            gcf = std::gcd(gcf, static_cast<int64_t>(item[1]));
        }
        if (gcf == 0) return Fault(c, name, "no symbol with a positive weight");
        // Weights are reduced by their common factor: 200, 100 and 300 have the factor 100 and
        // give a strip of 2 + 1 + 3 = 6 entries.
        int64_t length = 0;
        for (const auto& item : reels[r])
            if (item[0] != 0) length += item[1] / gcf;
        if (length > ConfigData::kMaxStripLength)
            return Fault(c, name,
                         "strip of " + std::to_string(length) + " entries, at most " +
                             std::to_string(ConfigData::kMaxStripLength));
    }
    return {};
}

}  // namespace

std::string ConfigData::Validate(int32_t rows, int32_t cols, bool needFreeReels) const {
    if (auto fault = CheckReelSet(*this, _reels, "reels", cols); !fault.empty()) return fault;
    // Reels that are present are checked even when the caller does not need them.
    if (needFreeReels || !_alternateReels.empty())
        if (auto fault = CheckReelSet(*this, _alternateReels, "freeSpinReels", cols); !fault.empty())
            return fault;

    if (_payLines.empty()) return Fault(*this, "payLines", "no pay line");
    for (size_t l = 0; l < _payLines.size(); ++l) {
        const auto& line = _payLines[l];
        const std::string name = "payLines[" + std::to_string(l) + "]";
        // A longer line passes, and only its first cols entries are checked. A shorter one must be
        // refused before the loop below indexes it.
        if (static_cast<int32_t>(line.size()) < cols)
            return Fault(*this, name,
                         std::to_string(line.size()) + " rows for " + std::to_string(cols) + " reels");
        for (int32_t c = 0; c < cols; ++c)
            if (line[c] < 0 || line[c] >= rows)
                return Fault(*this, name,
                             "row " + std::to_string(line[c]) + " outside the " + std::to_string(rows) +
                                 "-row matrix");
    }

    // The widest row decides, so shorter rows are allowed; getPayTables fills their missing cells
    // with 0.
    size_t payCols = 0;
    for (const auto& row : _payTables)
        payCols = std::max(payCols, row.size());
    if (static_cast<int32_t>(_payTables.size()) < kPayTableRows || static_cast<int32_t>(payCols) < cols)
        return Fault(*this, "payTable",
                     std::to_string(_payTables.size()) + " x " + std::to_string(payCols) + ", at least " +
                         std::to_string(kPayTableRows) + " x " + std::to_string(cols) + " needed");
    return {};
}

}  // namespace Zeph::Data
