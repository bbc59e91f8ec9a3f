// Every shipped machine: its authoring file reads, its built-in file (converted by the build) reads back
// into the same configuration, a reel engine can use it, and its designed return is the one documented.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/LineReturn.h"
#include "slotmath/config/SLotDataFile.h"

namespace {

using namespace Zeph::Data;

struct Machine {
    const char* id;
    int rows;
    bool freeReels;         // the machine's engine builds its own free-spin reel set
    const char* ruleBlock;  // the trigger whose block decides the bonus-on-pay-line rule, or ""
};

const Machine kMachines[] = {
    {"s1", 3, true, "wheel"}, {"s2", 3, false, ""},      {"s3", 3, true, ""},        {"s4", 3, true, ""},
    {"s5", 3, false, ""},     {"s6", 3, false, "wheel"}, {"s7", 3, true, "corvane"}, {"s8", 3, true, ""},
    {"s9", 3, true, ""},      {"s10", 4, true, ""},
};

std::shared_ptr<ConfigData> ReadJson(const std::string& id) {
    const auto bytes = FileIOHelper::ReadBytes(std::string(MARZELLE_DATA_DIR) + "/machines/" + id + ".json");
    if (!bytes) return nullptr;
    std::string error;
    auto c = ReadConfigJson(*bytes, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// The "| id | name | lines | rows | return % | hit rate % |" rows of data/machines/README.md.
std::map<std::string, double> DocumentedReturns() {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/README.md");
    std::map<std::string, double> out;
    std::string line;
    while (std::getline(in, line)) {
        // Only the designed figures: the table of returns with bonus games follows them.
        if (line.rfind("## Return with bonus games", 0) == 0) break;
        if (line.rfind("| s", 0) != 0) continue;
        std::stringstream cells(line);
        std::string cell;
        std::vector<std::string> parts;
        while (std::getline(cells, cell, '|'))
            parts.push_back(cell);
        if (parts.size() < 6) continue;
        std::stringstream id(parts[1]);
        std::string key;
        id >> key;
        out[key] = std::stod(parts[5]);
    }
    return out;
}

TEST(MachineFiles, EveryMachineConvertsAndReadsBack) {
    for (const auto& m : kMachines) {
        SCOPED_TRACE(m.id);
        const auto json = ReadJson(m.id);
        ASSERT_TRUE(json);
        EXPECT_EQ(json->_id, m.id);
        EXPECT_EQ(json->Validate(m.rows, ConfigData::kMatrixCols, m.freeReels), "");
        const int lines = static_cast<int>(json->_payLines.size());
        EXPECT_GE(lines, 15);
        EXPECT_LE(lines, 25);

        const auto built = FileIOHelper::ReadBytes(std::string(MARZELLE_GENERATED_DATA_DIR) +
                                                   "/resources/Data/" + m.id + "_9");
        ASSERT_TRUE(built);
        std::string error;
        const auto back = DecodeConfigData(*built, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, *json);
    }
}

TEST(MachineFiles, BonusRuleBlocksArePresent) {
    for (const auto& m : kMachines) {
        SCOPED_TRACE(m.id);
        const auto c = ReadJson(m.id);
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->_listMiniGame.empty());
        if (*m.ruleBlock) {
            const auto* block = c->getMiniGame(m.ruleBlock);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(block->_mustOnActivePayLine);
        }
    }
}

TEST(MachineFiles, DesignedReturnIsDocumentedAndInRange) {
    const auto documented = DocumentedReturns();
    for (const auto& m : kMachines) {
        SCOPED_TRACE(m.id);
        const auto c = ReadJson(m.id);
        ASSERT_TRUE(c);
        const double rtp = ExactLineReturn(c->_reels, c->_payTables).expectedMultiple * 100.0;
        EXPECT_GE(rtp, 90.0);
        EXPECT_LE(rtp, 97.0);
        ASSERT_TRUE(documented.count(m.id)) << "no README row";
        EXPECT_NEAR(documented.at(m.id), rtp, 0.006);  // the README gives two decimals
    }
}

}  // namespace

namespace {

// The Zerirev screen draws a run of wilds as one picture four cells tall, so every run of wild
// cells on its strips, base and free-spin alike, read around each strip, is exactly four long.
TEST(MachineFiles, ZerirevWildsComeInBlocksOfFour) {
    const auto c = ReadJson("s8");
    ASSERT_TRUE(c);
    const std::pair<const char*, const IntListListList*> sets[] = {{"reels", &c->_reels},
                                                                   {"freeSpinReels", &c->_alternateReels}};
    for (const auto& [name, reels] : sets) {
        SCOPED_TRACE(name);
        int blocks = 0;
        for (std::size_t r = 0; r < reels->size(); ++r) {
            SCOPED_TRACE(r);
            std::vector<bool> wild;
            for (const auto& item : (*reels)[r])
                wild.insert(wild.end(), static_cast<std::size_t>(item[1]), (item[0] & 255) == 12);
            const std::size_t n = wild.size();
            ASSERT_GT(n, 0u);
            for (std::size_t i = 0; i < n; ++i) {
                if (!wild[i] || wild[(i + n - 1) % n]) continue;  // not the first cell of a run
                std::size_t length = 0;
                while (length < n && wild[(i + length) % n])
                    ++length;
                EXPECT_EQ(length, 4u) << "a run of wilds starting at cell " << i;
                ++blocks;
            }
        }
        EXPECT_GT(blocks, 0);
    }
}

}  // namespace
