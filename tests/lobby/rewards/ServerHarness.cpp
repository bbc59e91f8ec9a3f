/*
 * Starts a local server on a database in a temporary directory and lets tests log in, read a
 * balance and shift a stored time. Login goes to the server's HTTP port and StoredChips reads
 * through the server's own store, while AgeOnlineBonus opens the same database file itself. Call
 * ok() first, since the other server calls dereference the pointer unchecked.
 */
#include "lobby/rewards/ServerHarness.h"

#include <filesystem>

#include "devserver/PlayerStore.h"
#include "devserver/Sqlite.h"
#include "devserver/TestServer.h"

namespace RewardsTest {

// Members are destroyed in reverse order, so the server goes before the directory that holds its
// files.
struct ServerHarness::Impl {
    DevserverTest::TempDir dir;
    std::unique_ptr<Devserver::Server> server;
};

ServerHarness::ServerHarness() : impl_(std::make_unique<Impl>()) {
    impl_->server = DevserverTest::StartServer(impl_->dir.File("players.db"), impl_->dir.File("static"));
    std::filesystem::create_directories(impl_->dir.File("client"));
}

ServerHarness::~ServerHarness() {
    if (impl_->server) impl_->server->Stop();
}

bool ServerHarness::ok() const {
    return impl_->server != nullptr;
}
std::uint16_t ServerHarness::httpPort() const {
    return impl_->server->httpPort();
}
std::string ServerHarness::ClientDir() const {
    return impl_->dir.File("client");
}

bool ServerHarness::Login(const std::string& deviceId, std::string* uid, std::string* skey) {
    const auto me = DevserverTest::Login(impl_->server->httpPort(), deviceId);
    if (!me) return false;
    *uid = me->uid;
    *skey = me->skey;
    return true;
}

// An unknown uid gives -1, which stays distinct from an empty balance of 0.
std::int64_t ServerHarness::StoredChips(std::int64_t uid) {
    const auto player = impl_->server->store().Find(uid);
    return player ? player->chips : -1;
}

bool ServerHarness::AgeOnlineBonus(std::int64_t uid, std::int64_t seconds) {
    Devserver::SqliteDb db(impl_->dir.File("players.db"));
    Devserver::SqliteStatement u(db, "UPDATE players SET idle_since = idle_since - ?2 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, seconds);
    return u.Run();
}

}  // namespace RewardsTest
