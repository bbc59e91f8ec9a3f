#pragma once
// The configuration tables the server hands out: lobby, level, online bonus, wheel, seven-day
// bonus, VIP, shop. Each refreshable table carries a "ver"; a client that already holds that
// version gets "{}" (unchanged).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Devserver {

class SpinnerFactory;

struct MachineInfo {
    std::string id;       // "s1" .. "s10"
    int unlockLevel = 1;  // from the machine's own file (LobbyMachines)
    int minBet = 1;       // bet per line, from the machine's own file
    int sceneVersion = 1;
    int dataVersion = 1;
};

// The ten machines of the lobby, in lobby order.
const std::vector<MachineInfo>& Machines();
const MachineInfo* FindMachine(const std::string& id);

// The lobby's machines with the unlock level and smallest bet per line of each machine's own
// file. nullopt (with *error) when a machine cannot be loaded or its tile could not be played.
std::optional<std::vector<MachineInfo>> LobbyMachines(SpinnerFactory& spinners, std::string* error);

// The highest level of the level table, and the experience a player of `level` starts with.
inline constexpr int kMaxPlayerLevel = 60;
int64_t StartExpOfLevel(int level);

// "data" of "/api/lobby".
nlohmann::ordered_json LobbyTable(const std::vector<MachineInfo>& machines);
// "data" members of the refreshable tables.
nlohmann::ordered_json LevelTable();
nlohmann::ordered_json OnlineBonusTable();
nlohmann::ordered_json WheelTable();
// A lobby wheel turn: what the option costs (nullopt for no such option), and what a sector pays
// with the option's extra bonus and the VIP bonus of the level.
inline constexpr int kWheelSectors = 18;
std::optional<int64_t> WheelTurnCost(int option);
struct WheelWin {
    int sector = 0;
    int64_t prize = 0;
    int64_t addBonus = 0;
    int64_t vipBonus = 0;
    int64_t bonus = 0;  // all three
};
WheelWin WheelWinOf(int sector, int option, int vipLevel);
nlohmann::ordered_json VipTable();
nlohmann::ordered_json Daily7Table();
nlohmann::ordered_json ShopTable();

// The table itself, or {} when the client's version equals the table's "ver".
nlohmann::ordered_json Refresh(const nlohmann::ordered_json& table, const std::string& clientVersion);

// The level of an experience total (1 to kMaxPlayerLevel), and the chips the level-up screen
// credits on reaching `level` (the level table's column; 0 outside the table).
int LevelOfExp(int64_t exp);
int64_t LevelUpBonus(int level);
// The seven-day prize of a login streak (1 to 7; 0 outside).
int64_t Daily7Prize(int streak);
// Chips of a shop pack by its id ("coin0" ..); 0 for none.
int64_t PackChips(const std::string& skuId);
// The VIP points a pack gives ("point"); 0 for none.
int PackVipPoints(const std::string& skuId);
// The price of a pack in cents ("cost"); 0 for none.
int64_t PackCents(const std::string& skuId);
// What the client credits for a pack bought at a VIP level: the pack and the level's VIP extra
// (the "mul" share of the pack's base chips).
int64_t PackChipsWithVipExtra(const std::string& skuId, int vipPoints);

// The monthly VIP bonus percent ("evpr") of a VIP level.
int MonthlyVipPercent(int vipPoints);
// Calendar months of UTC day numbers (days since 1970-01-01): year x 12 + month - 1, and the
// first day of a month so numbered.
int64_t MonthOfDay(int64_t day);
int64_t FirstDayOfMonth(int64_t month);
// Calendar weeks, Monday to Sunday, of UTC day numbers: week 0 begins on Monday 1969-12-29.
inline int64_t WeekOfDay(int64_t day) {
    return (day + 3) >= 0 ? (day + 3) / 7 : (day + 3 - 6) / 7;
}

// VIP level reached with the given points (0 when none).
int VipLevelOf(int vipPoints);
// Online-bonus cap and speed for a VIP level.
int64_t IdleBonusCap(int vipLevel);

}  // namespace Devserver
