#pragma once
// The 25 pay lines of the three-row machines (data/machines/s3.json), 0 the top row.
#include <cstdint>
#include <vector>

namespace SlotTest {

inline const std::vector<std::vector<std::int32_t>> kPayLines = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 2, 2, 2, 0},
    {2, 0, 0, 0, 2}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {1, 0, 2, 0, 1}, {1, 2, 0, 2, 1},
};

}  // namespace SlotTest
