#pragma once
// The achievement table the server hands out on "/api/achievement" and pays claims from: every
// achievement's kind, its three star thresholds and the coins and free spins of each star.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Devserver {

struct AchievementEntry {
    int32_t id = 0;
    int32_t kind = 0;  // what the client counts ("cid")
    std::string slot;  // the machine of the per-machine kind
    std::array<int64_t, 3> thresholds{};
    std::array<int64_t, 3> coins{};
    std::array<int64_t, 3> free{};
};

// The table as the client stores it: {"ver": ..., group: {id: entry}}.
const nlohmann::ordered_json& AchievementTable();
std::optional<AchievementEntry> FindAchievement(int32_t id);
// Stars a progress value reaches (0 to 3).
int StarsOf(const AchievementEntry& entry, int64_t value);

}  // namespace Devserver
