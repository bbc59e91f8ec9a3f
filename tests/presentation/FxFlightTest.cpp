// Coin and experience-star flights on a fixed 1/30 s clock: how many coins and stars fly,
// when the landing actions run, and that two flights at once keep to themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FxSupport.h"
#include "core/runtime/Dispatcher.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UILabel.h"
#include "presentation/clock/GameClock.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/flights/CoinFlight.h"
#include "presentation/flights/CoinFlightTargets.h"
#include "presentation/flights/FlyCoinsEffect.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "presentation/flights/PayoutCoinsControllerInGameShop.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "presentation/flights/UserExpEffects.h"
#include "presentation/tweens/PauseTween.h"
#include "support/EngineTest.h"

namespace {

constexpr double kFrame = 1.0 / 30;

class FlightTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameClock::SetPaused(false);
        Dispatcher::main();
        screen_ = FxTest::BuildScreen();
    }
    void TearDown() override {
        GameClock::SetPaused(false);
        EngineTest::TearDown();
    }
    // Runs frames until `done` holds or `seconds` of game time have passed; the time it took.
    static double RunUntil(const std::function<bool()>& done, double seconds) {
        const double start = Engine::Time::timeAsDouble();
        while (!done() && Engine::Time::timeAsDouble() - start < seconds)
            Step(1, kFrame);
        return Engine::Time::timeAsDouble() - start;
    }
    FxTest::Screen screen_;
};

// Live objects below `o` named `name` (or a copy's "name(...)"), at any depth.
int DescendantsNamed(const Engine::GameObject* o, const std::string& name) {
    int n = 0;
    for (int i = 0; i < o->childCount(); ++i) {
        const Engine::GameObject* c = o->GetChild(i);
        if (c->IsDestroying()) continue;
        const bool named = c->name() == name || c->name().rfind(name + "(", 0) == 0;
        n += (named ? 1 : 0) + DescendantsNamed(c, name);
    }
    return n;
}

TEST(CoinCount, ByWinRatioAgainstTheThresholds) {
    const Zeph::Data::ConfigDataWins wins;  // mega 400, big 80
    struct Case {
        std::int64_t win, bet;
        int coins;
    } const cases[] = {
        {4000, 10, 20},  // exactly mega
        {3999, 10, 10},  // one chip less: ratio 399, still big
        {800, 10, 10},   // exactly big
        {799, 10, 5},    // ratio truncates to 79
        {0, 10, 5},      // nothing won
        {5000, 0, 5},    // no bet: a normal flight, no division
        {1'000'000'000'000, 1, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayoutCoinsController::CoinCount(c.win, c.bet, wins, 5, 10, 20), c.coins)
            << c.win << " / " << c.bet;
}

TEST(StarCount, ByBetPerLineAtTheTableThresholds) {
    struct Case {
        std::int64_t bet;
        int stars;
    } const cases[] = {{0, 1},     {1, 1},      {4, 1},      {5, 2},        {19, 2},        {20, 3},
                       {99, 3},    {100, 4},    {500, 5},    {1999, 5},     {2000, 6},      {10000, 7},
                       {50000, 8}, {200000, 9}, {999999, 9}, {1000000, 10}, {50000000, 10}, {-3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(UserExpEffects::getStarCount(c.bet), c.stars) << c.bet;
}

TEST_F(FlightTest, MegaWinFliesTwentyCoinsAndRefreshesOnceWhenTheFirstLands) {
    FxTest::EventLog log;
    Engine::GameObject* holder = Engine::GameObject::Create("Payout");
    holder->AddComponent<PayoutCoinsController>();
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 4000, 10);
    ASSERT_EQ(log.events, std::vector<std::string>{"sound:AppeareCoin"});

    int most = 0, flashes = 0, stars = 0;
    const double landed = RunUntil(
        [&] {
            most = std::max(most, FxTest::ChildrenNamed(screen_.winLabel, "jinbi"));
            flashes = std::max(flashes, DescendantsNamed(screen_.root, "CoinAperture"));
            stars = std::max(stars, DescendantsNamed(screen_.root, "CoinStar"));
            return log.Count("refresh") > 0;
        },
        3);
    // The dispatcher runs the refresh at the end of a frame after the first landing (~1.58 s).
    EXPECT_GT(landed, 1.5);
    EXPECT_LT(landed, 1.75);
    EXPECT_EQ(log.events, (std::vector<std::string>{"sound:AppeareCoin", "sound:EndFlyCoin", "refresh"}));
    EXPECT_TRUE(screen_.coinImage->GetComponent<PulseScale>()->isPulsing);

    RunUntil([&] { return FxTest::ChildrenNamed(screen_.winLabel, "jinbi") == 0; }, 5);
    Step(2, kFrame);
    EXPECT_EQ(FxTest::ChildrenNamed(screen_.winLabel, "jinbi"), 0);
    EXPECT_GE(most, 10);  // the stream overlaps: many of the twenty are in the air together
    EXPECT_EQ(log.Count("refresh"), 1);
    EXPECT_EQ(log.Count("sound:EndFlyCoin"), 1);
    EXPECT_FALSE(screen_.coinImage->GetComponent<PulseScale>()->isPulsing);  // the last landing stops it

    // The launch flashes and landing stars remove themselves once played, so a long session's
    // flights leave nothing behind under the screen.
    EXPECT_GT(flashes, 0);
    EXPECT_GT(stars, 0);
    Step(static_cast<int>((Utilities::kPlayedEffectSeconds + 0.5f) * 30), kFrame);
    EXPECT_EQ(DescendantsNamed(screen_.root, "CoinAperture"), 0);
    EXPECT_EQ(DescendantsNamed(screen_.root, "CoinStar"), 0);
}

TEST_F(FlightTest, ZeroCoinsFlyNothing) {
    FxTest::EventLog log;
    Engine::GameObject* holder = Engine::GameObject::Create("Payout");
    auto* controller = holder->AddComponent<PayoutCoinsController>();
    controller->normalWinCoins = 0;
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 10, 10);
    Step(90, kFrame);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(FxTest::ChildrenNamed(screen_.winLabel, "jinbi"), 0);
}

// Two flights of one controller at once: each runs its own first and last landing once, in
// order, and the second's start does not change the coins or points of the first.
TEST_F(FlightTest, OverlappingFlightsKeepTheirOwnStateAndLandOnce) {
    Engine::GameObject* holder = Engine::GameObject::Create("Flights");
    auto* owner = holder->AddComponent<PauseTween>();
    Engine::GameObject* otherEnd = FxTest::Child(screen_.root, "OtherEnd", {400, 200, 0});
    std::vector<std::string> landings;
    auto plan = [&](const std::string& name, int count, Engine::GameObject* end) {
        CoinFlightPlan p;
        p.count = count;
        p.coinStart = screen_.winLabel;
        p.coinEnd = end;
        p.starAt = end;
        p.coinPrefab = FxTemplates::Get("Fx/jinbi");
        p.starPrefab = FxTemplates::Get("Fx/CoinStar");
        p.flashPrefab = FxTemplates::Get("Fx/CoinAperture");
        p.onFirstLanding = [&landings, name] { landings.push_back(name + " first"); };
        p.onLastLanding = [&landings, name] { landings.push_back(name + " last"); };
        return p;
    };
    ASSERT_TRUE(plan("x", 1, otherEnd).coinPrefab);
    CoinFlight::Start(owner, plan("A", 3, screen_.coinImage));
    Step(3, kFrame);  // 0.1 s: A's second coin is out
    CoinFlight::Start(owner, plan("B", 4, otherEnd));

    // Every coin of A lands on A's end, however B was set up.
    double nearest_a = 1e9;
    RunUntil(
        [&] {
            for (int i = 0; i < screen_.winLabel->childCount(); ++i) {
                Engine::GameObject* c = screen_.winLabel->GetChild(i);
                if (c->name().rfind("jinbi", 0) != 0) continue;
                const auto at = c->transform().position();
                nearest_a = std::min(nearest_a, double(Engine::Vector3::Distance(
                                                    at, screen_.coinImage->transform().position())));
            }
            return landings.size() == 4;
        },
        5);
    EXPECT_EQ(landings, (std::vector<std::string>{"A first", "B first", "A last", "B last"}));
    EXPECT_LT(nearest_a, 40);
    Step(60, kFrame);
    EXPECT_EQ(landings.size(), 4u);
    EXPECT_EQ(FxTest::ChildrenNamed(screen_.winLabel, "jinbi"), 0);
}

TEST_F(FlightTest, TwoPayoutsAtOnceRefreshTheBalanceOncePerFlight) {
    FxTest::EventLog log;
    Engine::GameObject* holder = Engine::GameObject::Create("Payout");
    holder->AddComponent<PayoutCoinsController>();
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 4000, 10);
    Step(15, kFrame);
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 10, 10);
    Step(150, kFrame);
    EXPECT_EQ(log.Count("refresh"), 2);
    EXPECT_EQ(log.Count("sound:AppeareCoin"), 2);
    EXPECT_EQ(log.Count("sound:EndFlyCoin"), 2);
    EXPECT_EQ(FxTest::ChildrenNamed(screen_.winLabel, "jinbi"), 0);
}

TEST_F(FlightTest, PausedClockHoldsTheFlight) {
    FxTest::EventLog log;
    Engine::GameObject* holder = Engine::GameObject::Create("Payout");
    holder->AddComponent<PayoutCoinsController>();
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 10, 10);
    Step(15, kFrame);
    GameClock::SetPaused(true);
    Step(90, kFrame);
    EXPECT_EQ(log.Count("refresh"), 0);
    GameClock::SetPaused(false);
    RunUntil([&] { return log.Count("refresh") > 0; }, 3);
    EXPECT_EQ(log.Count("refresh"), 1);
}

TEST_F(FlightTest, EachStarFlightRunsItsOwnCallbackOnceWhenItsFirstStarLands) {
    Engine::GameObject* holder = Engine::GameObject::Create("Stars");
    auto* stars = holder->AddComponent<UserExpEffects>();
    stars->_starBegin = screen_.middle;
    stars->_fxCamera = screen_.root;
    stars->pfxUpStarPlanPrefab = "Fx/ExpStar";
    stars->pfxShinePrefab = "Fx/ExpShine";
    std::vector<std::pair<std::string, double>> calls;
    const double t0 = Engine::Time::timeAsDouble();
    auto callback = [&](std::string name) {
        return std::function<void()>(
            [&calls, name, t0] { calls.emplace_back(name, Engine::Time::timeAsDouble() - t0); });
    };
    Events::Messenger::Broadcast<int, std::function<void()>>(GameMessageType::GAME_MSG_PLAY_EXP_EFFECT, 20,
                                                             callback("first"));
    EXPECT_EQ(stars->_starEnd.get(), screen_.myInfo);  // found on the first event
    ASSERT_EQ(FxTest::ChildrenNamed(screen_.middle, "ExpStar"), 1);
    Engine::GameObject* star = screen_.middle->GetChild(0);
    EXPECT_EQ(star->GetComponent<Render::SpriteRenderer>()->sortingOrder, UserExpEffects::kStarOrder);
    EXPECT_EQ(star->FindChild("body")->GetComponent<Render::SpriteRenderer>()->sortingOrder,
              UserExpEffects::kBodyOrder);
    int most = 0;
    RunUntil(
        [&] {
            most = std::max(most, FxTest::ChildrenNamed(screen_.middle, "ExpStar"));
            return Engine::Time::timeAsDouble() - t0 >= 0.5;
        },
        1);
    Events::Messenger::Broadcast<int, std::function<void()>>(GameMessageType::GAME_MSG_PLAY_EXP_EFFECT, 1,
                                                             callback("second"));
    RunUntil([&] { return FxTest::ChildrenNamed(screen_.middle, "ExpStar") == 0 && calls.size() >= 2; }, 5);
    Step(30, kFrame);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "first");
    EXPECT_NEAR(calls[0].second, 1.9, 0.05);
    EXPECT_EQ(calls[1].first, "second");
    EXPECT_NEAR(calls[1].second, 2.4, 0.1);
    EXPECT_EQ(most, 3);  // bet 20: three stars, all out within 0.72 s
    EXPECT_EQ(FxTest::ChildrenNamed(screen_.middle, "ExpStar"), 0);
}

TEST_F(FlightTest, WheelFlightRaisesWheelSoundsAndDrawsAboveTheWheel) {
    FxTest::EventLog log;
    Engine::GameObject* effectCamera = FxTest::Child(screen_.root, "effectCamera", {});
    Engine::GameObject* from = FxTest::Child(effectCamera, "startPos", {0, 100, 0});
    Engine::GameObject* to = FxTest::Child(effectCamera, "CoinImage", {-300, -250, 0});
    FlyCoinsEffect* fly = FlyCoinsEffect::Instance();
    ASSERT_NE(fly, nullptr);
    fly->FlyChipsTo(100, from, to, nullptr, 5);
    Step(6, kFrame);
    int highest = 0;
    for (int i = 0; i < effectCamera->childCount(); ++i)
        for (auto* r : Render::SpriteRenderersOf(*effectCamera->GetChild(i), true))
            if (effectCamera->GetChild(i)->name().rfind("jinbi", 0) == 0)
                highest = std::max(highest, r->sortingOrder);
    EXPECT_EQ(highest, 5 - 1 + 51);
    Step(120, kFrame);
    EXPECT_EQ(log.events, (std::vector<std::string>{"wheel:AppeareCoin", "wheel:EndFlyCoin"}));
}

// The caller credits before the flight: the label counts up to the credited chips when the
// first coin lands, and the flight itself changes no player value.
TEST_F(FlightTest, LobbyFlightShowsTheCreditedChipsAndCreditsNothing) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    ASSERT_NE(agent, nullptr);
    UserData user;
    user.shortId = "7";
    user.chips = 5'000'000'123;
    agent->UpdateUserData(user);
    agent->SetUserChip(5'000'000'123);
    ASSERT_EQ(agent->getUserChip(), 5'000'000'123);

    FxTest::EventLog log;
    Engine::GameObject* lobby = Engine::GameObject::Create("LobbyCoins");
    auto* controller = lobby->AddComponent<PayoutCoinsControllerLobby>();
    Engine::GameObject* balance = FxTest::Child(screen_.root, "Balance", {-400, -280, 0});
    auto* label = balance->AddComponent<UI::UILabel>();
    label->SetText("4,999,999,123");
    Step(1, kFrame);
    controller->FlyChipsTo(4'999'999'123, screen_.winLabel, screen_.coinImage, label);
    RunUntil([&] { return log.Count("sound:EndFlyCoin") > 0; }, 3);
    Step(120, kFrame);
    EXPECT_EQ(label->text(), "5,000,000,123");
    EXPECT_EQ(agent->getUserChip(), 5'000'000'123);
    EXPECT_EQ(agent->GetLocalUserData()->chips, 5'000'000'123);
    EXPECT_EQ(log.Count("sound:AppeareCoin"), 1);
    EXPECT_EQ(log.Count("refresh"), 0);  // the lobby refreshes its label directly
}

// The machine screen places the template under its buy button and points it at the player's
// picture; the controller's first run moves the start back to the button, so coins leave the
// button, land on the coin image and the star plays at the star point.
TEST_F(FlightTest, InGameShopCoinsLeaveTheBuyButton) {
    FxTest::EventLog log;
    Engine::GameObject* buy = FxTest::Child(screen_.root, "BtnBuy", {500, 250, 0});
    Engine::GameObject* ctrl =
        Engine::Resources::Instantiate(PayoutCoinsControllerInGameShop::kTemplate, buy);
    ASSERT_NE(ctrl, nullptr);
    auto* shop = ctrl->GetComponent<PayoutCoinsControllerInGameShop>();
    ASSERT_NE(shop, nullptr);
    shop->InitData(screen_.coinStarPos, screen_.coinImage, screen_.coinImage);
    Step(1, kFrame);
    EXPECT_EQ(shop->coinStart.get(), ctrl);
    EXPECT_EQ(shop->_coinStarPosTrans.get(), screen_.coinStarPos);
    EXPECT_EQ(shop->InitStartPos(buy), ctrl);
    EXPECT_EQ(shop->InitStartPos(ctrl), buy);
    shop->Send();
    Step(6, kFrame);
    EXPECT_GT(FxTest::ChildrenNamed(ctrl, "jinbi"), 0);
    RunUntil([&] { return log.Count("refresh") > 0; }, 3);
    EXPECT_EQ(log.Count("refresh"), 1);
    Step(90, kFrame);
    EXPECT_EQ(log.Count("sound:AppeareCoin"), 1);
    EXPECT_EQ(FxTest::ChildrenNamed(ctrl, "jinbi"), 0);
}

// In the lobby the end points and the count-up come from the lobby screen.
TEST_F(FlightTest, LobbyFlightUsesTheLobbyScreensPointsAndCountUp) {
    Engine::SceneManager::RegisterScene(PayoutCoinsControllerLobby::kLobbyScene, [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene(PayoutCoinsControllerLobby::kLobbyScene));
    Step(1, kFrame);
    screen_ = FxTest::BuildScreen();
    int countUps = 0;
    const auto targets = LobbyCoinTargets::Of();
    targets->coinImage = [this] { return screen_.coinImage; };
    targets->coinStarPos = [this] { return screen_.coinStarPos; };
    targets->tweenMyChip = [&countUps] { ++countUps; };
    Engine::GameObject* start = FxTest::Child(screen_.root, "FreeChips", {0, 0, 0});
    auto* lobby = start->AddComponent<PayoutCoinsControllerLobby>();
    lobby->coinStart = start;
    Step(1, kFrame);
    EXPECT_EQ(lobby->coinEnd.get(), screen_.coinImage);
    EXPECT_EQ(lobby->_coinStarPos.get(), screen_.coinStarPos);
    lobby->SetStartPos({120, 40, 0});
    EXPECT_EQ(start->transform().position(), (Engine::Vector3{120, 40, 0}));
    lobby->SendFreeChips();
    Step(6, kFrame);
    ASSERT_GT(FxTest::ChildrenNamed(start, "jinbi"), 0);
    Step(120, kFrame);
    EXPECT_EQ(countUps, 1);
    EXPECT_EQ(FxTest::ChildrenNamed(start, "jinbi"), 0);
}

// Coins leave one interval apart on the game clock: the twentieth leaves 1.9 s after the first.
TEST_F(FlightTest, TwentyCoinsLeaveOneIntervalApart) {
    Engine::GameObject* holder = Engine::GameObject::Create("Payout");
    holder->AddComponent<PayoutCoinsController>();
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 4000, 10);
    // A coin's order in flight is count - which + 1: 20 for the first, 1 for the last.
    auto seen = [&](int order) {
        for (int i = 0; i < screen_.winLabel->childCount(); ++i)
            for (auto* r : Render::SpriteRenderersOf(*screen_.winLabel->GetChild(i), false))
                if (r->sortingOrder == order) return true;
        return false;
    };
    const double first = RunUntil([&] { return seen(20); }, 1);
    const double last = first + RunUntil([&] { return seen(1); }, 3);
    EXPECT_NEAR(last - first, 1.9, kFrame + 1e-6);
}

}  // namespace
