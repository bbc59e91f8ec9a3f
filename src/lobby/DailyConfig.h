#pragma once
// The per-day defaults of the misc store (invitation counts, free-chips dialog count, daily win,
// welcome and profile prompts) and the daily reminder. Written at most once per UTC calendar
// day: the date of the last write is stored beside them, so a second login on one day (or a
// server that sends the streak day again) never resets the day's counters.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/util/DateTime.h"

class DailyConfig {
  public:
    // Misc text holding the UTC date ("yyyy-MM-dd") of the last write.
    static constexpr const char* DATE_KEY = "daily_config_date";

    // The keys and values in the order they are written.
    static const std::vector<std::pair<const char*, std::int32_t>>& Defaults();

    // Writes the defaults and schedules the daily reminder unless that was done on the UTC day
    // of `nowUtc`; true when written now.
    static bool ResetDailyConfig(const DateTime& nowUtc);
    static std::string DayOf(const DateTime& nowUtc);
};
