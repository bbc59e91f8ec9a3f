#pragma once
// The local game server in the test's process, kept apart from the client's headers (its HTTP
// library brings a type named like the toolkit's namespace).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace SocialTest {

struct LoginReply {
    std::string body;
    std::map<std::string, std::string> cookies;
};
struct StoredAchievement {
    std::int32_t star = 0;
    std::int32_t status = 0;
    std::int64_t value = 0;
};

class RoadServer {
  public:
    RoadServer();
    ~RoadServer();
    bool ok() const;
    std::uint16_t port() const;
    std::optional<LoginReply> Login(const std::string& deviceId);
    std::int64_t Unclaimed(std::int64_t uid);
    std::int64_t Chips(std::int64_t uid);
    std::optional<StoredAchievement> Stored(std::int64_t uid, std::int32_t id);
    bool RedeemGiftCode(const std::string& cookie);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace SocialTest
