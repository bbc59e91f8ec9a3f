/*
 * Checks the two layers of an update line apart from each other: the keyed XOR that turns text
 * into hex and back, and the parser that splits plain text on semicolons. The parser tests feed it
 * unscrambled text, so a failure there does not involve the key. Both layers answer refused input
 * with an empty result.
 */
#include "devserver/UpdateLine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Devserver {
namespace {

TEST(UpdateLineScramble, RoundTripsWithAKeyShorterThanTheLine) {
    const std::string line = "300;2026122610000047;900;235";
    const std::string hex = Scramble(line, "k3y");
    EXPECT_EQ(hex.size(), 2 * line.size());
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Unscramble(hex, "k3y"), line);
    // The key repeats from its first byte: byte 3 is XORed with 'k' again.
    EXPECT_EQ(hex.substr(6, 2), Scramble(line.substr(3, 1), "k"));
}

TEST(UpdateLineScramble, RefusesWhatIsNotHexOfTheLine) {
    // In order: no digits, an odd count of digits, and a character that is not hex in the first or
    // the second place of a pair.
    for (const char* bad : {"", "abc", "zz00", "0g"})
        EXPECT_FALSE(Unscramble(bad, "key")) << bad;
    // The hex is well formed here, but an empty key has no byte to XOR with.
    EXPECT_FALSE(Unscramble("0011", ""));
    EXPECT_EQ(Unscramble("4142", "\x01\x01"), "@C");  // upper-case hex reads too
}

// The last three fields are compared only for valid lines; a null extra means extraConf must be
// absent.
struct LineCase {
    const char* text;
    bool valid;
    int64_t delta = 0;
    int64_t exp = 0;
    const char* extra = nullptr;
};

TEST(UpdateLineParse, ReadsTheMergedLineFields) {
    // The second field is fourteen digits followed by a sequence of one to five: 2026122610000047
    // carries sequence 47. The semicolon inside the third case's JSON must not end its field.
    const LineCase cases[] = {
        {"300;2026122610000047;900;235", true, 300, 235},
        {"-2500;202612261000000;0;0", true, -2500, 0},
        {"0;2026122610000099999;5;7;{\"a\":\"x;y\",\"n\":1}", true, 0, 7, "{\"a\":\"x;y\",\"n\":1}"},
        {"0;2026122610000012;5;7;", true, 0, 7},      // an empty fifth field carries nothing
        {"300;20261226100000;900;235", false},        // no sequence number
        {"300;20261226100000123456;900;235", false},  // sequence of six digits
        {"300;2026122610000x47;900;235", false},
        {"abc;2026122610000047;900;235", false},
        {"300;2026122610000047;900", false},
        {"300;2026122610000047;900;-1", false},         // experience below 0
        {"300;2026122610000047;900;235;[1,2]", false},  // extra configuration is not an object
        {"300;2026122610000047;900;235;{bad", false},
        {"99999999999999999999;2026122610000047;1;1", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto line = ParseUpdateLine(c.text);
        ASSERT_EQ(line.has_value(), c.valid) << c.text;
        if (!line) continue;
        EXPECT_EQ(line->chipDelta, c.delta) << c.text;
        EXPECT_EQ(line->reportedExp, c.exp) << c.text;
        EXPECT_EQ(line->extraConf.has_value(), c.extra != nullptr) << c.text;
        if (c.extra) {
            EXPECT_EQ(nlohmann::ordered_json::parse(*line->extraConf), nlohmann::ordered_json::parse(c.extra));
        }
    }
}

}  // namespace
}  // namespace Devserver
