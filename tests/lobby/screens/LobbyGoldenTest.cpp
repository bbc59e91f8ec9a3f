// The start-up screen and the lobby as the player sees them, drawn offscreen at the design size
// on a fixed clock and compared with their reference pictures (`make golden` rewrites them).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiView.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "lobby/LobbyComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderList.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "support/EngineTest.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"
#include "support/RefusingPort.h"

namespace {

// Clock source, storage root and URL prefix are set before any scene loads, since they affect what
// the scenes draw or how far start-up gets. The screen opens last and closes first, while the
// engine is still up.
class LobbyScreens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 2026-12-29 07:00 UTC: the lobby's offer countdown shows the same time on every run.
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(1798527600)); });
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        // A server that refuses every connection: start-up stays at its retry state.
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // draw without checking the screen again.
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        screen_.Close();
        EngineTest::TearDown();
        // The clock source is set through a static call, so it is reset here to keep the fixed
        // time from reaching later tests.
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
    }
    Render::SurfacePtr Draw() { return screen_.Draw(); }
    // Gives null when there is no UI root, no object at the path or no label on it, so callers
    // assert the result before reading the text.
    UI::UILabel* Label(const char* path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        Engine::GameObject* o = root ? root->gameObject()->FindChild(path) : nullptr;
        return o ? o->GetComponent<UI::UILabel>() : nullptr;
    }
    TestSupport::OffscreenScreen screen_;
};

TEST_F(LobbyScreens, StartUpScreenWhileTheServerIsUnreachable) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loading"));
    Step(2, 1.0 / 60);
    UI::UILabel* prompt = Label("promptLabel");
    ASSERT_TRUE(prompt);
    // The refused connection is reported in real time, not in engine frames, so the loop is
    // bounded by the steady clock. It normally ends as soon as the failure text appears; 20 s is
    // only the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (prompt->text() != StartupGates::strConnectFail && std::chrono::steady_clock::now() < deadline)
        Step(1, 1.0 / 60);
    // The loop also ends on the deadline, so the text is checked again to tell the two apart.
    ASSERT_EQ(prompt->text(), StartupGates::strConnectFail);
    ASSERT_TRUE(Label("verLabel"));
    EXPECT_EQ(Label("verLabel")->text(), "3.1.9");
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("loading", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

// The lobby the tests below draw: seven machines, a player with chips.
void FillLobby() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // A failed assertion returns from this helper only, not from the test that called it, which is
    // why the tests assert the agent themselves first.
    ASSERT_TRUE(agent);
    LobbyData lobby;
    lobby.freeChipsConf = {};
    lobby.freeChipsConf.intervalMin = 240;
    lobby.freeChipsConf.amount = 1000;
    // The item list is optional and must be created before anything is pushed into it.
    lobby.items.emplace();
    const struct {
        const char* id;
        int level;
    } machines[] = {{"s1", 1}, {"s2", 1}, {"s3", 1}, {"s4", 5}, {"s5", 1}, {"s6", 20}, {"s7", 1}};
    // s4 and s6 ask for levels 5 and 20 and the others for 1, so the reference picture depends on
    // these values and on their order.
    for (const auto& m : machines) {
        LobbyItemData item;
        item.type = LobbyItemType::Slot;
        item.gameId = m.id;
        item.unlockLevel = m.level;
        item.sceneVersion = 1;
        item.size = LobbyItemData::DEFAULT_SIZE;
        lobby.items->push_back(item);
    }
    agent->UpdateLobbyData(lobby);
    UserData user;
    user.id = "u1";
    user.shortId = "1001";
    user.chips = 123456;
    user.exp = 0;
    agent->UpdateUserData(user);
    agent->nickName = "Guest1001";
}

TEST_F(LobbyScreens, LobbyWithTilesAndHeader) {
    ASSERT_TRUE(DataStoreAgent::Instance());
    // The data goes in before the scene is loaded, so the lobby finds its machines and player when
    // it builds itself.
    FillLobby();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 60);
    ASSERT_TRUE(Label("topUI/myCash"));
    // Checked as text with its thousands separator: the stored 123456 must read "123,456".
    EXPECT_EQ(Label("topUI/myCash")->text(), "123,456");
    LobbySceneCtrl* ctrl = LobbySceneCtrl::Instance();
    ASSERT_TRUE(ctrl);
    EXPECT_EQ(ctrl->itemOffsets().size(), 8u);  // seven machines and one filler
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("lobby", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

// The lobby in a 4:3 and a 19.5:9 window: the header and the bottom bar span the window and every
// button of theirs stays on it.
TEST_F(LobbyScreens, LobbyFitsFourThreeAndWideWindows) {
    ASSERT_TRUE(DataStoreAgent::Instance());
    FillLobby();
    // Both widths fit a height of 640: 640 x 4 / 3 is about 853 and 640 x 19.5 / 9 about 1387.
    // Each has its own reference picture.
    for (const auto& [width, golden] : {std::pair{853, "lobby_4x3"}, std::pair{1387, "lobby_19x9"}}) {
        // Adds the picture's name to failures in this pass, since both widths run through the same
        // checks.
        SCOPED_TRACE(golden);
        // SetUp has already opened the screen at its default width. It is reopened at this pass's
        // width before the scene loads, so the layout is built for the new window.
        screen_.Close();
        std::string error;
        ASSERT_TRUE(screen_.Open(&error, width)) << error;
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(3, 1.0 / 60);
        Render::RenderList list;
        Render::Collect(list);
        // Positions are measured from the window's centre, so the edges lie at plus and minus half
        // the width. One unit is added as tolerance: 853 gives 427.5.
        const float half = static_cast<float>(width) / 2 + 1;
        int bars = 0;
        for (const auto& c : list) {
            // Only what is drawn under the two bars is held to the window; the tiles are left out.
            if (c.path.find("/topUI") == std::string::npos && c.path.find("/bottomUI") == std::string::npos)
                continue;
            ++bars;
            EXPECT_GE(c.bounds().xMin, -half) << c.path;
            EXPECT_LE(c.bounds().xMax, half) << c.path;
        }
        // Without this, a list holding nothing from the bars would pass the loop above unchecked.
        EXPECT_GT(bars, 10);
        // Neither bar's buttons cover one another.
        const std::vector<std::vector<std::string>> rows = {
            {"topUI/myHeadFrame", "topUI/coin", "topUI/btnAchieve", "topUI/btnMessage", "topUI/btnCollection",
             "topUI/btnSetting"},
            {"bottomUI/btnFeedback", "bottomUI/btnShop", "bottomUI/btnVip", "bottomUI/btnWheel",
             "bottomUI/btnTourament"}};
        // The names stand in order from left to right, and neighbours are compared in pairs: six
        // buttons give five checks. A button added to a bar belongs at its place in this order.
        for (const auto& row : rows)
            for (std::size_t i = 0; i + 1 < row.size(); ++i) {
                const Render::Command* left = list.Find("UI Root/" + row[i]);
                const Render::Command* right = list.Find("UI Root/" + row[i + 1]);
                // Both must be found before their bounds are read; a button that is not drawn
                // fails here by name.
                ASSERT_TRUE(left && right) << row[i] << ", " << row[i + 1];
                // Edges may touch, since equal values pass.
                EXPECT_LE(left->bounds().xMax, right->bounds().xMin) << row[i] << " covers " << row[i + 1];
            }
        const Render::Command* header = list.Find("UI Root/topBar");
        ASSERT_NE(header, nullptr);
        // The bounds checks alone would accept a header that is too narrow, so its width is
        // compared with the window's, give or take 1.5.
        EXPECT_NEAR(header->bounds().width(), width, 1.5f);
        // The gift box and the offer carousel stand in the strip left of the tiles, between the
        // bars, and on the window.
        float tilesLeft = half;
        // Finds the left edge of the leftmost tile. The search starts from the window's right
        // edge, so that stays the limit if no tile is drawn.
        for (const auto& c : list)
            if (c.path.find("/menuView/grid/") != std::string::npos)
                tilesLeft = std::min(tilesLeft, c.bounds().xMin);
        // The shop button's top edge stands for the top of the bottom bar in the checks below.
        const Render::Command* bottom = list.Find("UI Root/bottomUI/btnShop");
        ASSERT_NE(bottom, nullptr);
        for (const char* side :
             {"GiftsBtnPrefab", "promoView/page0", "promoView/btnPrevious", "promoView/btnNext"}) {
            const Render::Command* c = list.Find(std::string("UI Root/") + side);
            ASSERT_NE(c, nullptr) << side;
            EXPECT_GE(c->bounds().xMin, -half) << side;
            EXPECT_LE(c->bounds().xMax, tilesLeft) << side << " covers a tile";
            // The y axis points up: yMin of the header is its lower edge, and yMax of the shop
            // button its upper one. A side item has to fit between the two.
            EXPECT_LE(c->bounds().yMax, header->bounds().yMin) << side << " covers the header";
            EXPECT_GE(c->bounds().yMin, bottom->bounds().yMax) << side << " covers the bottom bar";
        }
        // Both were asserted to exist in the loop above, so they are used here without another
        // check.
        const Render::Command* gift = list.Find("UI Root/GiftsBtnPrefab");
        const Render::Command* card = list.Find("UI Root/promoView/page0");
        EXPECT_GE(gift->bounds().yMin, card->bounds().yMax) << "the gift box covers the offer card";
        // The picture is compared after the position checks, whose messages name the item that
        // moved; the comparison then covers the rest of the look.
        const auto frame = Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(golden, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
    }
}

}  // namespace
