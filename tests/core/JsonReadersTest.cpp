/*
 * Covers the tolerant JSON readers, the list conversions built on them, the indenting formatter
 * and the nesting limit for text. Two families of readers return the same values, but those in
 * Utilities log a value that does not parse while those in JsonHelper stay silent. Failure is
 * mostly an empty optional, and a list fails as a whole when one element does. Captured log lines
 * are checked next to the results, so both the value and the noise are fixed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/util/Json.h"
#include "core/util/JsonHelper.h"
#include "core/util/Utilities.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

// An expected value of nullopt means that the reader must refuse the input.
struct IntCase {
    const char* json;  // the value under "v"
    std::optional<std::int32_t> expected;
};
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.json;
}

class IntReader : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntReader, ReadsTheTextFormAndLogsWhatDoesNotParse) {
    const auto& c = GetParam();
    // The text is spliced in as raw JSON, so null gives {"v":null} and the reader meets a real
    // null, not the word as a string.
    const Json dict = Json::parse(std::string("{\"v\":") + c.json + "}");
    LogCapture log;
    EXPECT_EQ(Utilities::parseIntFromJsonDict(dict, "v"), c.expected) << c.json;
    // Tested in both directions: a refused value must log, and an accepted one must not.
    EXPECT_EQ(log.Contains(Engine::Log::Channel::Error, "parse int err "), !c.expected.has_value()) << c.json;
    // Without clearing, the error just logged by the Utilities reader would fail the silence check
    // below.
    log.Clear();
    EXPECT_EQ(JsonHelper::parseIntFromJsonDict(dict, "v"), c.expected) << c.json;
    EXPECT_TRUE(log.Lines().empty()) << "JsonHelper readers stay silent";
}

// Numbers are judged by value, so 5.0 is 5 while 2.5 is refused. Strings may have outer spaces and
// one sign, but nothing else around the digits. 3000000000 is beyond the 32-bit maximum of
// 2147483647 and must be refused, not wrapped, both as a number and as text.
INSTANTIATE_TEST_SUITE_P(Cases, IntReader,
                         ::testing::Values(IntCase{"5", 5}, IntCase{"5.0", 5}, IntCase{"\"7\"", 7},
                                           IntCase{"\"  -3 \"", -3}, IntCase{"\"+4\"", 4},
                                           IntCase{"-2147483648", INT32_MIN},
                                           IntCase{"2147483647", INT32_MAX}, IntCase{"2.5", std::nullopt},
                                           IntCase{"null", std::nullopt}, IntCase{"true", std::nullopt},
                                           IntCase{"3000000000", std::nullopt},
                                           IntCase{"\"3000000000\"", std::nullopt},
                                           IntCase{"\"12abc\"", std::nullopt}, IntCase{"\"\"", std::nullopt},
                                           IntCase{"\"1 2\"", std::nullopt}, IntCase{"\"+-5\"", std::nullopt},
                                           IntCase{"[1]", std::nullopt}, IntCase{"{}", std::nullopt},
                                           IntCase{"1e300", std::nullopt}));

TEST(JsonReaders, MissingKeyOrNoDictionaryGivesNoneSilently) {
    LogCapture log;
    // An absent key, a null and an array in place of the dictionary all count as "nothing there",
    // which is not a parse error and so is not logged.
    EXPECT_EQ(Utilities::parseIntFromJsonDict(Json::parse("{}"), "v"), std::nullopt);
    EXPECT_EQ(Utilities::parseInt64FromJsonDict(Json(nullptr), "v"), std::nullopt);
    EXPECT_EQ(Utilities::parseBoolFromJsonDict(Json::parse("[1]"), "v"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonReaders, Int64FloatAndBoolConversions) {
    // The values sit at the 64-bit edges: bigText is the smallest value, padded with spaces, and
    // over is one more than the largest, 9223372036854775807.
    const Json d =
        Json::parse(R"({"big":3000000000,"bigText":" -9223372036854775808 ","over":"9223372036854775808",
        "f":2.5,"fText":"1.25","fBad":"x","yes":"TRUE","no":"false","one":1,"b":true})");
    LogCapture log;
    EXPECT_EQ(Utilities::parseInt64FromJsonDict(d, "big"), 3000000000LL);
    EXPECT_EQ(Utilities::parseInt64FromJsonDict(d, "bigText"), INT64_MIN);
    EXPECT_EQ(Utilities::parseInt64FromJsonDict(d, "over"), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "parse int64 err "));
    EXPECT_EQ(Utilities::parseFloatFromJsonDict(d, "f"), 2.5f);
    EXPECT_EQ(Utilities::parseFloatFromJsonDict(d, "fText"), 1.25f);
    EXPECT_EQ(Utilities::parseFloatFromJsonDict(d, "fBad"), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "parse float err "));
    EXPECT_EQ(Utilities::parseBoolFromJsonDict(d, "yes"), true);
    EXPECT_EQ(Utilities::parseBoolFromJsonDict(d, "no"), false);
    EXPECT_EQ(Utilities::parseBoolFromJsonDict(d, "b"), true);
    log.Clear();
    // Text is matched without regard to case, but the number 1 is not taken as true.
    EXPECT_EQ(Utilities::parseBoolFromJsonDict(d, "one"), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "not recognized as a valid Boolean"));
}

TEST(JsonReaders, IntListsFailWholeOnOneBadElement) {
    EXPECT_EQ(JsonHelper::parseIntList(Json::parse(R"([1,"2"," 3 ",4.0])")),
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(JsonHelper::parseIntList(Json::parse(R"([1,"x",3])")), std::nullopt);
    // The same element is too large for the 32-bit list yet fits the 64-bit one below.
    EXPECT_EQ(Utilities::parseIntList(Json::parse("[3000000000]")), std::nullopt);
    EXPECT_EQ(Utilities::parseInt64List(Json::parse("[3000000000]")),
              (std::vector<std::int64_t>{3000000000LL}));
    EXPECT_EQ(JsonHelper::parseIntList(Json::parse("{}")), std::nullopt);
}

TEST(JsonReaders, ParseIntFromStringData) {
    EXPECT_EQ(JsonHelper::ParseIntFromStringData(R"({"n":"12"})", "n"), 12);
    // This reader returns a plain number, so bad values, a non-object and broken JSON all give 0,
    // which looks the same as a stored 0.
    EXPECT_EQ(JsonHelper::ParseIntFromStringData(R"({"n":"x"})", "n"), 0);
    EXPECT_EQ(JsonHelper::ParseIntFromStringData("[1]", "n"), 0);
    EXPECT_EQ(JsonHelper::ParseIntFromStringData("{not json", "n"), 0);
}

// A record with one required key, to drive the list conversions.
struct Item : IJSONObj {
    std::int32_t n = 0;
    Json ToJSONObj() const override { return Json{{"n", n}}; }
    // On failure n keeps its old value and false is returned, which is what tells the list loader
    // to give up.
    bool LoadFromJSONObj(const Json& d) override {
        const auto v = JsonHelper::parseIntFromJsonDict(d, "n");
        if (v) n = *v;
        return v.has_value();
    }
};

TEST(JsonLists, OneFailingElementMakesTheWholeListNull) {
    // The middle element lacks "n", so the two good ones are lost as well; there is no partial
    // list.
    EXPECT_EQ(JsonHelper::LoadFromListOfObjs<Item>(Json::parse(R"([{"n":1},{"m":2},{"n":3}])")),
              std::nullopt);
    EXPECT_EQ(JsonHelper::LoadFromListOfObjs<Item>(Json::parse(R"([{"n":1},5])")), std::nullopt);
    EXPECT_EQ(JsonHelper::LoadFromListOfObjs<Item>(Json(nullptr)), std::nullopt);
    const auto loaded = JsonHelper::LoadFromListOfObjs<Item>(Json::parse(R"([{"n":1},{"n":"2"}])"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[1].n, 2);
    // The second element came in as the text "2" and goes out as the number 2, since only the
    // parsed integer is kept.
    EXPECT_EQ(JsonText::Dump(JsonHelper::ToListOfObjs(loaded)), R"([{"n":1},{"n":2}])");
    // A missing list becomes JSON null, not an empty array.
    EXPECT_TRUE(JsonHelper::ToListOfObjs(std::optional<std::vector<Item>>()).is_null());
}

struct FormatCase {
    const char* input;
    const char* expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.input;
}

class FormatJson : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatJson, IndentsOutsideTextsOnly) {
    EXPECT_EQ(JsonHelper::FormatJson(GetParam().input), GetParam().expected);
}

// Each level indents by four spaces. In the last row the closing brackets outnumber the opening
// ones, and the indent has to stop at zero instead of going negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatJson,
    ::testing::Values(FormatCase{R"({"a":[1,2]})", "{\n    \"a\": [\n        1,\n        2\n    ]\n}"},
                      FormatCase{R"({"a":"x,y"})", "{\n    \"a\": \"x,y\"\n}"},
                      // One backslash escapes the quote: the text stays open over the comma.
                      FormatCase{R"({"a":"q\",{"})", "{\n    \"a\": \"q\\\",{\"\n}"},
                      // Two backslashes close the text before the comma.
                      FormatCase{R"(["q\\",1])", "[\n    \"q\\\\\",\n    1\n]"}, FormatCase{"]]", "\n]\n]"}));

// Text from outside nested beyond the limit is refused before any parse, with the reason logged;
// text within it reads as before.
TEST(JsonTextParse, RefusesNestingBeyondTheLimit) {
    LogCapture log;
    EXPECT_TRUE(JsonText::Parse(std::string(100000, '[')).is_discarded());
    // The object counts as a level: 1 + 64 arrays make 65, which is refused, while 1 + 63 below
    // make 64, which is still read.
    EXPECT_TRUE(JsonText::Parse("{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}").is_discarded());
    EXPECT_TRUE(log.Contains(JsonText::kTooDeepMessage));
    const Json fine = JsonText::Parse("{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}");
    ASSERT_TRUE(fine.is_object());
    EXPECT_TRUE(fine["a"].is_array());
}

}  // namespace
