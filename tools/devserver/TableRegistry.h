#pragma once
// The machine tables: up to six seats per table, one set of tables per machine. A player entering
// a machine takes the first free seat of the first table with one, or opens a new table.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Peer.h"

namespace Devserver {

struct SeatedPlayer {
    int seat = 0;
    std::string userId;
    std::string nickname;
    int64_t chips = 0;
    int64_t exp = 0;
    int vipPoints = 0;
    int picId = 0;
    std::weak_ptr<Peer> peer;
};

struct JoinedTable {
    std::string tableId;
    int seat = 0;
    std::vector<SeatedPlayer> players;  // everyone seated, the joining player included
};

class TableRegistry {
  public:
    JoinedTable Join(const std::string& machine, SeatedPlayer player);
    // Frees the seat; returns the players still at the table.
    std::vector<SeatedPlayer> Leave(const std::string& tableId, int seat);
    // The other players at the table.
    std::vector<SeatedPlayer> Others(const std::string& tableId, int seat);
    void SetChips(const std::string& tableId, int seat, int64_t chips);
    // A spin's end at a seat in one look-up: stores the seat's chips and returns the connections of
    // the other players still connected, for the spin's notice.
    std::vector<std::shared_ptr<Peer>> SetChipsAndOtherPeers(const std::string& tableId, int seat,
                                                             int64_t chips);

  private:
    struct Table {
        std::string machine;
        std::vector<std::optional<SeatedPlayer>> seats;
    };
    std::vector<SeatedPlayer> SeatedLocked(const Table& table, int exceptSeat) const;

    std::mutex mutex_;
    std::map<std::string, Table> tables_;
    std::map<std::string, int> nextTableNumber_;
};

}  // namespace Devserver
