// The spin simulator's run: the same file for a seed whatever the number of threads, a line
// return that agrees with the machine's exact one, nothing of the player touched, and the
// summary's percentages where the balance or the bets are gone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/SpinRun.h"
#include "slotmath/config/LineReturn.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "support/EngineTest.h"

namespace {

using DevTools::RunSpins;
using DevTools::SpinRunOptions;
using DevTools::SpinRunProgress;
using DevTools::SpinRunTotals;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SpinRun : public TestSupport::EngineTest {
  protected:
    std::shared_ptr<Zeph::Data::ConfigData> Pirate() {
        Zeph::Data::GameManager::Instance();
        return Zeph::Data::DataManager::Instance().getSlotData("s3");
    }
    std::string Run(const SpinRunOptions& options, SpinRunTotals& totals) {
        const auto file = dataDir() / "PIRATE_user";
        SpinRunProgress progress;
        std::string error;
        EXPECT_TRUE(RunSpins(Pirate(), options, file, progress, totals, error)) << error;
        EXPECT_EQ(progress.spinsDone.load(), options.spins);
        return ReadAll(file);
    }
};

TEST_F(SpinRun, ASeededRunWritesTheSameFileWithAnyNumberOfThreads) {
    ASSERT_NE(Pirate(), nullptr);
    SpinRunOptions options;
    options.spins = 24000;
    options.blockSpins = 500;
    options.seed = 7;
    SpinRunTotals first;
    options.threads = 1;
    const std::string one = Run(options, first);
    // More threads than blocks, and many threads on small blocks, where threads take over
    // each other's late blocks.
    for (const unsigned threads : {2u, 5u, 16u, 64u}) {
        SCOPED_TRACE(threads);
        options.threads = threads;
        SpinRunTotals totals;
        EXPECT_EQ(Run(options, totals), one);
        EXPECT_EQ(totals.cash, first.cash);
    }
    // Every spin has its line, numbered from 1, and the summary follows without a time.
    EXPECT_EQ(one.rfind("NO 1: _myCash: ", 0), 0u);
    EXPECT_NE(one.find("\nNO 24000: _myCash: "), std::string::npos);
    EXPECT_NE(one.find("\nSpinTest _myCash: " + std::to_string(first.cash) + ", _totalBet: "),
              std::string::npos);
    EXPECT_EQ(one.find("Time: "), std::string::npos);
    EXPECT_EQ(first.spins, 24000);
    EXPECT_EQ(first.spinPay, 150 * first.paidSpins);
    // The local engine draws no bonus games (the server decides them), so every spin is paid.
    EXPECT_EQ(first.paidSpins, first.spins);

    // Another seed gives another run.
    options.seed = 8;
    SpinRunTotals other;
    EXPECT_NE(Run(options, other), one);
}

TEST_F(SpinRun, TheLineReturnOfPaidSpinsAgreesWithTheExactLineReturn) {
    const auto pirate = Pirate();
    ASSERT_NE(pirate, nullptr);
    const auto exact = Zeph::Data::ExactLineReturn(pirate->_reels, pirate->_payTables);
    SpinRunOptions options;
    options.spins = 200000;
    options.seed = 2026;
    SpinRunTotals totals;
    Run(options, totals);
    ASSERT_GT(totals.paidSpins, 0);
    const double measured = static_cast<double>(totals.linePayout) / static_cast<double>(totals.spinPay);
    // The 15 lines of a spin are not independent; their mean spreads at most as one line does.
    const double sigma = std::sqrt(exact.secondMoment - exact.expectedMultiple * exact.expectedMultiple);
    const double margin = 5 * sigma / std::sqrt(static_cast<double>(totals.paidSpins));
    EXPECT_NEAR(measured, exact.expectedMultiple, margin);
}

TEST_F(SpinRun, NothingOfThePlayerIsReadOrChanged) {
    const auto pirate = Pirate();
    auto& facade = Zeph::Data::DataManager::Instance();
    int touched = 0;
    facade.modifyUserChip = [&](std::int64_t, const std::string&) { ++touched; };
    facade.getUserChip = [&] { return ++touched, std::int64_t{1000}; };
    facade.getGameDataLong = [&](const std::string&) { return ++touched, std::int64_t{5}; };
    facade.setGameDataLong = [&](const std::string&, std::int64_t) { ++touched; };
    SpinRunOptions options;
    options.spins = 3000;
    options.threads = 2;
    SpinRunTotals totals;
    const std::string text = Run(options, totals);
    EXPECT_EQ(touched, 0);
    // An unseeded run notes its time.
    EXPECT_NE(text.find("\nTime: "), std::string::npos);
}

TEST_F(SpinRun, AFileThatCannotBeCreatedEndsTheRunBeforeItsFirstSpin) {
    SpinRunOptions options;
    options.spins = 100;
    SpinRunProgress progress;
    SpinRunTotals totals;
    std::string error;
    EXPECT_FALSE(
        RunSpins(Pirate(), options, dataDir() / "no-such-folder" / "PIRATE_user2", progress, totals, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    EXPECT_EQ(progress.spinsDone.load(), 0);
    EXPECT_FALSE(RunSpins(nullptr, options, dataDir() / "x", progress, totals, error));
}

TEST_F(SpinRun, AFailedWriteOrACancelEndsTheRunWithItsReason) {
    SpinRunOptions options;
    options.spins = 2000000;
    options.threads = 4;
    SpinRunProgress progress;
    SpinRunTotals totals;
    std::string error;
    // A full disk: the run stops at the first block it cannot write, instead of playing on.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(RunSpins(Pirate(), options, "/dev/full", progress, totals, error));
        EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
        EXPECT_LT(progress.spinsDone.load(), options.spins);
    }
    // Cancelled before it starts (as when the screen closes): nothing is played.
    progress.cancel = true;
    error.clear();
    EXPECT_FALSE(RunSpins(Pirate(), options, dataDir() / "PIRATE_user", progress, totals, error));
    EXPECT_EQ(error, "cancelled");
    EXPECT_EQ(progress.spinsDone.load(), 0);
}

TEST_F(SpinRun, TheSummaryPercentagesWithoutBalanceOrBets) {
    struct Case {
        std::int64_t cash, spinPay, linePayout;
        const char* first;
        const char* line;
    };
    const Case cases[] = {
        {4875000, 150000, 121500, "percent: 97.5%", "_LinePayout Win: 81%"},
        // Everything lost and more: how much of the start went.
        {-1000000, 6000000, 0, "percent: 120%", "_LinePayout Win: 0%"},
        {0, 5000000, 0, "percent: 100%", "_LinePayout Win: 0%"},
        // No paid spin: no division by zero.
        {5000000, 0, 0, "percent: 100%", "_LinePayout Win: 0%"},
    };
    for (const Case& c : cases) {
        SpinRunTotals t;
        t.startCash = 5000000;
        t.cash = c.cash;
        t.spinPay = c.spinPay;
        t.linePayout = c.linePayout;
        t.miniGames["find"] = 300;
        const std::string s = DevTools::SummaryText(t, false);
        SCOPED_TRACE(s);
        EXPECT_NE(s.find(c.first), std::string::npos);
        EXPECT_NE(s.find(c.line), std::string::npos);
        EXPECT_NE(s.find("SpinTest Mini find Win: 300, "), std::string::npos);
        EXPECT_EQ(s.find("inf"), std::string::npos);
        EXPECT_EQ(s.find("nan"), std::string::npos);
    }
    EXPECT_EQ(DevTools::Percent(1, 3), "33.33333");
}

}  // namespace
