/*
 * Follows the user's picture through its two steps, a Graph query for the address and an HTTP
 * download from a loopback server, and checks that only a successful download is cached.
 */
#include <gtest/gtest.h>

#include "core/social/SocialKitFixture.h"
#include "platform/http/LoopbackServer.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::kPictureQuery;
using TestSupport::LogCapture;
using SocialKit = TestSupport::SocialKit;

TEST_F(SocialKit, PictureIsDownloadedOnceAndAFailedDownloadIsTriedAgain) {
    TestSupport::LoopbackServer server;
    int served = 0;
    bool fail = true;
    // The handler reads the flag by reference, so changing it alters the next answer without a
    // restart. The test changes it only after the callback has come, when no download is running.
    server.Routes().Get("/pic.png", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        if (fail) {
            res.status = 404;
            return;
        }
        res.set_content("PNGDATA", "image/png");
    });
    server.Start();
    const std::string address = server.Base() + "/pic.png";
    // The reply is built after Start because it needs the running server's address.
    settings.graphReplies[kPictureQuery] = R"({"data":{"url":")" + address + R"("}})";
    ZephSocialKitFacebook* kit = LoggedInKit();

    std::vector<SocialTexture> pictures;
    auto keep = [&](SocialTexture t) { pictures.push_back(t); };
    LogCapture log;
    kit->GetMyPicture(keep);
    ASSERT_TRUE(StepUntil([&] { return pictures.size() == 1; }));
    // A failed download still answers its caller, with null.
    EXPECT_EQ(pictures[0], nullptr);
    EXPECT_TRUE(log.Contains(Channel::Error, "fetch pic at " + address + " failed "));

    fail = false;
    kit->GetMyPicture(keep);
    ASSERT_TRUE(StepUntil([&] { return pictures.size() == 2; }));
    ASSERT_NE(pictures[1], nullptr);
    EXPECT_EQ(std::string(pictures[1]->begin(), pictures[1]->end()), "PNGDATA");
    kit->GetMyPicture(keep);
    // No frames are run before this check: the cached picture arrives within the call, as the same
    // shared object.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[2], pictures[1]);
    // The failed try and the retry each took one download and one Graph query; the cached call
    // took neither.
    EXPECT_EQ(served, 2);
    EXPECT_EQ(Client().queries(), (std::vector<std::string>{kPictureQuery, kPictureQuery}));
}

}  // namespace
