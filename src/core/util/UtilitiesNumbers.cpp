// Number helpers, layer names and date arithmetic.
#include <algorithm>

#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"

// The empty case must be answered first: max_element would return end(), which may not be
// dereferenced.
std::int32_t Utilities::GetMaxData(const std::vector<std::int32_t>& listData) {
    if (listData.empty()) return MAX_DATA_OF_EMPTY_LIST;
    return *std::max_element(listData.begin(), listData.end());
}

// Elements that do not convert to a 32-bit integer are skipped. A value that is not an array, or
// has no usable element, ends up as the empty list and gives MAX_DATA_OF_EMPTY_LIST.
std::int32_t Utilities::GetMaxData(const Json& listData) {
    std::vector<std::int32_t> values;
    if (listData.is_array()) {
        for (const Json& v : listData)
            if (const auto n = JsonValue::ToInt32(v)) values.push_back(*n);
    }
    return GetMaxData(values);
}

const char* Utilities::ConvertSortingLayerToLayerName(std::int32_t sortingLayer) {
    switch (sortingLayer) {
        case -3:
            return "Background";
        case -2:
            return "Slot Background";
        case -1:
            return "Reels";
        case 1:
            return "UI";
        case 2:
            return "Top";
        default:
            return "Default";
    }
}

// Each level spans 1000 points, counted from level 1: 999 gives 1, 1000 gives 2 and 2500 gives 3.
std::int64_t Utilities::getLevelByExp(std::int64_t exp) {
    return exp / 1000 + 1;
}

// The amount is in cents: 123456 becomes "$1,234.56" and -5 becomes "-$0.05".
std::string Utilities::getCurrencyString(std::int64_t amount) {
    const bool negative = amount < 0;
    // The sign is removed in unsigned arithmetic because the smallest int64 has no positive
    // counterpart.
    const std::uint64_t cents =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(cents / 100);
    std::string whole;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is still to come; i > 0 keeps one
        // from leading "123".
        if (i > 0 && (digits.size() - i) % 3 == 0) whole.push_back(',');
        whole.push_back(digits[i]);
    }
    const unsigned rest = static_cast<unsigned>(cents % 100);
    std::string out = negative ? "-$" : "$";
    out += whole;
    out += '.';
    out += static_cast<char>('0' + rest / 10);
    out += static_cast<char>('0' + rest % 10);
    return out;
}

DateTime Utilities::FirstDayOfMonth(const DateTime& date) {
    return date.AddDays(1 - date.Day());
}

DateTime Utilities::LastDayOfMonth(const DateTime& date) {
    // Stepping a month ahead from the first, then back one day, needs no table of month lengths.
    return FirstDayOfMonth(date).AddMonths(1).AddDays(-1);
}

DateTime Utilities::FirstDayOfPreviousMonth(const DateTime& date) {
    return FirstDayOfMonth(date).AddMonths(-1);
}

DateTime Utilities::LastDayOfPrdviousMonth(const DateTime& date) {
    return FirstDayOfMonth(date).AddDays(-1);
}

// Counts both end days: the same day gives 1 and the next day 2. An end before the start, or a
// text that does not parse, also gives 1.
std::int32_t Utilities::GetDayDelta(std::string_view startDay, std::string_view endDay) {
    const auto start = DateTime::Parse(startDay);
    const auto end = DateTime::Parse(endDay);
    if (!start || !end) return 1;
    // Rebuilding the date from year, month and day drops the time, so 23:00 to 01:00 the next day
    // still counts as a day's step.
    const auto dayOf = [](const DateTime& d) {
        return DateTime(d.Year(), d.Month(), d.Day()).Ticks() / DateTime::TicksPerDay;
    };
    const std::int64_t delta = dayOf(*end) - dayOf(*start);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(delta + 1, 1, INT32_MAX));
}
