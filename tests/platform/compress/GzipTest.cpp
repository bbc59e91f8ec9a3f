// The one gzip helper: round trip, the caller's limit, and damaged input refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/compress/Gzip.h"

namespace {

TEST(GzipTest, RoundTripsAndHonoursTheLimit) {
    const std::string text(100000, 'x');
    const std::string packed = Compress::Gzip(text);
    ASSERT_TRUE(Compress::IsGzip(packed));
    EXPECT_EQ(Compress::Gunzip(packed, text.size()), text);

    // The limit is inclusive: 100000 bytes fit a limit of 100000, while 99999 refuses the whole
    // result instead of returning a shortened one.
    std::string error;
    EXPECT_EQ(Compress::Gunzip(packed, text.size() - 1, &error), std::nullopt);
    EXPECT_NE(error.find("inflates past 99999 bytes"), std::string::npos) << error;
}

TEST(GzipTest, RefusesDamagedInput) {
    // The bad trailer case flips the lowest bit of the final byte, which belongs to the length
    // stored at the end of a gzip stream. The compressed data stays intact, so just the closing
    // check can notice it.
    const std::string packed = Compress::Gzip("some text to pack");
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", packed.substr(0, packed.size() / 2)},
        {"no gzip", "plain text"},
        {"empty", ""},
        {"bad trailer", packed.substr(0, packed.size() - 1) + char(packed.back() ^ 1)},
    };
    for (const auto& c : cases) {
        std::string error;
        // The limit is far above the packed text, so a refusal here comes from the damage and not
        // from the size.
        EXPECT_EQ(Compress::Gunzip(c.bytes, Compress::kMiB, &error), std::nullopt) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

}  // namespace
