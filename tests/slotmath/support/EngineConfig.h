#pragma once
// Machine configurations written in code for the engine tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Data::Fixture {

// One reel as (code, weight) rows.
inline IntListList Reel(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    IntListList reel;
    for (const auto& [code, weight] : items)
        reel.push_back({code, weight});
    return reel;
}

// Pay table of 9 rows; row r pays (r + 1) * 10 for five, (r + 1) * 4 for four, (r + 1) for three.
inline IntListList PlainPayTable() {
    IntListList table;
    for (std::int32_t r = 0; r < 9; ++r)
        table.push_back({0, 0, r + 1, (r + 1) * 4, (r + 1) * 10});
    return table;
}

// A machine of `lines` pay lines over the middle row (the first three vary across the rows), the
// given normal reel repeated on every reel and a free-spin set that shows only symbol 8.
inline std::shared_ptr<ConfigData> Machine(const std::string& id, const IntListList& reel,
                                           std::int32_t lines = 25) {
    auto config = std::make_shared<ConfigData>();
    config->_id = id;
    config->_name = id;
    config->_betsUnit = {{100}, {200}, {500}};
    config->_auto = {{10}, {25}, {50}};
    for (std::int32_t l = 0; l < lines; ++l)
        config->_payLines.push_back({1, 1, 1, 1, 1});
    if (lines >= 3) {
        config->_payLines[1] = {0, 0, 0, 0, 0};
        config->_payLines[2] = {2, 2, 2, 2, 2};
    }
    config->_payTables = PlainPayTable();
    config->_reels = IntListListList(5, reel);
    config->_alternateReels = IntListListList(5, Reel({{8, 1}}));
    config->_dontShuffle = true;
    return config;
}

}  // namespace Zeph::Data::Fixture
