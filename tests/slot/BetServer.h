#pragma once
// The local game server in the test's process, kept apart from the client's headers (its HTTP
// library brings a type named like the toolkit's namespace). Its machines win a fixed 3 bets per
// line on the first line of every spin, and it keeps the bet each spin was settled at.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/result/Bet.h"

namespace BetRoad {

inline constexpr std::int64_t kLineMultipleWon = 3;

struct Guest {
    std::string uid;
    std::string skey;
};

class BetServer {
  public:
    BetServer();
    ~BetServer();
    bool ok() const;
    std::uint16_t socketPort() const;
    std::optional<Guest> Login(const std::string& deviceId);
    // The balance the server stored for the player; -1 when it cannot be read.
    std::int64_t Chips(const std::string& uid);
    // The bets the server's machines settled, in order.
    std::vector<Zeph::Data::Bet> Settled() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace BetRoad
