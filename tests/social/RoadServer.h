#pragma once
// The local game server in the test's process, kept apart from the client's headers (its HTTP
// library brings a type named like the toolkit's namespace).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

struct StoredProfile {
    std::string nick, mail, gender;
    int age = 0;
    int picId = 0;
};

class RoadServer {
  public:
    RoadServer();
    ~RoadServer();
    bool ok() const;
    std::uint16_t port() const;
    // The folder of the server's downloads (face/ holds the pictures it hands out).
    std::string StaticDir() const;
    // A guest login, or with a Facebook id that of the account bound to it.
    std::optional<LoginReply> Login(const std::string& deviceId, const std::string& fbId = "");
    std::int64_t Unclaimed(std::int64_t uid);
    std::int64_t Chips(std::int64_t uid);
    std::optional<StoredAchievement> Stored(std::int64_t uid, std::int32_t id);
    bool RedeemGiftCode(const std::string& cookie);
    std::optional<StoredProfile> Profile(std::int64_t uid);
    // One spin of the player on `machine` over the socket, as the machine screen sends it: the
    // chips it won, or none when no reply came. Every spin of this server wins 90 bets per line,
    // a big win.
    std::optional<std::int64_t> Spin(const std::string& uid, const std::string& skey,
                                     const std::string& machine, int lines, int unit);
    static constexpr std::int64_t kBetsPerLineWon = 90;
    // Moves the server's clock on to the first hour of next week (Monday, UTC), so that what was
    // won before is last week's.
    void StartNextWeek();
    // A form posted with the session cookie: the status and the body.
    std::pair<int, std::string> Post(const std::string& path, const std::string& cookie,
                                     const std::string& form);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace SocialTest
