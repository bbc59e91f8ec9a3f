#pragma once
// A client in the lobby against the local game server in the test's process: the phone's player
// logs in, the lobby loads, and the screen can be drawn and compared with a reference picture.
#include <gtest/gtest.h>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "social/GameAchievement.h"
#include "social/RoadServer.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/LogCapture.h"
#include "support/OffscreenScreen.h"

namespace SocialTest {

class LobbySession : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.ok());
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        screen_.Close();
        EngineTest::TearDown();
        URLs::SetUrlPrefix("");
        LocalStorageHelper::SetRootDirectory("");
    }
    // A login of the phone's player as the client reads it, then the lobby.
    void LoginAndEnterLobby() {
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server.port()));
        const auto reply = server.Login("phone-1", fbId);
        ASSERT_TRUE(reply);
        HeaderMap cookies(reply->cookies.begin(), reply->cookies.end());
        const auto login = WebServiceClient::parseLoginResFromHTTPResponse(reply->body, cookies);
        ASSERT_TRUE(login);
        DataStoreAgent* agent = DataStoreAgent::Instance();
        ASSERT_TRUE(login->userData);
        agent->UpdateUserData(*login->userData);
        agent->Uid = login->uid;
        agent->Skey = login->skey;
        agent->shortID = login->userData->shortId;
        uid = std::stoll(login->uid);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(3, 1.0 / 60);
        // The table arrives from the server. The wait runs frames of no game time: however long the
        // exchange takes on a loaded machine, the achievements' upload schedule, which counts game
        // time from the login, is where the tests expect it.
        ASSERT_TRUE(
            TestSupport::FramesUntil([] { return !GameAchievement::Instance()->AllAchItems().empty(); }, 0));
        // So does the upload the lobby starts: an answer still on its way would bring back the
        // values of before a test sets its own.
        ASSERT_TRUE(
            TestSupport::FramesUntil([] { return !DataStoreAgent::Instance()->flushingLogToServer; }, 0));
    }
    void Restart() {
        screen_.Close();
        Engine::Reset();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        LoginAndEnterLobby();
    }
    // The server's balance once the lobby's change-log upload has carried what was credited.
    int64_t Paid() {
        int frames = 0;
        TestSupport::FramesUntil(
            [&] {
                if (frames++ % 10 == 0) DataStoreAgent::Instance()->FlushLocalLogToServerLoop();
                return server.Chips(uid) == DataStoreAgent::Instance()->getUserChip();
            },
            0.1, std::chrono::seconds(10));
        return server.Chips(uid);
    }
    void ExpectScreen(const char* golden) {
        // The jackpot runs on with the frames these waits take, and coins pop from the wheel button
        // every 3 s of them: neither is part of the pictures.
        Engine::GameObject* root = UI::UIRoot::Current()->gameObject();
        if (Engine::GameObject* jackpot = root->FindChild("topUI/jackpot")) jackpot->SetActive(false);
        if (Engine::GameObject* coins = root->FindChild("bottomUI/btnWheel/fxPopCoins"))
            coins->SetActive(false);
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(golden, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
    }
    std::string Cookie() const {
        return "uid=" + DataStoreAgent::Instance()->Uid + "; skey=" + DataStoreAgent::Instance()->Skey;
    }

    SocialTest::RoadServer server;
    TestSupport::OffscreenScreen screen_;
    TestSupport::LogCapture logs;
    int64_t uid = 0;
    std::string fbId;  // set once the player's account is bound to Facebook
};

}  // namespace SocialTest
