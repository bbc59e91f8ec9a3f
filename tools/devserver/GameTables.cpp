/*
 * Builds the JSON tables sent to clients and answers the server's own questions about levels,
 * prizes, packs and VIP from the same data. The constant arrays and the shop table are the shared
 * source, so what a client is shown and what the server computes change together. Lobby data goes
 * from Machines through LobbyMachines, which fills in each machine's terms, to LobbyTable.
 * Experience, VIP points and day numbers are turned into levels and months by pure functions;
 * nothing here keeps changing state.
 */
#include "devserver/GameTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "devserver/GameRules.h"
#include "devserver/Spinner.h"

namespace Devserver {
namespace {

// Prefix + number, built in place (g++ 12 warns falsely on "literal" + std::to_string at -O3).
std::string Numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

using ojson = nlohmann::ordered_json;

constexpr int kMaxLevel = kMaxPlayerLevel;
// The experience total at which a player leaves `level`: 1000 for level 1, 3000 for level 2, 15000
// for level 5. LevelOfExp and StartExpOfLevel both build on it, so a change moves every player's
// level.
int64_t LevelThreshold(int level) {
    return int64_t{500} * level * (level + 1);
}

// Online-bonus caps by VIP level 0 to 5.
constexpr int64_t kIdleCaps[] = {20000, 40000, 80000, 150000, 300000, 600000};

// `exp` is the points needed for the level, `mul` the extra share of a pack's base chips and
// `evpr` the monthly percent. `dfs` and `fcb` are only passed on in VipTable.
struct VipRow {
    int level;
    int exp;
    double mul;
    int dfs;
    int fcb;
    int evpr;
};
// Rows must stay in rising order of points, because VipLevelOf keeps the last row reached.
constexpr VipRow kVipRows[] = {{0, 0, 0.0, 0, 1, 0},     {1, 500, 0.1, 1, 2, 1},   {2, 2000, 0.2, 2, 3, 2},
                               {3, 10000, 0.3, 3, 4, 3}, {4, 50000, 0.4, 4, 5, 4}, {5, 200000, 0.5, 5, 6, 5}};

}  // namespace

const std::vector<MachineInfo>& Machines() {
    // Lobby order and download versions; unlock levels and bets come from the machine files.
    static const std::vector<MachineInfo> machines = {{"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"},
                                                      {"s6"}, {"s7"}, {"s8"}, {"s9"}, {"s10"}};
    return machines;
}

// The pointer leads into the static list, so it stays valid, but its unlock level and bet are the
// defaults and not the machine's own.
const MachineInfo* FindMachine(const std::string& id) {
    for (const auto& m : Machines())
        if (m.id == id) return &m;
    return nullptr;
}

std::optional<std::vector<MachineInfo>> LobbyMachines(SpinnerFactory& spinners, std::string* error) {
    std::vector<MachineInfo> out;
    // Taken by value, so the shared list keeps its defaults while the copy gets the terms. One bad
    // machine fails the whole lobby, and *error is written only then.
    for (MachineInfo m : Machines()) {
        const auto terms = spinners.Terms(m.id);
        if (!terms) {
            *error = "machine " + m.id + " cannot be loaded";
            return std::nullopt;
        }
        // The smallest total bet must fit a 32-bit int. The product is formed in 64 bits so that
        // it cannot overflow before the comparison: 30000000 a line on 100 lines is 3000000000 and
        // is refused.
        if (terms->limits.maxLines < 1 || terms->minBetPerLine < 1 ||
            terms->minBetPerLine > terms->limits.maxBetPerLine ||
            int64_t{terms->minBetPerLine} * terms->limits.maxLines > INT32_MAX) {
            *error = "machine " + m.id + " cannot be played: bets per line " +
                     std::to_string(terms->minBetPerLine) + " to " +
                     std::to_string(terms->limits.maxBetPerLine) + " on " +
                     std::to_string(terms->limits.maxLines) + " lines";
            return std::nullopt;
        }
        m.unlockLevel = terms->unlockLevel;
        m.minBet = terms->minBetPerLine;
        out.push_back(std::move(m));
    }
    return out;
}

ojson LobbyTable(const std::vector<MachineInfo>& machines) {
    // The order of this array is the order of the tiles; the first two entries are not machines
    // and carry only an id.
    ojson layout = ojson::array();
    layout.push_back({{"id", "FB_CONNECT"}});
    layout.push_back({{"id", "FREE_CHIPS"}});
    for (const auto& m : machines) {
        layout.push_back({{"id", m.id},
                          {"scene_version", m.sceneVersion},
                          {"data_version", m.dataVersion},
                          {"level", m.unlockLevel},
                          {"minBet", m.minBet},
                          {"flag", 0},
                          {"jackpotPool", 0}});
    }
    ojson data;
    data["free_chip_conf"] = {{"interval_min", Rules::kFreeChipsIntervalMin},
                              {"amount", Rules::kFreeChipsAmount}};
    data["social_connect_conf"] = {{"reward", Rules::kSocialConnectReward}};
    data["layout"] = std::move(layout);
    data["shieldInfo"] = {{"rookie", false}, {"customer", false}, {"multiAmount", 0}, {"shieldMinute", 0}};
    data["game_config"] = ojson::object();
    data["gifts_config"] = ojson::array();
    return data;
}

int64_t StartExpOfLevel(int level) {
    // The inverse of LevelOfExp: level 2 starts at the threshold of level 1, which is 1000. Levels
    // above 60 are treated as 60, starting at 1770000.
    return level <= 1 ? 0 : LevelThreshold(std::min(level, kMaxLevel) - 1);
}

ojson LevelTable() {
    // Columns: level, experience threshold, level-up chips, newly offered bet per line (or 0),
    // newly offered auto-spin count (or 0), unused, highest bet per line, highest auto-spin count.
    // The bets and auto-spin counts, with the level that offers each, are the machines' own lists
    // (every machine file has the same): a level-up never announces a bet no machine takes.
    static const int kBetSteps[][2] = {{1, 1},   {2, 1},    {5, 3},    {10, 5},   {20, 10},
                                       {50, 15}, {100, 20}, {200, 30}, {500, 40}, {1000, 50}};
    static const int kAutoSteps[][2] = {{10, 1}, {25, 5}, {50, 10}, {100, 20}, {500, 30}};
    // Each step is {value, level that offers it}; the result is the largest value offered up to
    // `level`, or 0 if none is. For bets, level 4 gives 5 and level 5 gives 10.
    const auto highest = [](const auto& steps, int level) {
        int64_t best = 0;
        for (const auto& step : steps)
            if (level >= step[1]) best = std::max<int64_t>(best, step[0]);
        return best;
    };
    ojson rows = ojson::array();
    int64_t lastBet = 0;
    int64_t lastAuto = 0;
    // A bet or auto-spin count is announced only on the level where the highest value changes.
    // Level 5 yields 5, 15000, 5000, 10, 25, 0, 10, 25, since both values rise there; level 6 has
    // 0 in both announcement columns.
    for (int level = 1; level <= kMaxLevel; ++level) {
        const int64_t threshold = LevelThreshold(level);
        const int64_t bonus = LevelUpBonus(level);
        const int64_t maxBet = highest(kBetSteps, level);
        const int64_t maxAuto = highest(kAutoSteps, level);
        // The first level offers what a new player starts with; nothing is announced for it.
        rows.push_back({level, threshold, bonus, level > 1 && maxBet != lastBet ? maxBet : 0,
                        level > 1 && maxAuto != lastAuto ? maxAuto : 0, 0, maxBet, maxAuto});
        lastBet = maxBet;
        lastAuto = maxAuto;
    }
    return {{"ver", "dev2"}, {"slot", std::move(rows)}};
}

ojson OnlineBonusTable() {
    ojson cfg = ojson::object();
    // The loop bound must match kIdleCaps, which has one entry for each level from 0 to 5. The 12
    // hours are written out here and again as Rules::kIdleBonusMaxSeconds, so change both
    // together.
    for (int level = 0; level <= 5; ++level)
        cfg[std::to_string(level)] = {{"vipLevel", level}, {"maxHour", 12}, {"maxBonus", kIdleCaps[level]}};
    return {{"ver", "dev1"}, {"stg", {20, 40, 60, 80, 100}}, {"cfg", std::move(cfg)}};
}

// The wheel's table: the VIP percent of each level and the extra-bonus options (percent, cost).
constexpr int kWheelVipPercentPerLevel = 10;
constexpr int kWheelOptions[][2] = {{0, 0},       {20, 5000},   {50, 10000},
                                    {100, 20000}, {200, 40000}, {300, 60000}};
// What a turn costs before its option, and the prizes of the wheel's 18 sectors in the order the
// client's wheel shows them (sector n spans 20n to 20n + 20 degrees of its stop angle).
constexpr int64_t kWheelTurnBaseCost = 500;
constexpr int64_t kWheelSectorPrizes[] = {750,  370, 500, 1000, 250,  750, 5000, 750,  250,
                                          7500, 500, 370, 2500, 1250, 370, 500,  4000, 250};

ojson WheelTable() {
    ojson vip = ojson::object();
    for (int level = 1; level <= 5; ++level)
        vip[Numbered("v", level)] = {{"level", level}, {"addBonus", level * kWheelVipPercentPerLevel}};
    // An option is known by its position in this array, the index that WheelTurnCost and
    // WheelWinOf take, so reordering the rows changes what a client's choice means.
    ojson spin = ojson::array();
    for (const auto& s : kWheelOptions)
        spin.push_back({{"addBonus", s[0]}, {"addCost", s[1]}});
    return {{"ver", "dev1"}, {"vip_items", std::move(vip)}, {"spin_items", std::move(spin)}};
}

// The base cost is due even for option 0, which costs 500; option 2 costs 500 + 10000 = 10500.
std::optional<int64_t> WheelTurnCost(int option) {
    if (option < 0 || option >= static_cast<int>(std::size(kWheelOptions))) return std::nullopt;
    return kWheelTurnBaseCost + kWheelOptions[option][1];
}

WheelWin WheelWinOf(int sector, int option, int vipLevel) {
    WheelWin win;
    const int count = static_cast<int>(std::size(kWheelSectorPrizes));
    // An unknown sector or option gives a win of all zeros, not an error.
    if (sector < 0 || sector >= count || option < 0 || option >= static_cast<int>(std::size(kWheelOptions)))
        return win;
    win.sector = sector;
    win.prize = kWheelSectorPrizes[sector];
    // Multiplying first keeps the fraction of the percent: a prize of 250 with option 2 gives 250
    // * 50 / 100 = 125, while 50 / 100 alone would be 0.
    win.addBonus = win.prize * kWheelOptions[option][0] / 100;
    // The VIP percent counts in whole hundreds (150 counts as 1 prize), as the wheel shows it.
    const int level = std::clamp(vipLevel, 0, 5);
    // The parentheses make the division come first: level 5 gives 50 / 100 = 0, so a percent below
    // 100 adds nothing.
    win.vipBonus = level > 0 ? win.prize * (level * kWheelVipPercentPerLevel / 100) : 0;
    win.bonus = win.prize + win.addBonus + win.vipBonus;
    return win;
}

ojson VipTable() {
    ojson rows = ojson::object();
    for (const auto& r : kVipRows)
        rows[Numbered("vip", r.level)] = {{"level", r.level}, {"exp", r.exp}, {"mul", r.mul},
                                          {"dfs", r.dfs},     {"fcb", r.fcb}, {"evpr", r.evpr}};
    return {{"ver", "dev1"}, {"levels", std::move(rows)}};
}

// Both the table and Daily7Prize read this array, and its length sets the highest streak that
// pays.
constexpr int kDaily7Prizes[] = {20000, 40000, 60000, 80000, 100000, 150000, 200000};

ojson Daily7Table() {
    const auto& kDays = kDaily7Prizes;
    ojson days = ojson::array();
    for (const int c : kDays)
        days.push_back({{"c", c}});
    return days;
}

ojson ShopTable() {
    // Chips come from `base` and `add`, cents from `cost`; `free` and `price` are finished texts
    // that nothing computes, so they must be edited along with the numbers.
    struct Pack {
        int base;
        int add;
        const char* free;
        const char* price;
        double cost;
        int point;
    };
    static const Pack kPacks[] = {{20000, 0, "0%", "$0.99", 0.99, 1},
                                  {110000, 10000, "10%", "$4.99", 4.99, 5},
                                  {240000, 36000, "15%", "$9.99", 9.99, 10},
                                  {500000, 100000, "20%", "$19.99", 19.99, 20},
                                  {1300000, 325000, "25%", "$49.99", 49.99, 50},
                                  {2800000, 840000, "30%", "$99.99", 99.99, 100},
                                  {6000000, 2100000, "35%", "$199.99", 199.99, 200},
                                  {16000000, 6400000, "40%", "$499.99", 499.99, 500},
                                  {35000000, 15750000, "45%", "$999.99", 999.99, 1000}};
    ojson skus = ojson::array();
    int index = 0;
    for (const auto& p : kPacks) {
        // The id comes from the pack's position, so a pack inserted in the middle would shift the
        // ids after it, and an old id would then credit another pack. New packs belong at the end.
        skus.push_back({{"id", Numbered("coin", index++)},
                        {"baseChip", p.base},
                        {"addChip", p.add},
                        {"status", 1},
                        {"freePercent", p.free},
                        {"price", p.price},
                        {"fbObjId", ""},
                        {"cost", p.cost},
                        {"point", p.point}});
    }
    return {{"skus", std::move(skus)}, {"promos", ojson::object()}, {"prompt", ""}};
}

ojson Refresh(const ojson& table, const std::string& clientVersion) {
    // A table without a string "ver", such as the array of Daily7Table, is always returned whole.
    // When a table's contents change its "ver" must change too, or clients holding the old version
    // keep their old data.
    const auto ver = table.find("ver");
    if (ver != table.end() && ver->is_string() && ver->get<std::string>() == clientVersion)
        return ojson::object();
    return table;
}

int LevelOfExp(int64_t exp) {
    // Reaching a threshold exactly counts: 999 is level 1, 1000 is level 2. Negative totals stay
    // at level 1, and the loop stops at kMaxLevel however large the total.
    int level = 1;
    while (level < kMaxLevel && exp >= LevelThreshold(level))
        ++level;
    return level;
}

int64_t LevelUpBonus(int level) {
    return level < 1 || level > kMaxLevel ? 0 : int64_t{1000} * level;
}

int64_t Daily7Prize(int streak) {
    if (streak < 1 || streak > static_cast<int>(std::size(kDaily7Prizes))) return 0;
    // Streaks count from 1 and the array from 0, so day 7 reads the last entry, 200000.
    return kDaily7Prizes[streak - 1];
}

int64_t PackChips(const std::string& skuId) {
    // The named copy keeps the JSON alive during the loop; a range over a member of a temporary
    // could dangle. For "coin2" the result is 240000 + 36000 = 276000.
    const ojson shop = ShopTable();
    for (const auto& sku : shop["skus"])
        if (sku["id"] == skuId) return sku["baseChip"].get<int64_t>() + sku["addChip"].get<int64_t>();
    return 0;
}

int PackVipPoints(const std::string& skuId) {
    const ojson shop = ShopTable();
    for (const auto& sku : shop["skus"])
        if (sku["id"] == skuId) return sku["point"].get<int>();
    return 0;
}

int64_t PackCents(const std::string& skuId) {
    const ojson shop = ShopTable();
    // Rounded because prices are not exact in binary: 19.99 * 100 comes out just below 1999, and a
    // plain cast would give 1998.
    for (const auto& sku : shop["skus"])
        if (sku["id"] == skuId) return std::llround(sku["cost"].get<double>() * 100);
    return 0;
}

int64_t PackChipsWithVipExtra(const std::string& skuId, int vipPoints) {
    const ojson shop = ShopTable();
    // The argument is points, not a level, and is converted here.
    const int level = VipLevelOf(vipPoints);
    double mul = 0;
    for (const auto& r : kVipRows)
        if (r.level == level) mul = r.mul;
    for (const auto& sku : shop["skus"]) {
        if (sku["id"] != skuId) continue;
        const int64_t base = sku["baseChip"].get<int64_t>();
        // The VIP share applies to the base chips only, and a fraction of a chip is dropped.
        // "coin2" at 2000 points (level 2, 0.2) gives 240000 + 36000 + 48000 = 324000.
        return base + sku["addChip"].get<int64_t>() + static_cast<int64_t>(static_cast<double>(base) * mul);
    }
    return 0;
}

int MonthlyVipPercent(int vipPoints) {
    // Takes points as well: 1999 points are level 1 and give 1 percent, 2000 give 2.
    const int level = VipLevelOf(vipPoints);
    for (const auto& r : kVipRows)
        if (r.level == level) return r.evpr;
    return 0;
}

// Civil dates from day numbers (the proleptic Gregorian calendar).
int64_t MonthOfDay(int64_t day) {
    // Years are counted from 1 March, which puts the leap day at the end and keeps the month
    // lengths regular. Day 0 becomes 719468: era 4, day 135080 of the era, year 369 of it, day 306
    // of that year, which is 1 January 1970, so the result is 23640.
    const int64_t z = day + 719468;
    // Division in C++ rounds toward zero; the shift makes it round down for negative z, so `doe`
    // stays within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days, so that dividing by 365 gives the right year of the
    // era even on its last day.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // From March on, five months in a row have 31 + 30 + 31 + 30 + 31 = 153 days; `mp` is 0 for
    // March and 11 for February.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a March-based year, so they belong to the next civil year.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return year * 12 + month - 1;
}

int64_t FirstDayOfMonth(int64_t monthNumber) {
    // The inverse of MonthOfDay, for month numbers from 0 up, since the remainder of a negative
    // number would not be a month.
    int64_t year = monthNumber / 12;
    const int64_t month = monthNumber % 12 + 1;
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    // Days from 1 March to the first of the month. For 23641, February 1970, this is (153 * 11 +
    // 2) / 5 = 337 in the year begun in March 1969, and the result is day 31.
    const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int VipLevelOf(int vipPoints) {
    int level = 0;
    // No early exit: the last row whose points are reached wins. Negative points leave level 0.
    for (const auto& r : kVipRows)
        if (vipPoints >= r.exp) level = r.level;
    return level;
}

int64_t IdleBonusCap(int vipLevel) {
    // Takes a level, not points; the clamp keeps the index inside the array.
    return kIdleCaps[std::clamp(vipLevel, 0, 5)];
}

}  // namespace Devserver
