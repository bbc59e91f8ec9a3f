/*
 * Checks how DataManager loads, validates and caches machine configurations. getSlotData asks the
 * readDataFile hook for bytes, decodes them as binary or, in web config mode, as JSON text, and
 * gives out a shared configuration after validation. The fixture supplies the bytes from a map and
 * counts the reads, which tells a cached answer from a new read. Failures give null, with the
 * details in the engine log and the facade's own line in the outputLog hook.
 */
#include <gtest/gtest.h>

#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/ConfigTestSupport.h"
#include "slotmath/data/DataManager.h"
#include "support/LogCapture.h"

namespace {

using namespace Zeph::Data;

// A data manager whose data files come from a map, counting reads.
struct Fixture {
    DataManager dm;
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, int> reads;
    std::vector<std::string> logged;

    Fixture() {
        dm.readDataFile = [this](const std::string& file, std::vector<uint8_t>& data) {
            // Counted before the lookup, so that reads of missing files count too.
            ++reads[file];
            const auto it = files.find(file);
            if (it == files.end()) return false;
            data = it->second;
            return true;
        };
        dm.outputLog = [this](const std::string& text) { logged.push_back(text); };
    }
    void PutBinary(const std::string& file, ConfigData c) { files[file] = EncodeConfigData(c); }
    static ConfigData Tiny(const std::string& id) {
        // Starts from a configuration known to parse and changes just the id, so each test breaks
        // one thing at a time.
        auto c = *SlotCfgTest::Parse(SlotCfgTest::kTinyMachine);
        c._id = id;
        return c;
    }
};

TEST(SlotDataCache, LoadsOnceAndSharesTheConfiguration) {
    Fixture f;
    f.PutBinary("s1", Fixture::Tiny("s1"));
    const auto first = f.dm.getSlotData("s1");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, Fixture::Tiny("s1"));
    const auto second = f.dm.getSlotData("s1");
    // This compares pointers, not contents: both calls must return the same object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(f.reads["s1"], 1);
    // Found by the machine's name, not by its id or file name.
    EXPECT_EQ(f.dm.getSlotGameSlotData("Tiny"), first);
    EXPECT_EQ(f.dm.getSlotGameSlotData("Other"), nullptr);
}

TEST(SlotDataCache, AConfigurationOfAnotherIdIsNeverReturned) {
    Fixture f;
    // The file is stored as s2 but carries the id s9 inside.
    f.PutBinary("s2", Fixture::Tiny("s9"));
    EXPECT_EQ(f.dm.getSlotData("s2"), nullptr);
    EXPECT_EQ(f.dm.getSlotData("s2"), nullptr);
    EXPECT_EQ(f.reads["s2"], 2);  // cached under s2, but read again each time
}

TEST(SlotDataCache, FailuresGiveNullAndTheLogLine) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> setUp;
        const char* errorLine;  // "" when only the facade's own line is expected
    };
    // The three broken files fail at different stages. {1, 2, 3} does not decode at all. The other
    // two decode and then fail validation: a reel whose one item has weight 0, and a line using
    // row 4 where four rows are numbered 0 to 3.
    const Case cases[] = {
        {"missing file", [](Fixture&) {}, ""},
        {"not a data file",
         [](Fixture& f) {
             f.files["s1"] = {1, 2, 3};
         },
         "Error : machine data s1 does not decode : the stream does not start"},
        {"unusable reels",
         [](Fixture& f) {
             auto c = Fixture::Tiny("s1");
             c._reels[2] = {{1, 0}};
             f.PutBinary("s1", c);
         },
         "Error : invalid machine data s1 : machine s1: reels[2]: no symbol with a positive weight"},
        {"line outside every matrix",
         [](Fixture& f) {
             auto c = Fixture::Tiny("s1");
             c._payLines[0][2] = 4;
             f.PutBinary("s1", c);
         },
         "Error : invalid machine data s1 : machine s1: payLines[0]: row 4 outside the 4-row matrix"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TestSupport::LogCapture log;
        Fixture f;
        tc.setUp(f);
        EXPECT_EQ(f.dm.getSlotData("s1"), nullptr);
        const bool readOnce = f.reads["s1"] == 1;
        EXPECT_TRUE(readOnce);
        if (tc.errorLine[0] != '\0') {
            EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, tc.errorLine));
        }
        if (tc.name != std::string("missing file")) {
            // This line arrives through the outputLog hook, so it is looked for in the fixture's
            // list and not in the captured engine log.
            EXPECT_EQ(f.logged, std::vector<std::string>{"dataFile._configData is null"});
        }
    }
}

TEST(SlotDataCache, WebConfigModeReadsTheAuthoringText) {
    Fixture f;
    const std::string text(SlotCfgTest::kTinyMachine);
    f.files["t1"] = std::vector<uint8_t>(text.begin(), text.end());
    EXPECT_EQ(f.dm.getSlotData("t1"), nullptr);  // binary mode: the JSON text does not decode
    // The failed attempt above must not block the id: after the mode changes, the same bytes are
    // read again and parsed as text.
    f.dm.WebConfigMode(true);
    const auto c = f.dm.getSlotData("t1");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->_name, "Tiny");
}

// With no hook set, the lookup must end in null instead of calling an empty function.
TEST(SlotDataCache, NoReaderBoundGivesNull) {
    DataManager dm;
    EXPECT_EQ(dm.getSlotData("s1"), nullptr);
}

}  // namespace
