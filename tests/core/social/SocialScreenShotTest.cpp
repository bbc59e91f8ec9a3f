/*
 * Takes screen shots through one logged-in kit while the scripted graph reply changes, and checks
 * where each outcome lands: a reply with an id in the success list, one without it in the failure
 * list, a graph error or an unreadable screen in neither. The two lists are never cleared, so
 * later checks build on what earlier shots left.
 */
#include <gtest/gtest.h>

#include "core/social/SocialKitFixture.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::LogCapture;
using SocialKit = TestSupport::SocialKit;

TEST_F(SocialKit, ScreenShotPostsTheScreenAndSortsTheReplies) {
    ZephSocialKitFacebook* kit = LoggedInKit();
    std::vector<std::string> succeeded, failed;
    const auto shoot = [&] {
        kit->ScreenShot(
            kit, [&](const std::string& r) { succeeded.push_back(r); },
            [&](const std::string& r) { failed.push_back(r); });
        Step();
    };
    ZephSocialKitFacebook::readScreen = [] {
        // 2 x 1 pixels at three bytes each take exactly these six bytes.
        return ZephSocialKitFacebook::ScreenPixels{2, 1, {255, 0, 0, 0, 0, 255}};
    };

    settings.graphReplies["me/photos"] = R"({"id":"photo-1"})";
    Client().Configure(settings);
    shoot();
    EXPECT_EQ(succeeded, std::vector<std::string>{R"({"id":"photo-1"})"});
    EXPECT_EQ(Client().queries(), std::vector<std::string>{"POST me/photos"});

    settings.graphReplies["me/photos"] = R"({"posted":false})";
    Client().Configure(settings);
    shoot();
    EXPECT_EQ(failed, std::vector<std::string>{R"({"posted":false})"});

    LogCapture log;
    settings.graphReplies.erase("me/photos");
    Client().Configure(settings);
    shoot();  // a graph error is only logged
    EXPECT_TRUE(log.Contains(Channel::Info, "no reply for this query"));
    // One success and one failure from the earlier shots: the graph error called neither callback.
    EXPECT_EQ(succeeded.size() + failed.size(), 2u);

    ZephSocialKitFacebook::readScreen = nullptr;  // no window: logged, nothing posted
    shoot();
    EXPECT_TRUE(log.Contains(Channel::Error, "ScreenShot: the screen cannot be read"));
    EXPECT_EQ(Client().queries().size(), 1u);
}

}  // namespace
