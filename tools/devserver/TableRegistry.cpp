/*
 * Seats players at tables grouped by machine and hands back copies of who sits there. Each public
 * method holds the one mutex while it touches the tables, so a look-up and the change after it
 * count as one step. Join opens tables on demand and Leave erases a table once nobody is left, so
 * a table id held by a caller can stop matching; the other methods then return an empty result or
 * change nothing.
 */
#include "devserver/TableRegistry.h"

#include "devserver/GameRules.h"

namespace Devserver {

// The caller must hold mutex_. Seats count from 0, so an exceptSeat of -1 leaves nobody out.
std::vector<SeatedPlayer> TableRegistry::SeatedLocked(const Table& table, int exceptSeat) const {
    std::vector<SeatedPlayer> out;
    for (const auto& s : table.seats)
        if (s && s->seat != exceptSeat) out.push_back(*s);
    return out;
}

JoinedTable TableRegistry::Join(const std::string& machine, SeatedPlayer player) {
    std::lock_guard lock(mutex_);
    std::string tableId;
    int seat = -1;
    for (auto& [id, table] : tables_) {
        if (table.machine != machine) continue;
        for (int i = 0; i < Rules::kSeatsPerTable; ++i) {
            if (!table.seats[static_cast<size_t>(i)]) {
                tableId = id;
                seat = i;
                break;
            }
        }
        // The break above leaves only the seat loop; without this one a later table could
        // overwrite the seat found.
        if (seat >= 0) break;
    }
    if (seat < 0) {
        // Numbers only rise, even after a table is erased, so an old id does not come to name a
        // new table: "m" gives "m-1", then "m-2".
        tableId = machine + "-" + std::to_string(++nextTableNumber_[machine]);
        tables_[tableId] = Table{machine, std::vector<std::optional<SeatedPlayer>>(Rules::kSeatsPerTable)};
        seat = 0;
    }
    Table& table = tables_[tableId];
    player.seat = seat;
    table.seats[static_cast<size_t>(seat)] = std::move(player);
    return JoinedTable{tableId, seat, SeatedLocked(table, -1)};
}

std::vector<SeatedPlayer> TableRegistry::Leave(const std::string& tableId, int seat) {
    std::lock_guard lock(mutex_);
    const auto it = tables_.find(tableId);
    if (it == tables_.end() || seat < 0 || seat >= Rules::kSeatsPerTable) return {};
    it->second.seats[static_cast<size_t>(seat)].reset();
    auto rest = SeatedLocked(it->second, -1);
    if (rest.empty()) tables_.erase(it);
    return rest;
}

std::vector<SeatedPlayer> TableRegistry::Others(const std::string& tableId, int seat) {
    std::lock_guard lock(mutex_);
    const auto it = tables_.find(tableId);
    if (it == tables_.end()) return {};
    return SeatedLocked(it->second, seat);
}

void TableRegistry::SetChips(const std::string& tableId, int seat, int64_t chips) {
    std::lock_guard lock(mutex_);
    const auto it = tables_.find(tableId);
    if (it == tables_.end() || seat < 0 || seat >= Rules::kSeatsPerTable) return;
    if (auto& s = it->second.seats[static_cast<size_t>(seat)]) s->chips = chips;
}

std::vector<std::shared_ptr<Peer>> TableRegistry::SetChipsAndOtherPeers(const std::string& tableId, int seat,
                                                                        int64_t chips) {
    std::vector<std::shared_ptr<Peer>> peers;
    std::lock_guard lock(mutex_);
    const auto it = tables_.find(tableId);
    if (it == tables_.end() || seat < 0 || seat >= Rules::kSeatsPerTable) return peers;
    for (auto& s : it->second.seats) {
        if (!s) continue;
        if (s->seat == seat) {
            s->chips = chips;
        } else if (auto peer = s->peer.lock()) {
            peers.push_back(std::move(peer));
        }
    }
    return peers;
}

}  // namespace Devserver
