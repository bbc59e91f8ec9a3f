#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/EngineSpinner.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;

const std::string kMachineData = std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data";

TEST(EngineSpinner, OpensEveryLobbyMachineAndRefusesOthers) {
    EngineSpinnerFactory factory(kMachineData, 7);
    for (const auto& m : Machines()) {
        const auto spinner = factory.Open(m.id);
        ASSERT_TRUE(spinner) << m.id;
        EXPECT_GE(spinner->Limits().maxLines, 1) << m.id;
        const auto out = spinner->Spin(spinner->Limits().maxLines, 100);
        ASSERT_FALSE(out.matrix.empty()) << m.id;
        EXPECT_EQ(out.matrix[0].size(), 5u) << m.id;
        EXPECT_LE(out.lineWins.size(), static_cast<size_t>(spinner->Limits().maxLines)) << m.id;
    }
    EXPECT_FALSE(factory.Open("s11"));
    EXPECT_FALSE(factory.Open("../s3"));
}

// Many spins through the socket: the stored balance equals the start less every bet plus every
// win as the replies state them, and each reply agrees with the balance it was computed from.
TEST(EngineSpinner, StoredBalanceIsTheSumOfTheSpinResults) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                             std::make_unique<EngineSpinnerFactory>(kMachineData, 12345));
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    DevserverTest::SocketClient c(server->socketPort());
    pc::VerifyReq verify;
    verify.set_userid(me->uid);
    verify.set_sessionkey(me->skey);
    c.Send(pc::MSGID_VERIFY_REQ, &verify);
    ASSERT_TRUE(c.Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK));
    pc::InitGameReq init;
    init.set_type("slot_" + me->uid);
    init.set_name("s3");
    c.Send(pc::MSGID_INIT_GAME_REQ, &init);
    ASSERT_TRUE(c.Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK));

    int64_t expected = Rules::kStartChips;
    int freeSpins = 0;
    for (int i = 0; i < 300; ++i) {
        ps::SlotSpinReq req;
        req.set_betlines(25);
        req.set_betunit(10);
        c.Send(ps::MSGID_SPIN_REQ, &req);
        const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
        ASSERT_TRUE(ack) << i;
        ASSERT_EQ(ack->result(), 0) << i;
        ASSERT_EQ(ack->playercoins(), expected) << i;
        EXPECT_EQ(ack->paytoken(), ack->isfreespin() ? 0 : 250) << i;
        freeSpins += ack->isfreespin() ? 1 : 0;
        const auto wins =
            ack->longwins().empty() ? nlohmann::json::array() : nlohmann::json::parse(ack->longwins());
        int64_t multiple = 0;
        for (const auto& w : wins)
            multiple += static_cast<int32_t>(w.get<int64_t>() & 0xffffffff);
        EXPECT_EQ(ack->totallinepayout(), multiple * 10) << i;
        expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
    }
    EXPECT_EQ(server->store().Find(std::stoll(me->uid))->chips, expected);
    (void)freeSpins;
}

}  // namespace
}  // namespace Devserver
