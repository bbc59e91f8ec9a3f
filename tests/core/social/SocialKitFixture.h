#pragma once
// The social kit with a configured Facebook client stand-in (user 42, "tok-secret").
#include <chrono>
#include <functional>
#include <thread>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/social/SocialFixture.h"

namespace TestSupport {

inline constexpr const char* kNameQuery = "/me?fields=id,name&locale=zh_CN";
inline constexpr const char* kPictureQuery = "/42/picture?g&redirect=false";

class SocialKit : public SocialFixture {
  protected:
    void SetUp() override {
        SocialFixture::SetUp();
        settings.appId = "777";
        settings.userId = "42";
        settings.userName = "Ann";
        settings.accessToken = "tok-secret";
        // The server's grant for a feed post, as the share panel would ask for it.
        ZephSocialKitFacebook::grantFeedReward = [](auto done) { done(1200); };
    }
    void TearDown() override {
        ZephSocialKitFacebook::grantFeedReward = nullptr;
        ZephSocialKitFacebook::playLobbyCoinFlight = nullptr;
        SocialFixture::TearDown();
    }
    Social::FacebookClient& Client() { return Social::FacebookClient::Instance(); }
    // Configures the client, initialises and logs in.
    ZephSocialKitFacebook* LoggedInKit() {
        Client().Configure(settings);
        ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
        kit->Init(nullptr);
        kit->Login(nullptr);
        return kit;
    }
    // Runs frames until `done` holds, for exchanges with a real server (5 s deadline).
    static bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    Social::FacebookStandInSettings settings;
};

}  // namespace TestSupport
