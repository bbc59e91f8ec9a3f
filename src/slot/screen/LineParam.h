#pragma once
// The roll-step record the machine screen sends to each reel ("UpAllItems", "RollItems").
#include <cstdint>

namespace Zeph::Slot {

struct LineParam {
    static constexpr std::int32_t kLift = 1;
    static constexpr std::int32_t kRollStep = 2;
    static constexpr std::int32_t kStop = 3;

    std::int32_t idx = 0;  // the reel, 0 to 4
    std::int32_t moveType = kLift;
    std::int32_t curIndex = 0;   // the reel's step count when sent
    std::int32_t rollCount = 6;  // tiles taking part
};

}  // namespace Zeph::Slot
