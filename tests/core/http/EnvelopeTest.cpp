#include <gtest/gtest.h>

#include "core/web/WebServiceEnvelope.h"
#include "support/LogCapture.h"

namespace {

using namespace WebServiceEnvelope;

TEST(ParseAPIResult, EnvelopeRules) {
    const struct {
        const char* reply;
        bool ok;
        std::int32_t code;
        std::optional<std::string> message;
        std::optional<std::string> data;  // JSON text of dataObj
    } cases[] = {
        {R"({"code":0,"data":{"a":1}})", true, 0, std::nullopt, R"({"a":1})"},
        {R"({"code":"0","data":{"a":1}})", true, 0, std::nullopt, R"({"a":1})"},
        {R"({"code":0,"data":[1,2]})", true, 0, std::nullopt, "[1,2]"},
        {R"({"code":0,"data":"t"})", true, 0, std::nullopt, R"("t")"},
        {R"({"code":0,"data":null})", true, 0, std::nullopt, std::nullopt},
        {R"({"code":0,"message":"ignored"})", true, 0, std::nullopt, std::nullopt},
        {R"({"code":5})", true, 5, std::nullopt, std::nullopt},
        {R"({"code":5,"message":"x","data":{"a":1}})", true, 5, "x", std::nullopt},
        {R"({"code":-3,"message":7})", true, -3, std::nullopt, std::nullopt},
        {R"({"code":"ok"})", false, -1, std::nullopt, std::nullopt},
        {R"({"code":1.5})", false, -1, std::nullopt, std::nullopt},
        {R"({"data":{}})", false, -1, std::nullopt, std::nullopt},
        {"[]", false, -1, std::nullopt, std::nullopt},
        {"null", false, -1, std::nullopt, std::nullopt},
        {"", false, -1, std::nullopt, std::nullopt},
        {"<html>busy</html>", false, -1, std::nullopt, std::nullopt},
    };
    TestSupport::LogCapture logs;
    for (const auto& c : cases) {
        std::int32_t code = 99;
        std::optional<std::string> message = "stale";
        std::optional<Json> data = Json("stale");
        EXPECT_EQ(parseAPIResult(c.reply, code, message, data), c.ok) << c.reply;
        EXPECT_EQ(code, c.code) << c.reply;
        EXPECT_EQ(message, c.message) << c.reply;
        EXPECT_EQ(data ? std::optional<std::string>(JsonText::Dump(*data)) : std::nullopt, c.data) << c.reply;
    }
}

TEST(ParseCookies, TakesNameAndValueBeforeTheFirstSemicolon) {
    const HeaderMap cookies = ParseCookies({
        "uid=7; Path=/; Expires=Wed, 21 Oct 2026 07:28:00 GMT",
        "  skey=ab+c/d==  ; HttpOnly",  // a session key holding "=" survives whole
        "flagonly; Secure",
        "=nameless",
        "uid=8",  // a later cookie of a name wins
        "",
    });
    EXPECT_EQ(cookies, (HeaderMap{{"uid", "8"}, {"skey", "ab+c/d=="}}));
}

TEST(ParseCookies, KeepsValueWithEqualsSign) {
    EXPECT_EQ(ParseCookies({"skey=a=b=c; Path=/"}), (HeaderMap{{"skey", "a=b=c"}}));
    EXPECT_EQ(ParseCookies({"skey=; Path=/"}), (HeaderMap{{"skey", ""}}));
}

TEST(CookieHeader, BeforeAndAfterLogin) {
    EXPECT_EQ(CookieHeader("", ""), "uid=; skey=");
    EXPECT_EQ(CookieHeader("42", "k=v"), "uid=42; skey=k=v");
}

TEST(EncUpdateData, XorsWithTheRepeatingKeyAsLowerCaseHex) {
    // 'A' ^ 'k' = 0x2a, 'B' ^ 'k' = 0x29.
    EXPECT_EQ(encUpdateData("AB", "k"), "2a29");
    // The key restarts from its first byte: a^x b^y c^x d^y.
    EXPECT_EQ(encUpdateData("abcd", "xy"), "191b1b1d");
    // A key longer than the line uses its first bytes only; a zero result byte keeps both digits.
    EXPECT_EQ(encUpdateData("ab", "abcdef"), "0000");
}

TEST(EncUpdateData, UsesUtf8BytesAndRoundTrips) {
    const std::string line = "300;2026122610120547;900;235;{\"n\":\"\xC3\xA9;x\"}";
    const std::string key = "s3cr=t";
    const std::string hex = encUpdateData(line, key);
    EXPECT_EQ(hex.size(), 2 * line.size());
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(decUpdateData(hex, key), line);
    EXPECT_NE(decUpdateData(hex, "other"), line);
    EXPECT_FALSE(decUpdateData("abc", key).has_value());
    EXPECT_FALSE(decUpdateData("zz", key).has_value());
}

TEST(EncUpdateData, EmptyInputsStillGiveHex) {
    EXPECT_FALSE(encUpdateData("", "k").empty());
    EXPECT_EQ(encUpdateData("ab", "").size(), 4u);
}

TEST(FormatUtcOffset, SignedHoursMinutesSeconds) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {19800, "05:30:00"},  {-18000, "-05:00:00"}, {0, "00:00:00"},
        {-1800, "-00:30:00"}, {45296, "12:34:56"},   {50400, "14:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUtcOffset(c.seconds), c.text) << c.seconds;
}

}  // namespace
