/*
 * Computes the weekly purchase promotion from plain inputs: a time, the cents bought on each day
 * and the set of refs already paid. Nothing is stored here; the configuration, the progress and
 * the claim check all read the one table in TaskTracks, so they agree on tracks and amounts. A
 * track is known by its index in that table, and TaskGrantRef writes the index into its key, so
 * reordering the tracks would change what existing refs mean.
 */
#include "devserver/TaskPurchase.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Devserver {
namespace {

using ojson = nlohmann::ordered_json;

std::string DayText(int64_t day, const char* time) {
    const std::time_t t = static_cast<std::time_t>(day * 86400);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // Room for any year the calendar fields can hold, so no date is cut.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %s", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, time);
    return buf;
}

// Takes a JSON integer or a string of digits. The limit of nine digits keeps std::stoll from
// overflowing. The string "-1" is refused here, while the number -1 passes and is left to the
// caller's range check.
std::optional<int64_t> IntOf(const ojson& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(s);
}

}  // namespace

const std::vector<TaskTrack>& TaskTracks() {
    static const std::vector<TaskTrack> tracks = {
        {99, {20000, 25000, 30000, 40000, 50000, 60000, 80000}},
        {499, {120000, 150000, 180000, 220000, 260000, 300000, 400000}},
        {999, {260000, 320000, 380000, 450000, 520000, 600000, 800000}},
    };
    return tracks;
}

int64_t TaskWeekStart(int64_t nowSeconds) {
    const int64_t today = nowSeconds / 86400;
    // Weeks are counted from the epoch, so they begin on a Thursday in UTC. Day 20003 has
    // remainder 4 and gives 19999.
    return today - today % kTaskDays;
}

ojson TaskPurchaseConfig(int64_t nowSeconds) {
    const int64_t first = TaskWeekStart(nowSeconds);
    ojson tracks = ojson::array();
    for (const TaskTrack& t : TaskTracks()) {
        ojson days = ojson::array();
        for (const int64_t b : t.bonus)
            days.push_back({{"bonus", b}});
        tracks.push_back({{"cond_accu", static_cast<double>(t.dayCents) / 100}, {"day", std::move(days)}});
    }
    return {{"starttime", DayText(first, "00:00:00")},
            {"endtime", DayText(first + kTaskDays - 1, "23:59:59")},
            {"tasks", std::move(tracks)}};
}

int TaskReachedDays(const TaskTrack& track, const std::vector<int64_t>& centsByDay, int today) {
    int reached = 0;
    // Days need not be consecutive: for 99 cents, purchases of {120, 0, 99} with today 2 give two
    // reached days. Days missing from a short list count as not reached.
    for (int d = 0; d <= today && d < static_cast<int>(centsByDay.size()); ++d)
        if (centsByDay[static_cast<size_t>(d)] >= track.dayCents) ++reached;
    return reached;
}

std::string TaskGrantRef(int64_t weekStart, int track, int day) {
    return std::to_string(weekStart) + ":" + std::to_string(track) + ":" + std::to_string(day);
}

ojson TaskPurchaseProgress(const std::vector<int64_t>& centsByDay, int today, int64_t weekStart,
                           const std::set<std::string>& claimedRefs) {
    ojson out = ojson::array();
    const int64_t todayCents = today >= 0 && today < static_cast<int>(centsByDay.size())
                                   ? centsByDay[static_cast<size_t>(today)]
                                   : 0;
    for (size_t t = 0; t < TaskTracks().size(); ++t) {
        const TaskTrack& track = TaskTracks()[t];
        const int reached = TaskReachedDays(track, centsByDay, today);
        // The count of reached days is also the index of the next one to reach; the cap keeps a
        // finished track on its last day, index 6.
        const int current = std::min(reached, kTaskDays - 1);
        // Today's purchases count towards the current day until they reach it; a day reached
        // today leaves the next one to a later day.
        const bool todayReached = todayCents >= track.dayCents;
        // For a track of 499 cents, 300 today shows 3.00 and 600 today shows 0, while a finished
        // track shows the full 4.99.
        const int64_t paid = reached >= kTaskDays ? track.dayCents : todayReached ? 0 : todayCents;
        ojson days = ojson::array();
        for (int d = 0; d < kTaskDays; ++d) {
            const bool claimed = claimedRefs.count(TaskGrantRef(weekStart, static_cast<int>(t), d)) > 0;
            // Reached days fill from index 0, whichever calendar days earned them. The state is 0
            // for not reached, 1 for reached but unclaimed and 2 for claimed.
            days.push_back({{"idx", d}, {"st", d < reached ? (claimed ? 2 : 1) : 0}});
        }
        out.push_back({{"cnt_idx", current},
                       {"cnt_accu", static_cast<double>(paid) / 100},
                       {"cond_accu", static_cast<double>(track.dayCents) / 100},
                       {"day", std::move(days)}});
    }
    return out;
}

std::optional<std::pair<int, int>> ParseTaskIds(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the array
    // test below.
    const ojson list = ojson::parse(text, nullptr, false);
    if (!list.is_array() || list.size() != 1 || !list[0].is_object()) return std::nullopt;
    const ojson& item = list[0];
    if (!item.contains("class_idx") || !item.contains("day_idx")) return std::nullopt;
    const auto track = IntOf(item["class_idx"]);
    const auto day = IntOf(item["day_idx"]);
    if (!track || !day || *track < 0 || *track >= static_cast<int64_t>(TaskTracks().size()) || *day < 0 ||
        *day >= kTaskDays)
        return std::nullopt;
    return std::pair<int, int>{static_cast<int>(*track), static_cast<int>(*day)};
}

}  // namespace Devserver
