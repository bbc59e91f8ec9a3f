// A spin reply becomes a SpinResult whose totals agree with the reply; a malformed matrix or line
// list fails the spin instead of playing something the server did not decide.
#include <gtest/gtest.h>

#include "net/SpinResultFromAck.h"
#include "net/support/SpinReplies.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/LogCapture.h"

namespace {

using namespace Zeph::Net;
using Zeph::Data::MiniGameResultType;

TEST(SpinResultFromAck, CarriesTheReplyAndAgreesWithItsLines) {
    const auto ack = TestSupport::MakeSpinReply();
    const auto result = SpinResultFromAck(ack, {.lines = 25, .perLine = 100});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->SpinNumber(), 0);
    EXPECT_EQ(result->BetUnit(), 100);
    EXPECT_EQ(result->BetLines(), 25);
    EXPECT_EQ(result->PayToken(), 2500);
    EXPECT_EQ(result->BonusPayout(), 4);
    EXPECT_EQ(result->FreeSpinRemaining(), 10);
    EXPECT_EQ(result->PresentSpinRemaining(), 1);
    EXPECT_EQ(result->TotalLinePayout(), 2500);
    EXPECT_EQ(result->TotalMiniGamePayout(), 300);
    EXPECT_EQ(result->TotalPayout(), 2800);
    EXPECT_EQ(result->TotalLine(), 25);  // 20 + 5 bet-per-line units
    EXPECT_EQ(result->TryGetTotalLines(), 25);
    ASSERT_TRUE(result->LineWins());
    EXPECT_EQ(result->LineWins()->size(), 25u);

    const auto& m = *result->Matrix();
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.Cols(), 5);
    EXPECT_EQ(m(1, 0), 6);
    EXPECT_EQ(m(2, 4), 3);

    ASSERT_TRUE(result->MiniGameResults());
    const auto& minis = *result->MiniGameResults();
    ASSERT_EQ(minis.size(), 3u);
    EXPECT_EQ(minis[0]->ResultType(), MiniGameResultType::TOKEN);
    EXPECT_EQ(minis[0]->TotalPayout(), 300);
    EXPECT_EQ(minis[0]->ResultId(), 102);
    EXPECT_EQ(minis[0]->ListData(), (std::vector<std::int32_t>{5, 12}));
    EXPECT_EQ(minis[0]->Multiplier(), 0);  // absent on the wire: 0, not the record's default 1
    EXPECT_EQ(minis[1]->ResultType(), MiniGameResultType::FREEPLAY);
    EXPECT_EQ(minis[1]->BonusPayout(), 10);
    EXPECT_TRUE(minis[1]->ListData().empty());
    EXPECT_EQ(minis[2]->LineNum(), 25);

    // The screen's own arithmetic over the converted result agrees with the reply's line total.
    auto check = SpinResultFromAck(ack, {.lines = 25, .perLine = 100});
    check->TotalPayout(0);
    check->CalculatePayout();
    EXPECT_EQ(check->TotalLinePayout(), ack.totallinepayout());
    EXPECT_EQ(check->TotalMiniGamePayout(), 300);
    EXPECT_EQ(check->FreeCount(), 10);
}

TEST(SpinResultFromAck, ReplyWithoutBonusResultsOrLineWins) {
    auto ack = TestSupport::MakeSpinReply();
    ack.clear_gameresults();
    ack.set_longwins("");
    const auto result = SpinResultFromAck(ack, {.lines = 25, .perLine = 100});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->MiniGameResults());
    EXPECT_TRUE(result->LineWins()->empty());
    EXPECT_EQ(result->TotalLine(), 0);
}

TEST(SpinResultFromAck, MalformedRepliesFailTheSpin) {
    struct Case {
        const char* what;
        void (*spoil)(Zeph::Protocol::slot::SlotSpinAck&);
    };
    const Case cases[] = {
        {"no matrix", [](auto& a) { a.clear_matrix(); }},
        {"matrix not JSON", [](auto& a) { a.set_matrix("[[1,2"); }},
        {"ragged rows", [](auto& a) { a.set_matrix("[[1,2,3],[4,5]]"); }},
        {"code beyond 16 bits", [](auto& a) { a.set_matrix("[[70000]]"); }},
        {"fraction in matrix", [](auto& a) { a.set_matrix("[[1.5]]"); }},
        {"line wins not a list", [](auto& a) { a.set_longwins("{\"a\":1}"); }},
        {"line win not a number", [](auto& a) { a.set_longwins("[true]"); }},
        // Refused before it is parsed, however deep the server's text goes.
        {"matrix nested without end", [](auto& a) { a.set_matrix(std::string(100000, '[')); }},
        {"line wins nested beyond the limit",
         [](auto& a) { a.set_longwins(std::string(65, '[') + std::string(65, ']')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ack = TestSupport::MakeSpinReply();
        c.spoil(ack);
        EXPECT_FALSE(SpinResultFromAck(ack, {.lines = 25, .perLine = 100}));
    }
}

// A bonus entry the client cannot read costs that entry only: the spin plays with the others and
// with the server's totals, so the balance still agrees with the server's.
TEST(SpinResultFromAck, UnreadableBonusEntryIsSkippedAndTheSpinPlays) {
    struct Case {
        const char* what;
        int entry;
        void (*spoil)(Zeph::Protocol::slot::SlotSpinAck::MiniGameResult&);
        const char* logged;
    };
    const Case cases[] = {
        {"unknown kind", 0, [](auto& g) { g.set_resulttype("token"); }, "resultType \"token\""},
        {"kind out of range", 1, [](auto& g) { g.set_resulttype("11"); }, "resultType \"11\""},
        {"empty kind", 2, [](auto& g) { g.clear_resulttype(); }, "resultType \"\""},
        {"list beyond 32 bits", 0, [](auto& g) { g.set_listdata("[4294967296]"); }, "[4294967296]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        auto ack = TestSupport::MakeSpinReply();
        c.spoil(*ack.mutable_gameresults(c.entry));
        const auto result = SpinResultFromAck(ack, {.lines = 25, .perLine = 100});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->TotalPayout(), 2800);
        ASSERT_TRUE(result->MiniGameResults());
        const auto& minis = *result->MiniGameResults();
        ASSERT_EQ(minis.size(), 2u);
        for (const auto& m : minis)
            EXPECT_NE(m->Name(), ack.gameresults(c.entry).name());
        EXPECT_TRUE(
            log.Contains(Engine::Log::Channel::Error, "bonus result " + ack.gameresults(c.entry).name()));
        EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, c.logged));
    }
}

TEST(SpinResultFromAck, InnerTextReaders) {
    EXPECT_EQ(ParseListData("[]").value(), std::vector<std::int32_t>{});
    EXPECT_EQ(ParseListData("null").value(), std::vector<std::int32_t>{});
    EXPECT_EQ(ParseListData("[3,0,7]").value(), (std::vector<std::int32_t>{3, 0, 7}));
    EXPECT_EQ(ParseLineWins("[\"-1\",0]").value(), (Zeph::Data::LineWinArray{-1, 0}));  // decimal text too
    EXPECT_EQ(ParseResultType("DELAYTOKENTRUSTC"), MiniGameResultType::DELAYTOKENTRUSTC);
    EXPECT_EQ(ParseResultType("0"), MiniGameResultType::STAR);
    EXPECT_FALSE(ParseResultType(""));
    // A multiple is bits 0 to 31, signed: the packed row and count above it do not count.
    EXPECT_EQ(SumLineMultiples({Zeph::Data::CorvaneCodes::PackLineWin(-3, 8, 5), 0, 7}), 4);
}

}  // namespace
