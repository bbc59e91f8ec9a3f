/*
 * Checks how a server setting or prefix, a path and query fields are joined into the addresses the
 * client requests. Prefix and server are static state shared between tests, so the fixture sets a
 * known prefix before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include "core/web/URLs.h"

namespace {

class URLsTest : public ::testing::Test {
  protected:
    void SetUp() override { URLs::SetUrlPrefix("http://game.test:3009/"); }
    void TearDown() override { URLs::SetUrlPrefix(""); }
};

TEST_F(URLsTest, PrefixDropsTrailingSlashAndEmptyGoesBackToTheServerSet) {
    EXPECT_EQ(URLs::URL_PREFIX(), "http://game.test:3009");
    URLs::SetUrlPrefix("");
    EXPECT_EQ(URLs::URL_PREFIX(), "http://127.0.0.1:3009");
    URLs::SetServer("https://games.example/", 8443);
    EXPECT_EQ(URLs::URL_PREFIX(), "https://games.example:8443");
    URLs::SetServer("10.0.0.2", 8443);
    EXPECT_EQ(URLs::URL_PREFIX(), "http://10.0.0.2:8443");
    URLs::SetServer("::1", 3009);
    EXPECT_EQ(URLs::URL_PREFIX(), "http://[::1]:3009");
    // TearDown resets the prefix only; without this line the last server would stay set for later
    // tests.
    URLs::SetServer(URLs::kDefaultServer, URLs::kDefaultHttpPort);
}

TEST_F(URLsTest, FullAddresses) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/api/lobby", "http://game.test:3009/api/lobby"},
        {"http://cdn.test/x.gab", "http://cdn.test/x.gab"},
        {"https://cdn.test/x.gab", "https://cdn.test/x.gab"},
        {"ftp://cdn.test/x", "http://game.test:3009ftp://cdn.test/x"},
    };
    // Only http and https addresses pass unchanged. The ftp one is treated as a path and joined to
    // the prefix without a slash.
    for (const auto& c : cases)
        EXPECT_EQ(URLs::getFullURL(c.in), c.out) << c.in;
}

TEST_F(URLsTest, FaceAndDownloadAddresses) {
    EXPECT_EQ(URLs::getFullFaceURL("7.png"), "http://game.test:3009/static/face/7.png");
    EXPECT_EQ(URLs::getFullFaceURL("/static/face/7.png"), "http://game.test:3009/static/face/7.png");
    EXPECT_EQ(URLs::getFullFaceURL("https://pics.test/7.png"), "https://pics.test/7.png");
    EXPECT_EQ(URLs::getGameDataURL("s3", 12), "http://game.test:3009/static/gd/s3_12");
    EXPECT_EQ(URLs::getGameAssetBundleURL("s10", 2),
              std::string("http://game.test:3009/static/gab_android/s10_2") + URLs::ASSET_BUNDLE_EXTENSION);
}

TEST_F(URLsTest, GetAddressWithQuery) {
    EXPECT_EQ(URLs::buildHTTPGetURL("http://h/api/lobby", std::nullopt), "http://h/api/lobby");
    // An empty field list still adds the "?", unlike no list at all.
    EXPECT_EQ(URLs::buildHTTPGetURL("http://h/api/lobby", FormFields{}), "http://h/api/lobby?");
    EXPECT_EQ(URLs::buildHTTPGetURL("http://h/api/lobby", FormFields{{"ver", "3.1.9"}, {"b", "x y"}}),
              "http://h/api/lobby?&ver=3.1.9&b=x y");
}

}  // namespace
