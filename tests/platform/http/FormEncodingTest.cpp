/*
 * Compares the encoder's and the header lookup's results with literal expectations; no network is
 * involved.
 */
#include <gtest/gtest.h>

#include "platform/http/HttpTypes.h"

namespace {

TEST(FormEncoding, EscapesEverythingButTheUnreservedSet) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abcXYZ019-._*", "abcXYZ019-._*"},
        {"a b", "a+b"},
        {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"05:30:00", "05%3A30%3A00"},
        {"\xC3\xA9", "%C3%A9"},  // UTF-8 bytes, upper-case hex
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Http::FormEscape(c.in), c.out) << c.in;
}

TEST(FormEncoding, JoinsFieldsInOrder) {
    // Pairs stay in the order given, not sorted by key. Keys are escaped like values, and an empty
    // value keeps its "=", so "k&" ends as "k%26=".
    EXPECT_EQ(Http::FormEncode({{"b", "1"}, {"a", "x y"}, {"k&", ""}}), "b=1&a=x+y&k%26=");
    EXPECT_EQ(Http::FormEncode({}), "");
}

TEST(Response, HeaderLookupIsCaseInsensitiveAndKeepsRepeats) {
    Http::Response r;
    r.headers = {{"Set-Cookie", "a=1"}, {"Content-Type", "text/plain"}, {"set-cookie", "b=2"}};
    EXPECT_EQ(r.HeaderValues("SET-COOKIE"), (std::vector<std::string>{"a=1", "b=2"}));
    // Of a repeated name the single lookup yields the last value.
    EXPECT_EQ(r.HeaderValue("set-cookie"), "b=2");
    EXPECT_FALSE(r.HeaderValue("Location").has_value());
}

}  // namespace
