/*
 * Sends a slot configuration through its binary object form, and the authoring text through its
 * scrambled gzip web form, and compares what comes back. Both decoders answer an empty result for
 * input they cannot read, and the configuration decoder also gives the reason. RichConfig()
 * supplies the filled configuration for the round trip and the truncation test. The last test
 * reads the web form with the separate unpacker of the utilities, so encoder and unpacker must
 * change together.
 */
#include <gtest/gtest.h>

#include "core/util/Utilities.h"
#include "platform/serialization/Nrbf.h"
#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/ConfigTestSupport.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/WebDataFile.h"

namespace {

using namespace Zeph::Data;

// Picks values that a careless encoder would lose: a non-ASCII letter, a negative pay, a code
// above 255, an empty reel and an empty list.
ConfigData RichConfig() {
    auto c = *SlotCfgTest::Parse(R"({"id":"s9","name":"Witch \u00e9","level":20,"scatterToBox":3,
        "betsPerLine":[[1,1],[5,3]],"auto":[],"payLines":[[1,1,1,1,1]],"payTable":[[0,0,5,10,-20]],
        "reels":[[[1,3],[524,1]],[]],"freeSpinReels":[[[12,2]]],"wins":{"meta":500},"dontShuffle":false,
        "scatter":{"count":3,"trigger":"freePlay"},"bonus":{"percent":5,"trigger":"wheel","mustOnActivePayLine":1},
        "miniGame":{"freePlay":[[3,10],[4,15]],"wheel":[1,2,3]}})");
    // The jackpot and the block's header are not in the text above, so they are filled in by hand
    // to take part in the round trip.
    c._wins._jackpot = 2500;
    c._listMiniGame[0]._header._flag = {1, 2, 3, 4};
    c._listMiniGame[0]._header._headerLen = 14;
    return c;
}

TEST(ConfigDataBinary, RoundTripsEveryField) {
    const auto c = RichConfig();
    const auto bytes = EncodeConfigData(c);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    const auto back = DecodeConfigData(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, c);
    // The default configuration must survive too: its empty strings and lists have to come back as
    // empty, not as missing members.
    EXPECT_EQ(*DecodeConfigData(EncodeConfigData(ConfigData{})), ConfigData{});
}

TEST(ConfigDataBinary, RefusesAnotherRootClassOrShape) {
    Nrbf::Object other{"Zeph.Data.Other", "Marzelle.SlotMath", {{"_id", Nrbf::MakeString("s1")}}};
    std::string error;
    EXPECT_FALSE(DecodeConfigData(Nrbf::Write(Nrbf::Value{other}), &error));
    EXPECT_EQ(error, "root object: expected a Zeph.Data.ConfigData");

    // The class is right but only the first member is there, so the message names the first one
    // missing.
    Nrbf::Object partial{"Zeph.Data.ConfigData", "Marzelle.SlotMath", {{"_id", Nrbf::MakeString("s1")}}};
    EXPECT_FALSE(DecodeConfigData(Nrbf::Write(Nrbf::Value{partial}), &error));
    EXPECT_EQ(error, "Zeph.Data.ConfigData has no member _name");

    // Other members are missing here as well, but _id is checked first, so its wrong type is what
    // gets reported.
    Nrbf::Object wrongType{"Zeph.Data.ConfigData",
                           "Marzelle.SlotMath",
                           {{"_id", Nrbf::MakeInt32(1)}, {"_name", Nrbf::MakeString("x")}}};
    EXPECT_FALSE(DecodeConfigData(Nrbf::Write(Nrbf::Value{wrongType}), &error));
    EXPECT_EQ(error, "Zeph.Data.ConfigData._id: expected a string");
}

TEST(ConfigDataBinary, TruncatedFileIsRefused) {
    const auto bytes = EncodeConfigData(RichConfig());
    // Cuts to nothing, inside the start, in the middle and just before the last byte. The last cut
    // shows that even one missing byte is noticed.
    for (size_t keep : {size_t{0}, size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        std::string error;
        EXPECT_FALSE(DecodeConfigData(std::span(bytes).first(keep), &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(WebDataFile, RoundTripAndScramble) {
    const std::string text = std::string(SlotCfgTest::kTinyMachine);
    auto bytes = EncodeWebData(text);
    ASSERT_GT(bytes.size(), 10u);
    // Scrambled: the gzip magic is not visible until the XOR is undone.
    EXPECT_FALSE(bytes[0] == 0x1f && bytes[1] == 0x8b);
    // XOR with the same byte undoes itself, so applying the key once more gives back the first
    // gzip byte.
    EXPECT_EQ((bytes[0] ^ FileIOHelper::kScrambleByte), 0x1f);
    EXPECT_EQ(DecodeWebData(bytes), text);
    // Half a stream unscrambles correctly but ends before its gzip trailer, so it must be refused
    // and not returned as partial text.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(DecodeWebData(bytes));
    EXPECT_FALSE(DecodeWebData(std::vector<uint8_t>{1, 2, 3}));
}

// The download unpacker of the utilities reads our web data files: same key, same gzip stream.
TEST(WebDataFile, TheGameDataUnpackerReadsIt) {
    const std::string text = std::string(SlotCfgTest::kTinyMachine);
    auto bytes = EncodeWebData(text);
    const auto unpacked = Utilities::gdUnpack(&bytes);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(std::string(unpacked->begin(), unpacked->end()), text);
}

}  // namespace
