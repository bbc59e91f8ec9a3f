// Many clients spinning at once on loopback: every stored balance is exactly its start plus the
// results of its own spins, as the replies stated them.
#include <gtest/gtest.h>

#include <thread>

#include "devserver/EngineSpinner.h"
#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {
namespace {

namespace ps = Zeph::Protocol::slot;

constexpr int kClients = 64;
constexpr int kSpinsEach = 40;

struct ClientTally {
    int64_t expected = Rules::kStartChips;  // the balance the replies add up to
    int spins = 0;
    std::string failure;  // empty when every reply agreed with the running balance
};

void Play(uint16_t port, const DevserverTest::Session& me, const char* machine, ClientTally& tally) {
    DevserverTest::SocketClient c(port);
    if (!DevserverTest::SitDown(c, me, machine, 30000)) {
        tally.failure = "no seat";
        return;
    }
    ps::SlotSpinReq req;
    req.set_betlines(20);
    req.set_betunit(5);
    for (int i = 0; i < kSpinsEach; ++i) {
        c.Send(ps::MSGID_SPIN_REQ, &req);
        const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 30000);
        if (!ack || ack->result() != 0) {
            tally.failure = "spin " + std::to_string(i) + " failed";
            return;
        }
        if (ack->playercoins() != tally.expected) {
            tally.failure = "spin " + std::to_string(i) + " started from " +
                            std::to_string(ack->playercoins()) + ", not " + std::to_string(tally.expected);
            return;
        }
        tally.expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
        ++tally.spins;
    }
}

TEST(ConcurrentSpins, EveryStoredBalanceIsItsStartPlusItsOwnSpinResults) {
    DevserverTest::TempDir dir;
    auto server =
        DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                   std::make_unique<EngineSpinnerFactory>(
                                       std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data", 777));
    ASSERT_TRUE(server);
    std::vector<DevserverTest::Session> players;
    for (int i = 0; i < kClients; ++i) {
        const auto s = DevserverTest::Login(server->httpPort(), "phone-" + std::to_string(i));
        ASSERT_TRUE(s) << i;
        players.push_back(*s);
    }
    // Several machines, so that tables and engines of different kinds run side by side.
    const char* machines[] = {"s1", "s2", "s3", "s8"};
    std::vector<ClientTally> tallies(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back(Play, server->socketPort(), std::cref(players[static_cast<size_t>(i)]),
                             machines[i % 4], std::ref(tallies[static_cast<size_t>(i)]));
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kClients; ++i) {
        const auto& t = tallies[static_cast<size_t>(i)];
        EXPECT_EQ(t.failure, "") << "client " << i;
        EXPECT_EQ(t.spins, kSpinsEach) << "client " << i;
        EXPECT_EQ(server->store().Find(std::stoll(players[static_cast<size_t>(i)].uid))->chips, t.expected)
            << "client " << i;
    }
}

}  // namespace
}  // namespace Devserver
