#pragma once
// The configuration of one machine: reel strips for normal and free spins, pay lines, pay table, the bets
// and auto-spin counts on offer, win thresholds and the bonus-trigger blocks. One record model serves the
// three forms of a machine file (authoring JSON, built-in binary graph, web data) and the reel engine.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slotmath/config/Arrays.h"

namespace Zeph::Data {

using IntList = std::vector<int32_t>;
using IntListList = std::vector<IntList>;
using IntListListList = std::vector<IntListList>;

// Win thresholds, in multiples of the bet per line.
struct ConfigDataWins {
    static constexpr int32_t kDefaultMega = 400;
    static constexpr int32_t kDefaultHuge = 150;
    static constexpr int32_t kDefaultBig = 80;

    int32_t _jackpot = 0;  // the engine sets it to the largest pay-table entry
    int32_t _mega = kDefaultMega;
    int32_t _huge = kDefaultHuge;
    int32_t _big = kDefaultBig;

    bool operator==(const ConfigDataWins&) const = default;
};

// Process-wide share threshold of big wins.
class ConfigDataWinsExt {
  public:
    static ConfigDataWinsExt& Instance();
    int32_t ShareBigWin() const { return _bigShare; }

  private:
    ConfigDataWinsExt() = default;
    int32_t _bigShare = 300;
};

// A header created with every bonus block; it stays all zero.
struct FileHeader {
    static constexpr int16_t kHeaderLength = 14;  // 4 flag bytes + time stamp + version + length

    std::array<uint8_t, 4> _flag{};
    int32_t _timeStamp = 0;
    int32_t _version = 0;
    int16_t _headerLen = 0;

    // Copies the first 4 bytes of flag (fewer when it is shorter), sets the other fields; hl = 14.
    void InitData(const std::vector<uint8_t>& flag, int32_t ts, int32_t v, int16_t& hl);
    bool operator==(const FileHeader&) const = default;
};

// Block kinds, in the order the authoring file's blocks are read.
enum class MiniGameType : int32_t { SCATTER = 1, BONUS = 2, GIFT = 3, BOX = 4, PRIZEPOT = 5 };

// One bonus-trigger block.
struct ConfigDataMiniGame {
    FileHeader _header;
    int32_t _type = 0;                  // a MiniGameType value
    std::string _typeName;              // the block's key in lower case
    bool _mustOnActivePayLine = false;  // trigger symbols must lie on a bet pay line
    int32_t _countType = 0;             // 1 "count", 2 "collect" or "percent"
    int32_t _count = 0;
    int32_t _typeItemCount = 0;  // 1 plain numbers, 2 pairs
    int32_t _typeCount = 0;      // never set
    std::string _miniGameName;   // the block's trigger: its bonus game and data list
    IntList _listTypeData;       // the data list, pairs flattened

    // nullopt for an empty list; with pairs the first element of every pair, else a copy.
    std::optional<IntList> getX1DataList() const;
    // The pairs as [count / 2, 2] when the list holds pairs; else nullopt.
    std::optional<Array2<int16_t>> getX2DataArray() const;
    static std::optional<Array2<int16_t>> getX2Array(const IntList& list);

    bool operator==(const ConfigDataMiniGame&) const = default;
};

// The built-in file's decoding modes.
enum class EnumDataType : int32_t { NORMAL_TYPE = 0, JSON_TYPE = 1 };

struct ConfigData {
    std::string _id;
    std::string _name;
    int32_t _level = 0;
    IntListList _betsUnit;
    IntListList _auto;
    ConfigDataWins _wins;
    IntListList _payLines;
    IntListList _payTables;
    IntListListList _reels;
    IntListListList _alternateReels;
    bool _dontShuffle = true;
    std::vector<ConfigDataMiniGame> _listMiniGame;
    int32_t _scatterToBox = 0;

    // [reel, item, pair element], every reel padded with at least one (0, 0) end item; nullopt when empty.
    std::optional<Array3<int16_t>> getReels() const;
    std::optional<Array3<int16_t>> getFreeReels() const;
    // [row, column] with as many columns as the longest row, missing cells 0; nullopt when empty.
    std::optional<Array2<int32_t>> getPayLines() const;
    std::optional<Array2<int32_t>> getPayTables() const;
    // Column 0 of every row whose column 0 is at most limit; getBetUnits falls back to the first row.
    IntList getBetUnits(int64_t limit) const;
    IntList getAutos(int64_t limit) const;
    // Column 0 of every row whose column 1 is at most filter; nullopt for an empty list.
    static std::optional<IntList> get1DArray(const IntListList& list, int32_t filter);
    // The first block whose trigger equals name; nullptr when none.
    const ConfigDataMiniGame* getMiniGame(std::string_view name) const;

    // Checks that a reel engine with a matrix of rows x cols can use this configuration (every reel
    // forms a strip of at most kMaxStripLength entries, pay lines stay inside the matrix, the pay table
    // covers every symbol row and count). Returns an empty text when usable, else an error naming the
    // machine and the field. Free-spin reels are checked when needFreeReels is true or when present.
    std::string Validate(int32_t rows, int32_t cols, bool needFreeReels) const;

    bool operator==(const ConfigData&) const = default;

    static constexpr int32_t kMaxStripLength = 32767;
    static constexpr int32_t kPayTableRows = 9;   // symbols 1 to 8, then the jackpot and five-wild row
    static constexpr int32_t kMaxMatrixRows = 4;  // the tallest matrix of any machine
    static constexpr int32_t kMatrixCols = 5;
};

}  // namespace Zeph::Data
