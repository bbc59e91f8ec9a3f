// The machine scene's coin and star flights, seen in the render list on the fixture's fixed
// clock: after a paid spin stars rise from the reels to the level badge and refresh the
// experience bar as the first lands; after a win coins leave the win label and land on the
// balance icon, which then counts up; a purchase's coins leave the buy button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/CurveAnimation.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Collect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/FxEnablePlay.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "presentation/flights/UserExpEffects.h"
#include "slot/ScreenFixture.h"

namespace {

using namespace ScreenTest;

struct Drawn {
    std::string path;
    Engine::Vector2 at;  // the world centre of what is drawn
    int order = 0;
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The quads of `picture` drawn under `under` (a path prefix).
std::vector<Drawn> Quads(const std::string& under, const std::string& picture) {
    Render::RenderList list;
    Render::Collect(list);
    std::vector<Drawn> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Render::Command& c = list[i];
        if (c.picture != picture || !StartsWith(c.path, under)) continue;
        found.push_back({c.path, c.bounds().center(), c.key.order});
    }
    return found;
}

Engine::Vector2 WorldOf(const char* path) {
    const Engine::GameObject* o = GameObject::Find(path);
    const Engine::Vector3 p = o ? o->transform().position() : Engine::Vector3{};
    return {p.x, p.y};
}

float Distance(Engine::Vector2 a, Engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class MachineFlights : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Pirate"));
        screen_ = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
        ASSERT_NE(screen_, nullptr);
        auto services = SceneServices(*screen_);
        services.paylines = [this] { return &paylines_; };
        screen_->SetServices(std::move(services));
        Frames(1);
    }
    void Spin(const SlotSpinAck& reply) {
        server_.script.push_back({reply, 0.5});
        screen_->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
        Frames(1);
    }
    static constexpr const char* kWinLabel = "Pirate/mainbg/gameMain/WinInfo/WinLabel";
    static constexpr const char* kCoinImage = "Pirate/Bottom/MyInfo/CoinImage";
    static constexpr const char* kLevelBadge = "Pirate/Bottom/MyInfo/LevelBG";
};

TEST_F(MachineFlights, StarsRiseFromTheReelsToTheLevelBadgeAndRefreshTheBar) {
    const int fillBefore = screen_->expFill();
    Spin(Reply(300'000, 500));
    // Stars start once the reply is read (the first poll, 0.8 s after the press).
    ASSERT_TRUE(RunUntil([] { return !Quads("Pirate/mainbg/gameMain/", "star").empty(); }, 2.0));
    const std::vector<Drawn> stars = Quads("Pirate/mainbg/gameMain/", "star");
    for (const Drawn& s : stars) {
        EXPECT_EQ(s.order, 31) << s.path;  // the star's body over the tiles and the bonus area
        // They rise from within the start area around the reels' middle.
        EXPECT_LT(Distance(s.at, WorldOf("Pirate/mainbg/gameMain")), 120.f) << s.path;
    }
    EXPECT_EQ(screen_->expFill(), fillBefore);  // the bar waits for the first star
    // Halfway the first star is on its way to the badge.
    Frames(30);
    const std::vector<Drawn> flying = Quads("Pirate/mainbg/gameMain/", "star");
    ASSERT_FALSE(flying.empty());
    const float start = Distance(WorldOf("Pirate/mainbg/gameMain"), WorldOf(kLevelBadge));
    EXPECT_LT(Distance(flying.front().at, WorldOf(kLevelBadge)), start - 60.f);
    // A 2 s flight: the first star lands (and is gone), the bar is refreshed.
    ASSERT_TRUE(RunUntil([&] { return screen_->expFill() != fillBefore; }, 2.0));
    ASSERT_TRUE(RunUntil([] { return Quads("Pirate/mainbg/gameMain/", "star").empty(); }, 3.0));
}

TEST_F(MachineFlights, WinCoinsFlyFromTheWinLabelToTheBalanceWhichThenCountsUp) {
    auto* cash = GameObject::Find("Pirate/Bottom/MyInfo/MyCashLabel")->GetComponent<UI::UILabel>();
    // Five times the bet per line of 20 on one line.
    Spin(Reply(300'000, 500, {5 | (2LL << 32)}, 100));
    ASSERT_TRUE(RunUntil([] { return !Quads(kWinLabel, "coin").empty(); }, 6.0));
    // The balance shows the cost only; the win waits for the coins.
    EXPECT_EQ(cash->text(), "299,500");
    std::vector<Drawn> coins = Quads(kWinLabel, "coin");
    EXPECT_LT(Distance(coins.front().at, WorldOf(kWinLabel)), 40.f);
    // Coins leave one interval apart: five of a normal win, the earliest drawn highest.
    ASSERT_TRUE(RunUntil([] { return Quads(kWinLabel, "coin").size() == 5; }, 1.0));
    coins = Quads(kWinLabel, "coin");
    int highest = 0;
    for (const Drawn& c : coins)
        highest = std::max(highest, c.order);
    EXPECT_EQ(highest, 5);
    // They land on the balance icon; the balance then counts up to the win.
    ASSERT_TRUE(RunUntil([] { return Quads(kWinLabel, "coin").empty(); }, 3.0));
    ASSERT_TRUE(RunUntil([&] { return cash->text() == "299,600"; }, 1.0));
}

TEST_F(MachineFlights, PurchasedCoinsLeaveTheBuyButton) {
    screen_->SendPurchasedCoins();
    const std::string buy = "Pirate/Top/Buy/PayoutCtrlInGameShop";
    ASSERT_TRUE(RunUntil([&] { return !Quads(buy, "coin").empty(); }, 1.0));
    EXPECT_LT(Distance(Quads(buy, "coin").front().at, WorldOf("Pirate/Top/Buy")), 40.f);
    Frames(30);
    const float start = Distance(WorldOf("Pirate/Top/Buy"), WorldOf(kCoinImage));
    const std::vector<Drawn> flying = Quads(buy, "coin");
    ASSERT_FALSE(flying.empty());
    EXPECT_LT(Distance(flying.front().at, WorldOf(kCoinImage)), start - 60.f);
}

}  // namespace
