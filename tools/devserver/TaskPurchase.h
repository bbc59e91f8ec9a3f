#pragma once
// The seven-day purchase promotion: three tracks, each with the dollars to prepay on a day and the
// coins of each of its seven days. It runs in weeks of seven UTC days; a day of a track is reached
// by a day of the week whose verified purchases come to the track's amount, and each reached day
// is paid once when claimed.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Devserver {

inline constexpr int kTaskDays = 7;
inline constexpr const char* kTaskGrantKind = "task_purchase";

struct TaskTrack {
    int64_t dayCents = 0;
    std::array<int64_t, kTaskDays> bonus{};
};
const std::vector<TaskTrack>& TaskTracks();

// The first day (days since the epoch, UTC) of the promotion week holding `nowSeconds`.
int64_t TaskWeekStart(int64_t nowSeconds);
// The "data" of "/api/task_purchase_cfg": "starttime" (the first second of the week) and "endtime"
// (its last), as "YYYY-MM-DD HH:MM:SS" in UTC, and the tracks.
nlohmann::ordered_json TaskPurchaseConfig(int64_t nowSeconds);

// Days of the week reached by a track: days up to today whose purchases cover the track's amount.
int TaskReachedDays(const TaskTrack& track, const std::vector<int64_t>& centsByDay, int today);
// The grant ref of a claimed day: week start, track, day.
std::string TaskGrantRef(int64_t weekStart, int track, int day);
// The "data" of "/api/task_purchase_progress" for the week's purchases and the refs already paid.
nlohmann::ordered_json TaskPurchaseProgress(const std::vector<int64_t>& centsByDay, int today,
                                            int64_t weekStart, const std::set<std::string>& claimedRefs);
// The one (track, day) of a claim's "task_ids" ([{"class_idx": t, "day_idx": d}]); none when the
// text is not that, or names a track or day the promotion does not have.
std::optional<std::pair<int, int>> ParseTaskIds(const std::string& text);

}  // namespace Devserver
