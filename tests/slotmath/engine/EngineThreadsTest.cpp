// Seeded engines spinning on eight threads at once, with one loaded configuration per machine
// shared between them: each thread plays exactly what its seed plays alone. Built once more under
// ThreadSanitizer, where any state the engines share and write is reported.
#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <thread>
#include <vector>

#include "slotmath/engine/MachineEngines.h"
#include "slotmath/result/SpinResult.h"
#include "slotmath/support/FacadeFixture.h"
#include "slotmath/support/SpinDigest.h"

namespace Zeph::Data {
namespace {

constexpr int kThreads = 8;
#if defined(__SANITIZE_THREAD__)
// Every access is checked there, so fewer spins still cover every step many times.
constexpr std::int32_t kSpins = 4'000;
#else
constexpr std::int32_t kSpins = 20'000;
#endif

struct Player {
    SlotGameName name;
    std::shared_ptr<ConfigData> config;
    std::uint64_t seed;
    bool keptRecord;  // spins into one record it keeps, else through the allocating call
};

std::uint64_t Play(const Player& p) {
    const auto engine = MakeSlotEngine(p.name);
    if (!engine) return 0;
    engine->SeedGenerator(p.seed);
    if (!engine->Initialize(p.config)) return 0;
    const std::int32_t lines = engine->MaxPayLines();
    Fixture::SpinDigest digest;
    SpinResult kept(0, 0, 0);
    for (std::int32_t i = 0; i < kSpins; ++i) {
        const std::int32_t betLines = Fixture::DigestBetLines(i, lines);
        if (p.keptRecord) {
            if (!engine->Spin(1 + i % 3, betLines, true, kept)) return 0;
            digest.Add(kept);
        } else {
            const auto result = engine->Spin(1 + i % 3, betLines, true);
            if (!result) return 0;
            digest.Add(*result);
        }
    }
    return digest.Value();
}

class EngineThreads : public testing::Test {
  protected:
    // The local game server's setting: the engines draw and pay, nothing is bound or credited.
    void SetUp() override {
        Fixture::UnbindFacade();
        DataManager::Instance().SetCheckDataLogic(true);
    }
    void TearDown() override { Fixture::UnbindFacade(); }
};

TEST_F(EngineThreads, EightEnginesAtOncePlayAsEachAlone) {
    // A 25-line machine, the 15-line one and the 4-row one, two threads sharing each configuration.
    const std::array<std::pair<const char*, SlotGameName>, 3> machines = {{
        {"s3", SlotGameName::PIRATE},
        {"s6", SlotGameName::CLASSIC7},
        {"s10", SlotGameName::ICEFIRE},
    }};
    std::vector<std::shared_ptr<ConfigData>> configs;
    for (const auto& [id, name] : machines) {
        configs.push_back(Fixture::LoadShippedMachine(id));
        ASSERT_NE(configs.back(), nullptr) << id;
    }
    std::vector<Player> players;
    for (int t = 0; t < kThreads; ++t) {
        const std::size_t m = static_cast<std::size_t>(t) % machines.size();
        players.push_back(
            {machines[m].second, configs[m], 0xC0FFEE00u + static_cast<std::uint64_t>(t), t % 2 == 0});
    }

    std::vector<std::uint64_t> together(kThreads, 0);
    {
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                together[static_cast<std::size_t>(t)] = Play(players[static_cast<std::size_t>(t)]);
            });
        }
    }
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        const std::uint64_t alone = Play(players[static_cast<std::size_t>(t)]);
        EXPECT_NE(alone, 0u) << "the engine did not initialise or spin";
        EXPECT_EQ(together[static_cast<std::size_t>(t)], alone);
    }
    // Two threads on one machine with different seeds play different runs.
    EXPECT_NE(together[0], together[3]);
}

}  // namespace
}  // namespace Zeph::Data
