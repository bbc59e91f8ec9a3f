// The level table of the data facade: filled once from the level configuration, then read by experience
// or by row.
#include "slotmath/data/DataManager.h"

namespace Zeph::Data {

LevelTable DataManager::DeriveLevelTable(const LevelTable& source) {
    LevelTable table;
    if (source.empty()) return table;
    const size_t n = source.front().size();
    const auto column = [](const LevelRow& row, size_t c) { return c < row.size() ? row[c] : 0; };
    int64_t last3 = column(source.front(), 3);
    int64_t last4 = column(source.front(), 4);
    table.reserve(source.size());
    for (const auto& src : source) {
        // Every row gets the first row's width, so the derived columns sit at the same index in each.
        LevelRow row(n + 3, 0);
        for (size_t c = 0; c < n; ++c)
            row[c] = column(src, c);
        if (column(src, 3) != 0) last3 = column(src, 3);
        if (column(src, 4) != 0) last4 = column(src, 4);
        row[n] = column(src, 1);
        row[n + 1] = last3;
        row[n + 2] = last4;
        table.push_back(std::move(row));
    }
    return table;
}

const LevelTable& DataManager::LevelDataList() {
    // A table filled before a newer one was stored (the server's, arriving after the built-in
    // one was read) is read again, so every reader sees the stored table.
    const uint64_t revision = levelTableRevision ? levelTableRevision() : 0;
    if ((_listLevelData.empty() || revision != _levelTableRevision) && initLevelConfig) {
        _listLevelData.clear();
        initLevelConfig(_listLevelData);
        _levelTableRevision = revision;
    }
    return _listLevelData;
}

std::optional<LevelRow> DataManager::GetLevelData(int64_t exp) {
    const auto& table = LevelDataList();
    if (table.empty()) return std::nullopt;
    for (const auto& row : table)
        if (row.size() > 1 && row[1] > exp) return row;
    return table.back();
}

int32_t DataManager::GetLevelExp(int32_t level) {
    const auto& table = LevelDataList();
    if (level < 1 || level > static_cast<int32_t>(table.size()) || table[level - 1].size() < 2) return 0;
    return static_cast<int32_t>(table[level - 1][1]);
}

int32_t DataManager::GetMaxLevel() {
    const auto& table = LevelDataList();
    if (table.empty() || table.back().empty()) return 0;
    return static_cast<int32_t>(table.back()[0]);
}

std::optional<LevelRow> DataManager::GetLevelDataByL(int32_t level) {
    const auto& table = LevelDataList();
    if (level < 0 || level >= static_cast<int32_t>(table.size())) return std::nullopt;
    return table[level];
}

}  // namespace Zeph::Data
