// Every machine of data/machines/ against its documented figures: a seeded run of 10^6 local spins
// with every line bet returns the designed share of the bets and hits as often as documented, and
// the line return worked out exactly from the strips and the pay table agrees with the run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "slotmath/config/LineReturn.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"
#include "slotmath/support/FacadeFixture.h"

namespace Zeph::Data {
namespace {

constexpr std::int64_t kSpins = 1'000'000;
// Deviations beyond this many standard errors fail; a seeded run is repeatable, so a pass stays one.
constexpr double kSigmas = 4.0;

struct Machine {
    const char* id;
    SlotGameName name;
};

const Machine kMachines[] = {
    {"s1", SlotGameName::RUZAVEZIRUD},     {"s2", SlotGameName::LUCKYVEGAS},
    {"s3", SlotGameName::PIRATE},          {"s4", SlotGameName::CANDYMAGIC},
    {"s5", SlotGameName::FORESTADVENTURE}, {"s6", SlotGameName::CLASSIC7},
    {"s7", SlotGameName::MYTHSOFGREECE},   {"s8", SlotGameName::ZERIREV},
    {"s9", SlotGameName::WITCH},           {"s10", SlotGameName::ICEFIRE},
};

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<ConfigData> LoadJson(const std::string& id) {
    std::string error;
    auto config =
        ReadConfigJson(ReadFile(std::string(MARZELLE_DATA_DIR) + "/machines/" + id + ".json"), &error);
    EXPECT_NE(config, nullptr) << id << ": " << error;
    return config;
}

struct Documented {
    double returnPercent = 0;
    double hitPercent = 0;
};

// The "Designed figures" table of data/machines/README.md: | id | machine | lines | rows | return % |
// hit rate % |.
std::map<std::string, Documented> ReadDocumentedFigures() {
    std::map<std::string, Documented> figures;
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/README.md");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("## Return with bonus games", 0) == 0) break;
        if (line.rfind("| s", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|'))
            cells.push_back(cell);
        if (cells.size() < 7) continue;
        const auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        figures[trim(cells[1])] = {std::stod(cells[5]), std::stod(cells[6])};
    }
    return figures;
}

class MachineReturn : public testing::TestWithParam<Machine> {
  protected:
    void SetUp() override { DataManager::Instance().SetCheckDataLogic(true); }
    Fixture::MemoryPlayer player;
};

TEST_P(MachineReturn, SeededRunMatchesTheDesignAndTheExactLineReturn) {
    const Machine machine = GetParam();
    const auto config = LoadJson(machine.id);
    ASSERT_NE(config, nullptr);
    const auto documented = ReadDocumentedFigures();
    ASSERT_EQ(documented.count(machine.id), 1u)
        << "no row for " << machine.id << " in data/machines/README.md";
    const Documented design = documented.at(machine.id);
    // Player values are unbound here apart from the memory store: nothing is credited and no present spin
    // turns a paid spin free.
    DataManager::Instance().SetCheckDataLogic(true);

    const auto engine = MakeSlotEngine(machine.name);
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->Initialize(config));
    const std::int32_t lines = engine->MaxPayLines();

    Random::SetSeed(0x5EED0000u + static_cast<std::uint64_t>(machine.name));
    std::int64_t bet = 0;
    std::int64_t paid = 0;
    std::int64_t linePaid = 0;
    std::int64_t hits = 0;
    double sumSquares = 0;  // of each spin's payout per unit of bet
    for (std::int64_t i = 0; i < kSpins; ++i) {
        const auto result = engine->Spin(1, lines, false);
        bet += result->PayToken();
        paid += result->TotalPayout();
        linePaid += result->TotalLinePayout();
        hits += result->TotalPayout() > 0;
        const double r = static_cast<double>(result->TotalPayout()) / lines;
        sumSquares += r * r;
    }
    ASSERT_EQ(bet, kSpins * lines);

    const double n = static_cast<double>(kSpins);
    const double simulated = static_cast<double>(paid) / static_cast<double>(bet);
    const double simulatedLines = static_cast<double>(linePaid) / static_cast<double>(bet);
    const double spread = std::sqrt(std::max(0.0, sumSquares / n - simulated * simulated));
    const double margin = kSigmas * spread / std::sqrt(n);
    const double exact = ExactLineReturn(config->_reels, config->_payTables).expectedMultiple;
    const double hitRate = static_cast<double>(hits) / n;
    const double hitMargin = kSigmas * std::sqrt(hitRate * (1 - hitRate) / n);

    RecordProperty("simulated_return", std::to_string(simulated));
    RecordProperty("hit_rate", std::to_string(hitRate));
    std::printf(
        "%s: simulated return %.4f %% (exact line return %.4f %%, designed %.2f %%, margin %.3f), "
        "hit rate %.2f %% (designed %.1f %%)\n",
        machine.id, 100 * simulated, 100 * exact, design.returnPercent, 100 * margin, 100 * hitRate,
        design.hitPercent);

    EXPECT_NEAR(simulatedLines, exact, margin) << "simulated line return against the exact one";
    // The documented figures are rounded to 0.01 and 0.1 points.
    EXPECT_NEAR(simulated, design.returnPercent / 100, margin + 0.00005);
    EXPECT_NEAR(hitRate, design.hitPercent / 100, hitMargin + 0.0005);
    EXPECT_GE(design.returnPercent, 90.0);
    EXPECT_LE(design.returnPercent, 97.0);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineReturn, testing::ValuesIn(kMachines),
                         [](const testing::TestParamInfo<Machine>& info) {
                             return std::string(info.param.id);
                         });

// Every machine's engine comes out of the factory from the built-in data file the build produced.
TEST(MachineEngines, EveryMachineInitialisesFromItsBuiltInFile) {
    GameManager::Instance();
    GameManager::SlotEngineDic().clear();
    Fixture::MemoryPlayer player;
    DataManager::Instance().readDataFile = [](const std::string& id, std::vector<std::uint8_t>& bytes) {
        bytes = ReadFile(std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data/" + id + "_9");
        return !bytes.empty();
    };
    for (const Machine& machine : kMachines) {
        SCOPED_TRACE(machine.id);
        SlotEngine* engine = GameManager::Instance().GetSlotEngine(machine.name);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->Id(), machine.id);
        const auto json = LoadJson(machine.id);
        ASSERT_NE(json, nullptr);
        EXPECT_EQ(engine->MaxPayLines(), static_cast<std::int32_t>(json->_payLines.size()));
        EXPECT_EQ(engine->Config()->_reels, json->_reels);
        EXPECT_EQ(engine->Config()->_payTables, json->_payTables);
        const auto result = engine->Spin(1, engine->MaxPayLines(), false);
        ASSERT_NE(result, nullptr);
        const bool diamond = machine.name == SlotGameName::ZERIREV || machine.name == SlotGameName::WITCH;
        EXPECT_EQ(result->Matrix()->Rows(), machine.name == SlotGameName::ICEFIRE ? 4 : diamond ? 5 : 3);
    }
    GameManager::SlotEngineDic().clear();
}

}  // namespace
}  // namespace Zeph::Data
