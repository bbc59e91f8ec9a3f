/*
 * Runs a game server inside the test process and lets tests drive it from two sides. Logins, gift
 * codes and other forms go over HTTP and spins over a socket, as a client would send them, while
 * balances, achievements and profiles are read straight from the server's store. Each request
 * opens its own connection, so a session lives only in the cookies or keys the caller passes
 * along. Check ok() first: the other calls that reach the server use its pointer unchecked.
 */
#include "social/RoadServer.h"

#include <atomic>
#include <ctime>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"

namespace SocialTest {

struct RoadServer::Impl {
    std::atomic<std::int64_t> ahead{0};  // seconds the server's clock runs ahead of the system's
    DevserverTest::TempDir dir;
    // Declared last so that it is destroyed first, while the folder and the clock offset it uses
    // still exist.
    std::unique_ptr<Devserver::Server> server;
};

RoadServer::RoadServer() : impl_(std::make_unique<Impl>()) {
    // The clock callback keeps this raw pointer, which stays valid because Impl sits on the heap
    // and owns the server that calls it.
    Impl* impl = impl_.get();
    impl_->server = DevserverTest::StartServer(
        impl_->dir.File("players.db"), impl_->dir.File("static"),
        std::make_unique<Devserver::FixedSpinnerFactory>(
            std::vector<Devserver::ScriptedSpin>{Devserver::ScriptedSpin{kBetsPerLineWon}}),
        60000, [impl] { return static_cast<std::int64_t>(std::time(nullptr)) + impl->ahead.load(); });
}

// Defined here because unique_ptr can only delete Impl where the type is complete.
RoadServer::~RoadServer() = default;

bool RoadServer::ok() const {
    return impl_->server != nullptr;
}

std::uint16_t RoadServer::port() const {
    return impl_->server->httpPort();
}

std::string RoadServer::StaticDir() const {
    return impl_->dir.File("static");
}

std::optional<LoginReply> RoadServer::Login(const std::string& deviceId, const std::string& fbId) {
    auto client = DevserverTest::HttpClient(port());
    const std::string facebook = fbId.empty() ? "" : "&fbId=" + fbId + "&fbToken=t";
    auto res = client.Post("/api/user/login", "deviceId=" + deviceId + facebook + "&ver=3.1.9",
                           "application/x-www-form-urlencoded");
    // Only a missing response gives none; an HTTP error status still returns its body and cookies.
    if (!res) return std::nullopt;
    LoginReply reply{res->body, {}};
    for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it) {
        // Drops the attributes, then splits at the first '=': "a=b=c; Path=/" is stored as "a"
        // with "b=c". A repeated name keeps the last value.
        const std::string v = it->second.substr(0, it->second.find(';'));
        reply.cookies[v.substr(0, v.find('='))] = v.substr(v.find('=') + 1);
    }
    return reply;
}

std::int64_t RoadServer::Unclaimed(std::int64_t uid) {
    // -1 means the store gave no value, which keeps it apart from a balance of 0.
    return impl_->server->store().UnclaimedCredit(uid).value_or(-1);
}

std::int64_t RoadServer::Chips(std::int64_t uid) {
    return impl_->server->store().Chips(uid).value_or(-1);
}

std::optional<StoredAchievement> RoadServer::Stored(std::int64_t uid, std::int32_t id) {
    const auto all = impl_->server->store().Achievements(uid);
    if (!all) return std::nullopt;
    for (const auto& r : *all)
        if (r.achid == id) return StoredAchievement{r.star, r.status, r.value};
    return std::nullopt;
}

bool RoadServer::RedeemGiftCode(const std::string& cookie) {
    auto client = DevserverTest::HttpClient(port());
    auto res = client.Post("/api/giftcode", httplib::Headers{{"Cookie", cookie}},
                           std::string("code=") + Devserver::Rules::kDefaultGiftCode,
                           "application/x-www-form-urlencoded");
    return res && res->status == 200 && res->body.find("\"paid\":1") != std::string::npos;
}

std::optional<StoredProfile> RoadServer::Profile(std::int64_t uid) {
    const auto p = impl_->server->store().Find(uid);
    if (!p) return std::nullopt;
    return StoredProfile{p->nick, p->mail, p->gender, p->age, p->picId};
}

std::pair<int, std::string> RoadServer::Post(const std::string& path, const std::string& cookie,
                                             const std::string& form) {
    auto client = DevserverTest::HttpClient(port());
    auto res =
        client.Post(path, httplib::Headers{{"Cookie", cookie}}, form, "application/x-www-form-urlencoded");
    if (!res) return {0, {}};
    return {res->status, res->body};
}

void RoadServer::StartNextWeek() {
    const std::int64_t now = impl_->server->store().Now();
    // Day 0 of the epoch was a Thursday, so 7 * week - 3 falls on a Monday: from week 1 this gives
    // 2 * 7 - 3 = day 11.
    const std::int64_t monday = (Devserver::WeekOfDay(now / 86400) + 1) * 7 - 3;
    // Added to the offset, not assigned, since now already includes earlier jumps.
    impl_->ahead += monday * 86400 + 3600 - now;
}

std::optional<std::int64_t> RoadServer::Spin(const std::string& uid, const std::string& skey,
                                             const std::string& machine, int lines, int unit) {
    DevserverTest::SocketClient c(impl_->server->socketPort());
    if (!DevserverTest::SitDown(c, DevserverTest::Session{uid, skey}, machine)) return std::nullopt;
    const auto ack = DevserverTest::SpinOnce(c, lines, unit);
    // A refused spin counts as none too, so 0 always means a spin that won nothing.
    if (!ack || ack->result() != 0) return std::nullopt;
    return ack->totallinepayout() + ack->totalminigamepayout();
}

}  // namespace SocialTest
