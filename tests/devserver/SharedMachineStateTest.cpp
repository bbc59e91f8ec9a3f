// One copy of a player's state on a machine, whichever connections the player spins from: owed
// free spins played once, a pot paid once, and the state stored with the balance or not at all.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {
namespace {

namespace ps = Zeph::Protocol::slot;
using DevserverTest::Session;
using DevserverTest::SocketClient;

constexpr int kLines = 5;
constexpr int kUnit = 10;
constexpr int64_t kBet = kLines * kUnit;
constexpr int kOwed = 3;
constexpr int64_t kPotStep = 7;

// The first spin wins three free spins and starts a pot; the next two fill it and the fourth pays
// it. Every later spin is plain, so the script plays through once whatever the number of spins.
std::vector<ScriptedSpin> Script() {
    std::vector<ScriptedSpin> script(64);
    script[0].freeSpinsAwarded = kOwed;
    script[0].potChips = kPotStep;
    script[1].potChips = kPotStep;
    script[2].potChips = kPotStep;
    script[3].paysPot = true;
    return script;
}

// Runs SQL on the player file beside the server's own connection.
bool OnFile(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    sqlite3_busy_timeout(db, 5000);
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

class SharedMachineState : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"), Script());
        ASSERT_TRUE(server);
        auto s = DevserverTest::Login(server->httpPort(), "phone-shared");
        ASSERT_TRUE(s);
        me = *s;
        uid = std::stoll(me.uid);
    }

    std::unique_ptr<SocketClient> Seated() {
        auto c = std::make_unique<SocketClient>(server->socketPort());
        EXPECT_TRUE(c->connected());
        const auto joined = DevserverTest::SitDown(*c, me, "s3", 10000);
        EXPECT_TRUE(joined && joined->result() == 0);
        return c;
    }

    static void SendSpin(SocketClient& c, int id) {
        ps::SlotSpinReq req;
        req.set_betlines(kLines);
        req.set_betunit(kUnit);
        req.set_spinid(id);
        c.Send(ps::MSGID_SPIN_REQ, &req);
    }

    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
    Session me;
    int64_t uid = 0;
};

class ConnectionsOfOnePlayer : public SharedMachineState, public ::testing::WithParamInterface<int> {};

TEST_P(ConnectionsOfOnePlayer, PlayEveryOwedSpinOnceAndPayThePotOnce) {
    const int connections = GetParam();
    constexpr int kSpinsEach = 4;
    std::vector<std::unique_ptr<SocketClient>> clients;
    for (int i = 0; i < connections; ++i)
        clients.push_back(Seated());
    // Every connection asks for all its spins at once; the server takes them as they come.
    for (int round = 0; round < kSpinsEach; ++round)
        for (int i = 0; i < connections; ++i)
            SendSpin(*clients[static_cast<size_t>(i)], i * 100 + round);

    int freeSpins = 0;
    int potPaid = 0;
    int64_t paid = 0;
    int64_t won = 0;
    for (auto& c : clients) {
        for (int round = 0; round < kSpinsEach; ++round) {
            const auto ack = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
            ASSERT_TRUE(ack);
            ASSERT_EQ(ack->result(), 0);
            freeSpins += ack->isfreespin() ? 1 : 0;
            EXPECT_EQ(ack->paytoken(), ack->isfreespin() ? 0 : kBet);
            paid += ack->paytoken();
            won += ack->totallinepayout() + ack->totalminigamepayout();
            if (ack->totalminigamepayout() > 0) {
                ++potPaid;
                EXPECT_EQ(ack->totalminigamepayout(), 3 * kPotStep);
            }
        }
    }
    const int spins = connections * kSpinsEach;
    EXPECT_EQ(freeSpins, kOwed);
    EXPECT_EQ(potPaid, 1);
    EXPECT_EQ(paid, (spins - kOwed) * kBet);
    EXPECT_EQ(won, 3 * kPotStep);
    EXPECT_EQ(server->store().Chips(uid), Rules::kStartChips - paid + won);
    EXPECT_EQ(server->store().Find(uid)->exp, paid);
    // Nothing left owed or in the pot, in the file as for every connection.
    EXPECT_EQ(server->store().MachineData(uid, "s3"), "{}");
}

INSTANTIATE_TEST_SUITE_P(Two, ConnectionsOfOnePlayer, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Five, ConnectionsOfOnePlayer, ::testing::Values(5));

TEST_F(SharedMachineState, AConnectionSeatedLaterSeesTheOwedSpinsOfTheFirst) {
    auto first = Seated();
    SendSpin(*first, 1);
    const auto won = first->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(won && won->result() == 0);
    EXPECT_EQ(won->freespinremaining(), kOwed);

    auto second = std::make_unique<SocketClient>(server->socketPort());
    const auto joined = DevserverTest::SitDown(*second, me, "s3", 10000);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->slotdata().freespinremaining(), kOwed);
    SendSpin(*second, 2);
    const auto freeSpin = second->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(freeSpin && freeSpin->result() == 0);
    EXPECT_TRUE(freeSpin->isfreespin());
    EXPECT_EQ(freeSpin->freespinremaining(), kOwed - 1);
    // The first connection's next spin is the following owed one, not the same one again.
    SendSpin(*first, 3);
    const auto next = first->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(next && next->result() == 0);
    EXPECT_TRUE(next->isfreespin());
    EXPECT_EQ(next->freespinremaining(), kOwed - 2);
}

// The machine state goes into the spin's own transaction: when it cannot be stored, neither is the
// balance, the reply says so, and the next spin replays the state as stored.
TEST_F(SharedMachineState, AStateThatCannotBeStoredLeavesTheBalanceAndIsNotAnsweredAsSuccess) {
    auto c = Seated();
    const std::string file = dir.File("players.db");
    ASSERT_TRUE(OnFile(file,
                       "CREATE TRIGGER refuse_state BEFORE INSERT ON machine_data "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    SendSpin(*c, 1);
    const auto refused = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->result(), 0);
    EXPECT_EQ(refused->spinid(), 1);
    EXPECT_EQ(server->store().Chips(uid), Rules::kStartChips);
    EXPECT_EQ(server->store().Find(uid)->exp, 0);
    EXPECT_EQ(server->store().MachineData(uid, "s3"), "{}");

    ASSERT_TRUE(OnFile(file, "DROP TRIGGER refuse_state;"));
    SendSpin(*c, 2);
    const auto stored = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->result(), 0);
    // The refused spin's free spins and pot were never kept: this one (the script's next) is paid
    // and starts the pot afresh.
    EXPECT_FALSE(stored->isfreespin());
    EXPECT_EQ(stored->freespinremaining(), 0);
    EXPECT_EQ(server->store().Chips(uid), Rules::kStartChips - kBet);
    EXPECT_EQ(server->store().MachineData(uid, "s3"), R"({"pot":7})");
}

// A commit that cannot take the file (another process holds its write lock) ends at the store's
// deadline as a storage error, never as a hang, and the spins after the lock is gone are stored.
TEST_F(SharedMachineState, AStalledCommitEndsAsAStorageErrorWithinItsDeadline) {
    auto c = Seated();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("players.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    SendSpin(*c, 1);
    const auto stalled = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 30000);
    ASSERT_TRUE(stalled);
    EXPECT_EQ(stalled->result(), Zeph::Protocol::ErrorCode::ERR_STORAGE);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(server->store().Chips(uid), Rules::kStartChips);
    SendSpin(*c, 2);
    const auto stored = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->result(), 0);
    EXPECT_EQ(stored->playercoins(), Rules::kStartChips);
    EXPECT_EQ(server->store().Chips(uid), Rules::kStartChips - kBet);
}

}  // namespace
}  // namespace Devserver
