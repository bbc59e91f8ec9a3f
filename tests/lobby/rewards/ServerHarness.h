#pragma once
// The local game server for the reward tests, behind a plain interface: the server's own
// headers bring OpenSSL's global `UI`, which the screens' headers cannot sit beside.
#include <cstdint>
#include <memory>
#include <string>

namespace RewardsTest {

class ServerHarness {
  public:
    ServerHarness();
    ~ServerHarness();
    bool ok() const;
    std::uint16_t httpPort() const;
    // A guest login: uid and session key, empty on failure.
    bool Login(const std::string& deviceId, std::string* uid, std::string* skey);
    std::int64_t StoredChips(std::int64_t uid);
    // Moves the player's gathering start back, as if they had played that long.
    bool AgeOnlineBonus(std::int64_t uid, std::int64_t seconds);
    std::string ClientDir() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace RewardsTest
