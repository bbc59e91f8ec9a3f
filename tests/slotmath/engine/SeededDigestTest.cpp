// The seeded outcome of every shipped machine, pinned: 100,000 spins from a fixed seed, with a
// stock of present spins at the start, must play exactly as they always have. A change to the
// draw, the evaluation, the payout or the present-spin rule changes the digest.
#include <gtest/gtest.h>

#include <chrono>

#include "slotmath/activity/ActivityEngine.h"
#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/SpinResult.h"
#include "slotmath/support/FacadeFixture.h"
#include "slotmath/support/SpinDigest.h"

namespace Zeph::Data {
namespace {

using Fixture::kShippedMachines;
using Fixture::ShippedMachine;

constexpr std::int32_t kSpins = 100'000;
constexpr std::int32_t kPresentStock = 2'000;

struct Pinned {
    const char* id;
    std::uint64_t digest;
};

// Taken from the engine as it stood before its generator became per-engine state; s2 and s8
// since their strips carry the letters and roses of their bonus games; s8 and s9 again when they
// began dealing their diamond (five rows, 0 below the short reels; same draws and lines), s8
// after both; all but s8 again when their strips were leaned and their scatters set for the free
// spins (s6's strips then took scatters), and s8 again when its base strips took their wilds in
// blocks of four (one block a reel, the pay table lowered to keep the line return).
constexpr Pinned kPinned[] = {
    {"s1", 0x79674151d10fc140ull},  {"s2", 0xe94a3515c5182ed5ull}, {"s3", 0xe4d05cc55e08aee3ull},
    {"s4", 0x722b17b8b162731full},  {"s5", 0xe2ff23d0ea22a561ull}, {"s6", 0x2a8e67e51efc61baull},
    {"s7", 0x7b748a0d8699d18aull},  {"s8", 0x7730d5e176231131ull}, {"s9", 0xb542904d39fa5ecaull},
    {"s10", 0x16ae41c84e53f65bull},
};

std::uint64_t PinnedDigest(const std::string& id) {
    for (const Pinned& p : kPinned)
        if (id == p.id) return p.digest;
    return 0;
}

std::uint64_t SeedOf(SlotGameName name) {
    return 0xD16E5700u + static_cast<std::uint64_t>(name);
}

class SeededDigest : public testing::TestWithParam<ShippedMachine> {
  protected:
    void SetUp() override {
        // A fixed day, so the daily record of present spins reads the same on every run.
        ActivityEngine::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::hours(490'000)); });
        player.gameData[std::string(ConfigDataTag::PRESENTUSERFREECOUNT)] = kPresentStock;
        player.interScene[std::string(ConfigDataTag::L_free_spins)] = kPresentStock;
    }
    void TearDown() override { ActivityEngine::SetClock({}); }
    Fixture::MemoryPlayer player;
};

TEST_P(SeededDigest, HundredThousandSeededSpinsPlayAsPinned) {
    const ShippedMachine machine = GetParam();
    const auto config = Fixture::LoadShippedMachine(machine.id);
    ASSERT_NE(config, nullptr);

    Random::SetSeed(SeedOf(machine.name));
    const auto engine = MakeSlotEngine(machine.name);
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->Initialize(config));
    const std::int32_t lines = engine->MaxPayLines();

    Fixture::SpinDigest digest;
    std::int32_t presentSpins = 0;
    for (std::int32_t i = 0; i < kSpins; ++i) {
        const auto result = engine->Spin(1 + i % 3, Fixture::DigestBetLines(i, lines), true);
        ASSERT_NE(result, nullptr);
        presentSpins += result->PayToken() == 0 && !result->FreeSpin();
        digest.Add(*result);
    }
    std::int64_t credited = 0;
    for (const std::int64_t c : player.credits)
        credited += c;
    digest.Add(credited);
    digest.Add(static_cast<std::int64_t>(player.credits.size()));

    // Every present spin of the stock was played, each redrawn under the cap.
    EXPECT_EQ(presentSpins, kPresentStock);
    EXPECT_EQ(digest.Value(), PinnedDigest(machine.id))
        << machine.id << " digest 0x" << std::hex << digest.Value();
}

// An engine with a generator of its own, spinning into one record it keeps, plays the same run
// while the shared generator is reseeded and drawn from between its spins.
TEST_P(SeededDigest, OwnGeneratorAndKeptRecordPlayThePinnedRun) {
    const ShippedMachine machine = GetParam();
    const auto config = Fixture::LoadShippedMachine(machine.id);
    ASSERT_NE(config, nullptr);

    Random::SetSeed(1);
    const auto engine = MakeSlotEngine(machine.name);
    ASSERT_NE(engine, nullptr);
    engine->SeedGenerator(SeedOf(machine.name));
    ASSERT_TRUE(engine->Initialize(config));
    const std::int32_t lines = engine->MaxPayLines();

    Fixture::SpinDigest digest;
    SpinResult result(0, 0, 0);
    for (std::int32_t i = 0; i < kSpins; ++i) {
        ASSERT_TRUE(engine->Spin(1 + i % 3, Fixture::DigestBetLines(i, lines), true, result));
        digest.Add(result);
        Random::Next();
    }
    std::int64_t credited = 0;
    for (const std::int64_t c : player.credits)
        credited += c;
    digest.Add(credited);
    digest.Add(static_cast<std::int64_t>(player.credits.size()));
    EXPECT_EQ(digest.Value(), PinnedDigest(machine.id))
        << machine.id << " digest 0x" << std::hex << digest.Value();
}

INSTANTIATE_TEST_SUITE_P(Machines, SeededDigest, testing::ValuesIn(kShippedMachines),
                         [](const testing::TestParamInfo<ShippedMachine>& info) {
                             return std::string(info.param.id);
                         });

}  // namespace
}  // namespace Zeph::Data
