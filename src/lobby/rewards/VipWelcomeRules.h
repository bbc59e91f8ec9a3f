#pragma once
// The VIP welcome's monthly bonus: the date codes of the settled day and what a later day
// offers from the chips bought since.
#include <cstdint>
#include <optional>

#include "core/util/DateTime.h"

namespace VipMonthly {

// year x 4096 + month x 256 + day: compares as a number in date order.
std::int32_t DateCode(const DateTime& date);
inline int CodeYear(std::int32_t code) {
    return code / 4096;
}
inline int CodeMonth(std::int32_t code) {
    return code / 256 % 16;
}

// The stored pair and what Show() makes of it.
struct Stored {
    std::optional<std::int32_t> vdd;  // the last settled date
    std::optional<std::int64_t> vdk;  // chips bought since
};
struct Offer {
    bool show = false;             // false: close without showing
    std::int64_t bonusToken = 0;   // the monthly bonus on offer
    std::int32_t daysToClaim = 0;  // whole days to the first of next month
    Stored store;                  // the pair to store (unchanged fields as they were)
};
// today: now in UTC; percent: the monthly VIP bonus percent of the level.
Offer Evaluate(std::int32_t vipLevel, const Stored& stored, const DateTime& nowUtc, std::int64_t percent);

}  // namespace VipMonthly
