#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/EngineSpinner.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "slotmath/data/DataManager.h"

namespace Devserver {
namespace {

namespace ps = Zeph::Protocol::slot;

const std::string kMachineData = std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data";

TEST(EngineSpinner, OpensEveryLobbyMachineAndRefusesOthers) {
    EngineSpinnerFactory factory(kMachineData, 7);
    for (const auto& m : Machines()) {
        const auto spinner = factory.Open(m.id);
        ASSERT_TRUE(spinner) << m.id;
        EXPECT_GE(spinner->Limits().maxLines, 1) << m.id;
        const auto out = spinner->Spin({.lines = spinner->Limits().maxLines, .perLine = 100});
        ASSERT_FALSE(out.matrix.empty()) << m.id;
        EXPECT_EQ(out.matrix[0].size(), 5u) << m.id;
        EXPECT_LE(out.lineWins.size(), static_cast<size_t>(spinner->Limits().maxLines)) << m.id;
    }
    EXPECT_FALSE(factory.Open("s11"));
    EXPECT_FALSE(factory.Open("../s3"));
}

// The diamond machines deal five reels of 3, 4, 5, 4 and 3 rows from the top of a 5 x 5 matrix,
// 0 below each reel's rows (their screens read no other shape), and every paid line is made of the
// cells its pay line names: the cells the screen lights.
TEST(EngineSpinner, DiamondMachinesDealTheirWindowAndPayTheCellsOfTheirLines) {
    EngineSpinnerFactory factory(kMachineData, 99);
    const int rows[5] = {3, 4, 5, 4, 3};
    for (const char* id : {"s8", "s9"}) {
        SCOPED_TRACE(id);
        const auto config = Zeph::Data::DataManager::Instance().getSlotData(id);
        ASSERT_TRUE(config);
        const auto& payLines = config->_payLines;
        auto spinner = factory.Open(id);
        ASSERT_TRUE(spinner);
        const int lines = spinner->Limits().maxLines;
        const auto resting = spinner->RestingMatrix();
        ASSERT_EQ(resting.size(), 5u);
        EXPECT_EQ(resting[4][0], 0);
        EXPECT_NE(resting[4][2], 0);
        int won = 0;
        for (int i = 0; i < 3000; ++i) {
            const SpinOutcome out = spinner->Spin({.lines = lines, .perLine = 1});
            ASSERT_EQ(out.matrix.size(), 5u);
            for (int k = 0; k < 5; ++k) {
                ASSERT_EQ(out.matrix[k].size(), 5u);
                for (int r = 0; r < 5; ++r)
                    ASSERT_EQ(out.matrix[k][r] == 0, k >= rows[r])
                        << "spin " << i << " row " << k << " reel " << r;
            }
            for (size_t l = 0; l < out.lineWins.size(); ++l) {
                const int64_t w = out.lineWins[l];
                if (w == 0) continue;
                ++won;
                const int count = static_cast<int>((w >> 32) & 0xffff) + 1;
                const int payRow = static_cast<int>((w >> 48) & 0xffff);
                for (int r = 0; r < count; ++r) {
                    const int row = payLines[l][static_cast<size_t>(r)];
                    const int cell = out.matrix[static_cast<size_t>(row)][static_cast<size_t>(r)] & 0xff;
                    const bool matches = cell == 12 || (payRow < 8 ? cell == payRow + 1 : cell == 9);
                    ASSERT_TRUE(matches)
                        << "spin " << i << " line " << l << " reel " << r << " cell " << cell;
                }
            }
        }
        EXPECT_GT(won, 100);
    }
}

// The lobby's unlock levels and minimum bets are the machine files' own, and every tile can be
// played: a spin at its minimum bet on all its pay lines is taken.
TEST(EngineSpinner, LobbyTermsComeFromTheMachineFilesAndEveryTileCanBePlayed) {
    EngineSpinnerFactory factory(kMachineData, 7);
    std::string error;
    const auto lobby = LobbyMachines(factory, &error);
    ASSERT_TRUE(lobby) << error;
    ASSERT_EQ(lobby->size(), Machines().size());
    for (const auto& m : *lobby) {
        std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/" + m.id + ".json");
        const auto file = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(file.is_object()) << m.id;
        EXPECT_EQ(m.unlockLevel, file["level"].get<int>()) << m.id;
        int smallest = INT32_MAX;
        for (const auto& row : file["betsPerLine"])
            smallest = std::min(smallest, row[0].get<int>());
        EXPECT_EQ(m.minBet, smallest) << m.id;
        const auto spinner = factory.Open(m.id);
        ASSERT_TRUE(spinner) << m.id;
        EXPECT_EQ(spinner->Limits().maxLines, static_cast<int>(file["payLines"].size())) << m.id;
        EXPECT_LE(m.minBet, spinner->Limits().maxBetPerLine) << m.id;
        EXPECT_FALSE(spinner->Spin({.lines = spinner->Limits().maxLines, .perLine = m.minBet}).matrix.empty())
            << m.id;
    }
}

// A machine whose smallest bet is above its largest is refused at start, naming the machine.
TEST(EngineSpinner, AnUnplayableTileStopsTheStart) {
    struct Unplayable : FixedSpinnerFactory {
        std::optional<MachineTerms> Terms(const std::string& id) override {
            auto t = FixedSpinnerFactory::Terms(id);
            if (t && id == "s10") t->minBetPerLine = t->limits.maxBetPerLine + 1;
            return t;
        }
    };
    Unplayable factory;
    std::string error;
    EXPECT_FALSE(LobbyMachines(factory, &error));
    EXPECT_NE(error.find("s10"), std::string::npos) << error;
    DevserverTest::TempDir dir;
    EXPECT_FALSE(DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                            std::make_unique<Unplayable>()));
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
    ASSERT_TRUE(DevserverTest::SitDown(c, *me, "s3"));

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
        const auto wins = ack->longwins().empty() ? nlohmann::ordered_json::array()
                                                  : nlohmann::ordered_json::parse(ack->longwins());
        int64_t multiple = 0;
        for (const auto& w : wins)
            multiple += static_cast<int32_t>(w.get<int64_t>() & 0xffffffff);
        EXPECT_EQ(ack->totallinepayout(), multiple * 10) << i;
        expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
    }
    EXPECT_EQ(server->store().Find(std::stoll(me->uid))->chips, expected);
    (void)freeSpins;
}

// Seeded spins on the machine with the briefcase game reach its bonus results; their chips are in
// the stored balance, and the letter counter lives in the player's machine data, read again when
// the player sits down at the machine once more.
TEST(EngineSpinner, BonusResultsArePaidAndTheirCountersStoredPerPlayerAndMachine) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                             std::make_unique<EngineSpinnerFactory>(kMachineData, 777));
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-2");
    ASSERT_TRUE(me);
    const int64_t uid = std::stoll(me->uid);
    int64_t expected = Rules::kStartChips;
    std::map<int, int> seen;
    int letters = 0;
    for (int round = 0; round < 2; ++round) {
        DevserverTest::SocketClient c(server->socketPort());
        ASSERT_TRUE(DevserverTest::SitDown(c, *me, "s2"));
        for (int i = 0; i < 400; ++i) {
            ps::SlotSpinReq req;
            req.set_betlines(20);
            req.set_betunit(5);
            c.Send(ps::MSGID_SPIN_REQ, &req);
            const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
            ASSERT_TRUE(ack) << i;
            ASSERT_EQ(ack->result(), 0) << i;
            ASSERT_EQ(ack->playercoins(), expected) << i;
            int64_t chips = 0;
            for (const auto& r : ack->gameresults()) {
                ++seen[r.resultid()];
                if (r.resulttype() != "STAR") chips += r.totalpayout();
                if (r.resultid() == 202) {
                    EXPECT_EQ(nlohmann::ordered_json::parse(r.listdata()).size(), 20u);
                    EXPECT_EQ(r.bonuspayout(), 5);
                }
                if (r.resultid() == 203) {
                    letters = letters % 5 + 1;
                    EXPECT_EQ(r.bonuspayout(), letters) << "letters go on from the stored count";
                    const auto persist = nlohmann::ordered_json::parse(ack->persistdata());
                    EXPECT_EQ(persist["Vegas_BoxCount"], letters);
                    EXPECT_EQ(server->store().MachineData(uid, "s2"), ack->persistdata());
                }
            }
            EXPECT_EQ(ack->totalminigamepayout(), chips) << i;
            expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
        }
    }
    EXPECT_GT(seen[202], 0);
    EXPECT_GT(seen[201], 0);
    EXPECT_GT(seen[203], 0);
    EXPECT_EQ(server->store().Find(uid)->chips, expected);
    EXPECT_EQ(server->store().MachineData(uid, "s3"), "{}");  // another machine: nothing kept
}

// The Pirate pot and its energy meter are the server's: each pot result moves them, the award
// that a full meter starts pays the whole pot and empties both, and a player who leaves in the
// middle of a collection and sits down again is handed the pot and meter the server kept.
TEST(EngineSpinner, ThePiratePotAndMeterAreKeptAcrossAReconnectMidCollection) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                             std::make_unique<EngineSpinnerFactory>(kMachineData, 31));
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-3");
    ASSERT_TRUE(me);
    int64_t pot = 0, percent = 0;
    int moves = 0, awards = 0, midway = 0;
    for (int round = 0; round < 6; ++round) {
        DevserverTest::SocketClient c(server->socketPort());
        const auto joined = DevserverTest::SitDown(c, *me, "s3");
        ASSERT_TRUE(joined) << round;
        const auto kept = nlohmann::ordered_json::parse(joined->slotdata().persistdata());
        EXPECT_EQ(kept.value("pot", int64_t{0}), pot) << round;
        EXPECT_EQ(kept.value("percent", int64_t{0}), percent) << round;
        midway += percent > 0 && percent < 100;
        for (int i = 0; i < 150; ++i) {
            ps::SlotSpinReq req;
            req.set_betlines(25);
            req.set_betunit(4);
            c.Send(ps::MSGID_SPIN_REQ, &req);
            const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
            ASSERT_TRUE(ack) << i;
            ASSERT_EQ(ack->result(), 0) << i;
            for (const auto& r : ack->gameresults()) {
                if (r.resultid() == 303) {
                    ++moves;
                    pot += r.totalpayout();
                    percent = r.bonuspayout();
                } else if (r.resultid() == 304) {
                    ++awards;
                    EXPECT_EQ(r.totalpayout(), pot) << "the award pays the whole pot";
                    pot = 0;
                    percent = 0;
                }
            }
        }
    }
    EXPECT_GT(moves, 0);
    EXPECT_GT(awards, 0);
    EXPECT_GT(midway, 0) << "no reconnect came in the middle of a collection";
}

// Seeded spins on a machine with a scatter rule: four or more scatters (s1) win the free spins its file
// lists, the spins after it are free and count down to 0, the owed spins and their bet are kept for
// the player and machine across a reconnect, and every reply's balance is the stored one.
TEST(EngineSpinner, ScattersAwardFreeSpinsThatCostNothingAndSurviveAReconnect) {
    DevserverTest::TempDir dir;
    // The free-game rule alone (none of the machine's collections or prizes): the machine file's
    // scatters award the spins, and the free-game result carries them.
    std::filesystem::create_directories(dir.File("bonus"));
    std::ofstream(dir.File("bonus") + "/s1.json")
        << R"({"machine": "s1", "rules": [{"name": "BonusFreeGame", "game": "freePlay", "resultId": 2,)"
           R"( "resultType": "FREEPLAY", "onFreeSpinsWon": true, "addsSpins": true, "pays": false}]})";
    auto server = DevserverTest::StartServer(
        dir.File("players.db"), dir.File("static"),
        std::make_unique<EngineSpinnerFactory>(kMachineData, 4242, dir.File("bonus")));
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-3");
    ASSERT_TRUE(me);
    const int64_t uid = std::stoll(me->uid);
    auto seat = [&](DevserverTest::SocketClient& c) {
        const auto joined = DevserverTest::SitDown(c, *me, "s1");
        EXPECT_TRUE(joined);
        return joined ? joined->slotdata().freespinremaining() : -1;
    };
    int64_t expected = Rules::kStartChips;
    int owed = 0;
    int awards = 0;
    int freeSpins = 0;
    // Round 0 stops two free spins into the first award; round 1 plays on until they are all spent.
    for (int round = 0; round < 2; ++round) {
        DevserverTest::SocketClient c(server->socketPort());
        ASSERT_EQ(seat(c), owed) << "the join reports the owed free spins";
        for (int i = 0; i < 3000; ++i) {
            ps::SlotSpinReq req;
            // A free spin replays the bet it was won with, whatever is asked.
            req.set_betlines(owed > 0 ? 1 : 25);
            req.set_betunit(owed > 0 ? 1 : 4);
            c.Send(ps::MSGID_SPIN_REQ, &req);
            const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
            ASSERT_TRUE(ack) << round << " " << i;
            ASSERT_EQ(ack->result(), 0);
            ASSERT_EQ(ack->playercoins(), expected) << round << " " << i;
            EXPECT_EQ(ack->isfreespin(), owed > 0) << round << " " << i;
            EXPECT_EQ(ack->paytoken(), owed > 0 ? 0 : 100);
            int64_t multiple = 0;
            for (const auto& w : nlohmann::ordered_json::parse(ack->longwins()))
                multiple += static_cast<int32_t>(w.get<int64_t>() & 0xffffffff);
            EXPECT_EQ(ack->totallinepayout(), multiple * 4) << "free spins pay at the bet they were won with";
            const int left = owed > 0 ? owed - 1 : 0;
            // The free-game result adds the spins it carries to the count of the reply, which
            // then gives the spins left before them: free spins count down by one.
            ASSERT_EQ(ack->freespinremaining(), left) << round << " " << i;
            int scatters = 0;
            for (const auto& row : nlohmann::ordered_json::parse(ack->matrix()))
                for (const auto& cell : row)
                    scatters += (cell.get<int>() & 0xff) == 10;
            int won = 0;
            if (scatters >= 4) {
                ++awards;
                ASSERT_EQ(ack->gameresults_size(), 1);
                EXPECT_EQ(ack->gameresults(0).resultid(), 2);
                EXPECT_EQ(ack->gameresults(0).resulttype(), "FREEPLAY");
                won = ack->gameresults(0).bonuspayout();
                // s1's file: 4 scatters win 5, 5 or more 10.
                EXPECT_EQ(won, scatters >= 5 ? 10 : 5) << scatters;
            } else {
                EXPECT_EQ(ack->gameresults_size(), 0);
            }
            freeSpins += ack->isfreespin() ? 1 : 0;
            owed = left + won;
            const auto stored = nlohmann::ordered_json::parse(server->store().MachineData(uid, "s1"));
            EXPECT_EQ(stored.value("freeSpins", 0), owed) << round << " " << i;
            expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
            if (round == 0 && awards > 0 && freeSpins == 2) break;
            if (round == 1 && owed == 0) break;
        }
        ASSERT_GT(awards, 0) << "no free spins in 3000 seeded spins";
    }
    EXPECT_EQ(owed, 0);
    EXPECT_GE(freeSpins, 5);
    EXPECT_EQ(server->store().Find(uid)->chips, expected);
}

}  // namespace
}  // namespace Devserver
