// The network error pop-up: which codes show it, the usage line it sends, its scale and its
// three-second life on the engine clock.
#include <gtest/gtest.h>

#include "core/content/ContentFixture.h"
#include "core/log/ErrorHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"

namespace {

using TestSupport::ContentFixture;

// Gives each test a root object for the pop-ups and connects the error message to the handler, as
// the tests need both the broadcast and the direct call.
class ErrorPopupTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        root_ = Engine::GameObject::Create("UI Root");
        // By class name: this program keeps the toolkit's headers out (they clash with the
        // HTTP test server's).
        ASSERT_TRUE(root_->AddComponent("UIRoot"));
        server.Reply("/api/user/logstat", R"({"code":0})");
        Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR",
                                                     [](std::int32_t code) { ErrorHandler::OnError(code); });
    }
    int Popups() const {
        int count = 0;
        for (int i = 0; i < root_->childCount(); ++i) {
            const Engine::GameObject* child = root_->GetChild(i);
            // A pop-up whose life is over can still be in the child list while it is being
            // destroyed, so it must not be counted.
            if (child->name() == "networkErroUI" && !child->IsDestroying()) ++count;
        }
        return count;
    }
    // Not valid after a test has destroyed the root, so Popups() can't be called from then on.
    Engine::GameObject* root_ = nullptr;
};

TEST_F(ErrorPopupTest, OnlyTimeOutAndNoMoneyShowThePopup) {
    Events::Messenger::Broadcast<std::int32_t>("MSG_ON_ERROR", 105);
    EXPECT_EQ(Popups(), 0);
    for (std::int32_t code : {200, 208}) {
        Events::Messenger::Broadcast<std::int32_t>("MSG_ON_ERROR", code);
        EXPECT_EQ(Popups(), 1) << code;
        // 31 frames are 3.1 s, just past the pop-up's life, so the next code starts from zero
        // pop-ups.
        Frames(31);
        EXPECT_EQ(Popups(), 0) << code;
    }
    // Three codes were broadcast but two lines are expected: 105 sends none.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/user/logstat").size() == 2; }));
    EXPECT_EQ(server.RequestsTo("/api/user/logstat")[0].params.at("data"), "spin_outTime, chip 0");
}

TEST_F(ErrorPopupTest, OverlappingErrorsEachLiveThreeSeconds) {
    ErrorHandler::OnError(200);
    ASSERT_EQ(Popups(), 1);
    const Engine::GameObject* popup = root_->FindChild("networkErroUI");
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 3.1f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().y, 3.1f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().z, 1.0f);
    Frames(15);
    ErrorHandler::OnError(200);
    EXPECT_EQ(Popups(), 2);
    // The second pop-up appeared at 1.5 s and is 1.6 s old now. Another 15 frames bring it to 3.1
    // s.
    Frames(16);  // 3.1 s after the first
    EXPECT_EQ(Popups(), 1);
    Frames(15);
    EXPECT_EQ(Popups(), 0);
}

TEST_F(ErrorPopupTest, WithoutUiRootNothingShowsButTheLineIsSent) {
    // Removes the root at once, so the handler finds no place for a pop-up.
    Engine::DestroyImmediate(root_);
    ErrorHandler::OnError(200);
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/user/logstat").size() == 1; }));
}

}  // namespace
