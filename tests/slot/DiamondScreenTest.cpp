// The Zerirev and Witch screens: their roll, column replacement, win highlight and wild reels.
#include "slot/ScreenFixture.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"

namespace {

using namespace ScreenTest;
using Zeph::Slot::SlotWitch;
using Zeph::Slot::SlotZerirev;
using Witch = ScreenFixture<SlotWitch>;
using Zerirev = ScreenFixture<SlotZerirev>;

// A 5 x 5 reply; `columns` gives each reel's cells top first (rows beyond a reel's window unused).
SlotSpinAck DiamondReply(const std::array<std::array<int, 5>, 5>& columns,
                         std::int64_t playerCoins = 1'000'000) {
    SlotSpinAck ack = Reply(playerCoins, 250);
    std::string m = "[";
    for (int row = 0; row < 5; ++row) {
        m += row ? ",[" : "[";
        for (int reel = 0; reel < 5; ++reel)
            m += (reel ? "," : "") +
                 std::to_string(columns[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)]);
        m += "]";
    }
    ack.set_matrix(m + "]");
    return ack;
}

const std::array<std::array<int, 5>, 5> kPlain{
    {{1, 2, 3, 0, 0}, {2, 3, 4, 5, 0}, {3, 4, 5, 6, 7}, {4, 5, 6, 7, 0}, {5, 6, 7, 0, 0}}};

TEST_F(Witch, ReelsStopTenStepsApartAndShowTheMatrixInTheirWindows) {
    Build();
    server_.script.push_back({DiamondReply(kPlain), 0.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 6.0));
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(probes_[r]->stoppedAt, 9 + 10 * r) << r;
        const int rows = SlotWitch::kRows[static_cast<std::size_t>(r)];
        for (int k = 0; k < rows; ++k)
            EXPECT_EQ(screen_->TileType(r, rows + 2 - k),
                      kPlain[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] - 1)
                << r << " " << k;
    }
    // A late reply keeps the reels rolling in bursts of 20 steps.
    server_.script.push_back({DiamondReply(kPlain), 1.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 8.0));
    EXPECT_EQ(probes_[0]->stoppedAt, 9 + 20);
    EXPECT_EQ(probes_[4]->stoppedAt, 49);
}

TEST_F(Witch, AMultiplyingWildShowsTheOrdinaryWildTile) {
    // 524 is a doubling wild (2 x 256 + 12); its code less 1 would name the bonus picture.
    auto columns = kPlain;
    columns[2][1] = 524;
    columns[0][0] = 12;
    Build();
    server_.script.push_back({DiamondReply(columns), 0.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 6.0));
    EXPECT_EQ(screen_->TileType(2, 5 + 2 - 1), 11);
    EXPECT_EQ(screen_->TileType(0, 3 + 2 - 0), 11);
}

TEST_F(Witch, RejectsAThreeRowReply) {
    Build();
    server_.script.push_back({Reply(1'000'000, 250), 0.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return !errors_.empty(); }, 3.0));
    EXPECT_EQ(screen_->result(), nullptr);
}

TEST_F(Zerirev, TallWildsAreAnchoredAndTheirCoveredCellsHidden) {
    Build();
    std::array<std::array<int, 5>, 5> cols = kPlain;
    cols[0] = {12, 3, 4, 0, 0};      // one wild at the top of a 3-row reel, then symbols
    cols[2] = {12, 12, 12, 12, 12};  // four wilds from the top, a fifth starting a new block
    cols[3] = {1, 12, 12, 12, 0};    // a block starting in row 1 of a 4-row reel
    SlotSpinAck reply = DiamondReply(cols);
    reply.set_longwins("[" + std::to_string(Zeph::Data::CorvaneCodes::PackLineWin(5, 0, 3)) + "]");
    reply.set_totallinepayout(50);
    server_.script.push_back({reply, 0.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 6.0));
    EXPECT_EQ(probes_[4]->stoppedAt, 49);
    // Reel 0 (top tile 5): the filler hides, the tall wild sits 3 tiles above it.
    EXPECT_EQ(screen_->TileType(0, 5), SlotZerirev::SIGN_WILD);
    EXPECT_TRUE(screen_->TileHidden(0, 5));
    EXPECT_EQ(screen_->TileType(0, 8), SlotZerirev::MAN_WILD);
    EXPECT_EQ(screen_->TileOrder(0, 8), 3);
    // Reel 2 (top tile 7): the block's picture on tile 7, fillers below, a new block on tile 3.
    EXPECT_EQ(screen_->TileType(2, 7), SlotZerirev::MAN_WILD);
    EXPECT_EQ(screen_->TileOrder(2, 7), 3);
    for (int t : {6, 5, 4})
        EXPECT_TRUE(screen_->TileHidden(2, t)) << t;
    EXPECT_EQ(screen_->TileType(2, 3), SlotZerirev::MAN_WILD);
    EXPECT_EQ(screen_->TileOrder(2, 3), 4);
    // Reel 3 (top tile 6): the woman wild starts on tile 5.
    EXPECT_EQ(screen_->TileType(3, 5), SlotZerirev::WOMAN_WILD);
    EXPECT_EQ(screen_->TileOrder(3, 5), 4);
    EXPECT_TRUE(screen_->TileHidden(3, 4));
    // The winning top line through reel 0's wild lights the tall picture once.
    ASSERT_TRUE(RunUntil([&] { return screen_->TileLit(0, 8) == 1; }, 1.0));
    EXPECT_EQ(screen_->TileLit(0, 4), 0);
    EXPECT_EQ(screen_->TileLit(1, 6 - 1), 0);  // reel 1's second row is off the line
}

// The rose counters, the prize pot and the prize award show over the reels beside the top bar,
// which stays (back, title, BUY, i); a game that takes the screen hides it, on every machine.
TEST_F(Zerirev, TopBarStaysWhileTheMachinesOwnBonusesShow) {
    Build();
    namespace Id = Zeph::Data::MiniGameResultId;
    const auto results = [](std::initializer_list<std::int32_t> ids) {
        Zeph::Data::MiniGameResultList list;
        for (const std::int32_t id : ids) {
            auto r = std::make_shared<Zeph::Data::MiniGameResult>();
            r->ResultId(id);
            r->ResultType(Zeph::Data::MiniGameResultType::BONUS);
            list.push_back(r);
        }
        return list;
    };
    const struct {
        std::initializer_list<std::int32_t> ids;
        bool kept;
    } cases[] = {
        {{Id::Zerirev_BonusRedRose}, true},
        {{Id::Zerirev_BonusBlueRose, Id::Zerirev_PrizePot}, true},
        {{Id::Zerirev_BonusPrize}, true},
        {{Id::Zerirev_FreePlay}, false},  // the free-play game takes the screen
        {{Id::Zerirev_BonusRedRose, Id::UpgradeLevel}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screen_->KeepsTopBar(results(c.ids)), c.kept) << *c.ids.begin();
    // Another machine's screen (the base rule) hides it for the same results.
    EXPECT_FALSE(screen_->SlotBase::KeepsTopBar(results({Id::Zerirev_BonusRedRose})));
    EXPECT_TRUE(screen_->SlotBase::KeepsTopBar({}));
}

TEST_F(Zerirev, FreePlayWildReelsStayStillAndTheFifthReelStillEndsTheRoll) {
    Build();
    SlotSpinAck won = DiamondReply(kPlain);
    won.set_freespinremaining(3);
    server_.script.push_back({won, 0.0});
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 6.0));
    screen_->OnFreePlay(2);  // not the screen's count: nothing
    EXPECT_FALSE(screen_->HasWildReels());
    screen_->OnFreePlay(3);
    ASSERT_TRUE(screen_->HasWildReels());
    Frames(70);
    EXPECT_EQ(screen_->TileType(1, 6), SlotZerirev::MAN_WILD);
    EXPECT_EQ(screen_->TileType(3, 6), SlotZerirev::WOMAN_WILD);
    EXPECT_EQ(screen_->TileOrder(3, 6), 7);

    SlotSpinAck free = DiamondReply(kPlain);
    free.set_isfreespin(true);
    free.set_paytoken(0);
    server_.script.push_back({free, 0.0});
    const int before = probes_[1]->steps;
    Press();
    ASSERT_TRUE(RunUntil([&] { return Idle() && probes_[4]->stoppedAt >= 0; }, 6.0));
    EXPECT_EQ(probes_[1]->steps, 0);  // lifted, never rolled
    EXPECT_EQ(probes_[3]->stoppedAt, -1);
    EXPECT_EQ(probes_[4]->stoppedAt, 29);
    EXPECT_EQ(screen_->TileType(1, 6), SlotZerirev::MAN_WILD);
    (void)before;
}

}  // namespace
