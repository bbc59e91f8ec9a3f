/*
 * Parses a JSON literal into two shared views: the ordered document itself, and a map by id whose
 * comma-separated lists have become numbers. Both are built on first use and then stay unchanged
 * until the program ends. The map is filled from the document, so a lookup and the table handed
 * out agree. StarsOf works on an entry alone and touches neither.
 */
#include "devserver/AchievementTable.h"

#include <charconv>
#include <map>
#include <sstream>

namespace Devserver {
namespace {

using ojson = nlohmann::ordered_json;

// Ids run from 0 up to the number of entries less one: the board lists them in that range.
constexpr const char* kTable = R"json({
"ver": "1",
"play": {
 "0": {"slot": "", "name": "Spin Master", "desc": "Win # spins with a bonus alone", "cid": "5", "conds": "5,25,100", "coin": "2000,8000,30000", "free": "0,2,5"},
 "1": {"slot": "", "name": "Big Winner", "desc": "Land # big wins", "cid": "7", "conds": "3,15,50", "coin": "3000,12000,40000", "free": "1,3,6"},
 "2": {"slot": "", "name": "Mega Winner", "desc": "Land # mega wins", "cid": "8", "conds": "1,5,20", "coin": "5000,20000,80000", "free": "2,4,8"},
 "3": {"slot": "", "name": "Five of a Kind", "desc": "Line up five of a kind # times", "cid": "6", "conds": "3,15,50", "coin": "2500,10000,35000", "free": "0,2,5"},
 "4": {"slot": "", "name": "Jackpot Hunter", "desc": "Hit # jackpots", "cid": "9", "conds": "1,3,10", "coin": "10000,40000,150000", "free": "3,6,10"},
 "5": {"slot": "", "name": "Hot Streak", "desc": "Win # paid spins in a row", "cid": "23", "conds": "5,8,12", "coin": "3000,10000,50000", "free": "1,3,6"},
 "6": {"slot": "", "name": "High Roller", "desc": "Hold # coins", "cid": "3", "conds": "150000,500000,2000000", "coin": "5000,15000,50000", "free": "0,2,5"},
 "7": {"slot": "", "name": "Lucky Strike", "desc": "Win # coins in one spin", "cid": "4", "conds": "5000,50000,500000", "coin": "2000,10000,40000", "free": "0,2,5"}
},
"progress": {
 "8": {"slot": "", "name": "Rising Star", "desc": "Reach level #", "cid": "2", "conds": "5,15,30", "coin": "5000,20000,60000", "free": "1,3,6"},
 "9": {"slot": "", "name": "VIP Club", "desc": "Reach VIP level #", "cid": "21", "conds": "1,3,5", "coin": "5000,20000,80000", "free": "2,4,8"},
 "10": {"slot": "", "name": "Collector", "desc": "Collect the online bonus # times", "cid": "22", "conds": "3,15,60", "coin": "2000,8000,30000", "free": "0,2,5"},
 "11": {"slot": "", "name": "Good Company", "desc": "Invite # friends", "cid": "0", "conds": "1,10,50", "coin": "2000,10000,50000", "free": "1,2,5"}
},
"machines": {
 "12": {"slot": "s1", "name": "Lines of Gold", "desc": "Win # lines in one spin on the first machine", "cid": "10", "conds": "4,6,9", "coin": "2000,8000,30000", "free": "1,2,4"},
 "13": {"slot": "s3", "name": "Vegas Lines", "desc": "Win # lines in one spin on the third machine", "cid": "10", "conds": "4,6,9", "coin": "2000,8000,30000", "free": "1,2,4"},
 "14": {"slot": "", "name": "Sweet Tooth", "desc": "Play # candy star games", "cid": "14", "conds": "1,10,40", "coin": "3000,12000,40000", "free": "1,3,6"},
 "15": {"slot": "", "name": "Treasure Gifts", "desc": "Open # gift-box games", "cid": "18", "conds": "1,10,40", "coin": "3000,12000,40000", "free": "1,3,6"}
}
})json";

// Reads up to three comma-separated integers, so "5,25,100" gives {5, 25, 100}. Parts beyond the
// third are ignored; a place whose part is absent or does not start with a number stays 0.
std::array<int64_t, 3> Three(const std::string& text) {
    std::array<int64_t, 3> out{};
    std::istringstream in(text);
    std::string part;
    for (size_t i = 0; i < out.size() && std::getline(in, part, ','); ++i)
        std::from_chars(part.data(), part.data() + part.size(), out[i]);
    return out;
}

// Flattens the groups into one map. The group name is dropped, so an id must be unique across all
// groups: a repeated one would replace the earlier entry.
const std::map<int32_t, AchievementEntry>& Entries() {
    static const std::map<int32_t, AchievementEntry> entries = [] {
        std::map<int32_t, AchievementEntry> all;
        for (const auto& [group, items] : AchievementTable().items()) {
            // "ver" sits beside the groups but is a plain string, so it is passed over here.
            if (!items.is_object()) continue;
            for (const auto& [key, item] : items.items()) {
                AchievementEntry e;
                e.id = std::stoi(key);
                // The table is const, and operator[] on a const object requires the key to exist:
                // every entry needs "cid", "slot", "conds", "coin" and "free", each written as a
                // string, numbers included.
                e.kind = std::stoi(item["cid"].get<std::string>());
                e.slot = item["slot"].get<std::string>();
                e.thresholds = Three(item["conds"].get<std::string>());
                e.coins = Three(item["coin"].get<std::string>());
                e.free = Three(item["free"].get<std::string>());
                all[e.id] = e;
            }
        }
        return all;
    }();
    return entries;
}

}  // namespace

// The ordered JSON type keeps groups and entries in the order written above. Malformed text would
// make the parse throw at the first call.
const ojson& AchievementTable() {
    static const ojson table = ojson::parse(kTable);
    return table;
}

// Returns a copy of the entry, or nullopt for an id the table does not have, negative ones
// included.
std::optional<AchievementEntry> FindAchievement(int32_t id) {
    const auto& all = Entries();
    const auto it = all.find(id);
    if (it == all.end()) return std::nullopt;
    return it->second;
}

// Counts the thresholds at or below the value: with 5, 25 and 100, a value of 25 gives 2 stars and
// 4 gives none.
int StarsOf(const AchievementEntry& entry, int64_t value) {
    int stars = 0;
    for (int64_t t : entry.thresholds)
        if (value >= t) ++stars;
    return stars;
}

}  // namespace Devserver
