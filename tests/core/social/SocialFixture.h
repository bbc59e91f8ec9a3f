#pragma once
// A clean engine with a player record, a UI root of 720 units on a 1920 x 1080 screen, and the
// wall clock and Facebook client under the test's control.
#include <chrono>

#include "core/lobby/UserData.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/DeviceClock.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/social/FacebookClient.h"
#include "support/EngineTest.h"

namespace TestSupport {

class SocialFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(1920, 1080);
        uiRootObject = MakeUiRoot(720);
        UserData user;
        user.id = "u-1";
        user.chips = 1000;
        DataStoreAgent::Instance()->UpdateUserData(user);
        Social::FacebookClient::Instance().Configure({});
    }
    void TearDown() override {
        DeviceClock::SetSourceForTesting({});
        Social::FacebookClient::Instance().Configure({});
        EngineTest::TearDown();
    }

    // Sets the wall clock to the given UTC date and time.
    static void SetUtc(int y, int mo, int d, int h = 12) {
        using namespace std::chrono;
        const auto day = sys_days(year{y} / mo / d) + hours(h);
        DeviceClock::SetSourceForTesting([day] { return time_point_cast<system_clock::duration>(day); });
    }

    static std::size_t LogRecords(const char* key) {
        const auto lines = LocalStorageHelper::readLog(key);
        return lines ? lines->size() : 0;
    }

    // Kept out of this header: the UI namespace clashes with OpenSSL's UI type, which the
    // loopback server's header brings in.
    static Engine::GameObject* MakeUiRoot(int manualHeight);

    Engine::GameObject* uiRootObject = nullptr;
};

}  // namespace TestSupport
