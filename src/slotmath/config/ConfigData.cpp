/*
 * Turns the ragged integer lists of a machine's configuration into the rectangular arrays and
 * filtered lists that the engine reads. Array conversions size themselves by the longest row and
 * leave zeros in the gaps, and an empty source gives nullopt instead of an empty array. The list
 * filters keep the source order.
 */
#include "slotmath/config/ConfigData.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace Zeph::Data {

ConfigDataWinsExt& ConfigDataWinsExt::Instance() {
    static ConfigDataWinsExt instance;
    return instance;
}

// A flag shorter than the stored one leaves the remaining bytes unchanged, and a longer one is
// cut. The header length goes both into the field and to the caller through hl.
void FileHeader::InitData(const std::vector<uint8_t>& flag, int32_t ts, int32_t v, int16_t& hl) {
    std::copy_n(flag.begin(), std::min(flag.size(), _flag.size()), _flag.begin());
    _timeStamp = ts;
    _version = v;
    _headerLen = kHeaderLength;
    hl = kHeaderLength;
}

std::optional<IntList> ConfigDataMiniGame::getX1DataList() const {
    if (_listTypeData.empty()) return std::nullopt;
    // Only lists of pairs are thinned out: {5, 10, 7, 20} gives {5, 7}, while with any other item
    // count the whole list is returned.
    if (_typeItemCount != 2) return _listTypeData;
    IntList firsts;
    for (size_t i = 0; i < _listTypeData.size(); i += 2)
        firsts.push_back(_listTypeData[i]);
    return firsts;
}

std::optional<Array2<int16_t>> ConfigDataMiniGame::getX2DataArray() const {
    if (_typeItemCount != 2) return std::nullopt;
    return getX2Array(_listTypeData);
}

std::optional<Array2<int16_t>> ConfigDataMiniGame::getX2Array(const IntList& list) {
    if (list.empty()) return std::nullopt;
    // An odd last value has no partner and is dropped, though getX1DataList still returns it: five
    // values give two pairs but three firsts.
    const auto pairs = static_cast<int32_t>(list.size() / 2);
    Array2<int16_t> out(pairs, 2);
    for (int32_t i = 0; i < pairs; ++i) {
        // The cells are 16 bits wide, so values must lie between -32768 and 32767 to survive.
        out.at(i, 0) = static_cast<int16_t>(list[2 * i]);
        out.at(i, 1) = static_cast<int16_t>(list[2 * i + 1]);
    }
    return out;
}

namespace {

std::optional<Array3<int16_t>> ToReelArray(const IntListListList& reels) {
    if (reels.empty()) return std::nullopt;
    size_t longestReel = 0;
    size_t longestPair = 0;
    for (const auto& reel : reels) {
        longestReel = std::max(longestReel, reel.size());
        for (const auto& item : reel)
            longestPair = std::max(longestPair, item.size());
    }
    // One spare item per reel, so every reel ends in a (0, 0) item that marks its end.
    Array3<int16_t> out(static_cast<int32_t>(reels.size()), static_cast<int32_t>(longestReel + 1),
                        static_cast<int32_t>(longestPair));
    for (size_t r = 0; r < reels.size(); ++r)
        for (size_t i = 0; i < reels[r].size(); ++i)
            for (size_t k = 0; k < reels[r][i].size(); ++k)
                out.at(static_cast<int32_t>(r), static_cast<int32_t>(i), static_cast<int32_t>(k)) =
                    static_cast<int16_t>(reels[r][i][k]);
    return out;
}

std::optional<Array2<int32_t>> ToArray2(const IntListList& rows) {
    if (rows.empty()) return std::nullopt;
    size_t cols = 0;
    for (const auto& row : rows)
        cols = std::max(cols, row.size());
    // Short rows are filled up with zeros: {1, 2, 3} and {4} become 1 2 3 and 4 0 0, so a reader
    // can't tell filling from a stored 0.
    Array2<int32_t> out(static_cast<int32_t>(rows.size()), static_cast<int32_t>(cols));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            out.at(static_cast<int32_t>(r), static_cast<int32_t>(c)) = rows[r][c];
    return out;
}

// Checks each row rather than stopping at the first one over the limit, so the rows need no
// sorting.
IntList Column0AtMost(const IntListList& rows, int64_t limit) {
    IntList out;
    for (const auto& row : rows)
        if (!row.empty() && row[0] <= limit) out.push_back(row[0]);
    return out;
}

}  // namespace

std::optional<Array3<int16_t>> ConfigData::getReels() const {
    return ToReelArray(_reels);
}
std::optional<Array3<int16_t>> ConfigData::getFreeReels() const {
    return ToReelArray(_alternateReels);
}
std::optional<Array2<int32_t>> ConfigData::getPayLines() const {
    return ToArray2(_payLines);
}
std::optional<Array2<int32_t>> ConfigData::getPayTables() const {
    return ToArray2(_payTables);
}

IntList ConfigData::getBetUnits(int64_t limit) const {
    IntList out = Column0AtMost(_betsUnit, limit);
    // A level below the smallest bet still gets one bet to play with.
    if (out.empty() && !_betsUnit.empty() && !_betsUnit.front().empty()) out.push_back(_betsUnit.front()[0]);
    return out;
}

// Unlike getBetUnits, this has no fallback, so the list can be empty.
IntList ConfigData::getAutos(int64_t limit) const {
    return Column0AtMost(_auto, limit);
}

// Column 1 is compared and column 0 returned: {10, 1} and {20, 5} with filter 3 give {10}. If no
// row passes, the list is empty but present; nullopt means there were no rows.
std::optional<IntList> ConfigData::get1DArray(const IntListList& list, int32_t filter) {
    if (list.empty()) return std::nullopt;
    IntList out;
    for (const auto& row : list)
        if (row.size() >= 2 && row[1] <= filter) out.push_back(row[0]);
    return out;
}

// The first block of that name wins. The pointer leads into this object's own list, so it must not
// be kept beyond the object or a change to the list.
const ConfigDataMiniGame* ConfigData::getMiniGame(std::string_view name) const {
    for (const auto& block : _listMiniGame)
        if (block._miniGameName == name) return &block;
    return nullptr;
}

}  // namespace Zeph::Data
