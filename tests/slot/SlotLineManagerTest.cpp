// Pay-line drawing: colours, caps and widths of the lines, the winning-line presentation on a
// fixed clock, line count changes, line wins past the pay lines, and the line camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/lines/LineLibrary.h"
#include "platform/lines/PolyLine.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/PayLines.h"
#include "slot/lines/LineCamera.h"
#include "slot/lines/LineUtils.h"
#include "slot/lines/SlotLineManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Zeph::Slot {
namespace {

// Drives SlotLineManager frame by frame on a stepped clock and reads the results back from the
// shared line library, the children of the effect camera and the callbacks. The fixture builds a
// small scene, hands the manager its grid and pay lines, then records the sounds it asks for.
// Drawing comes in two forms: DrawLine and DrawLines finish in later frames, so those tests must
// step the clock before looking, while DrawLineNoDelay and DoDecLine show their effect at once.
// Expected times are sums of the presentation's waits, so a changed wait moves several numbers
// here.
constexpr double kDt = 0.01;

class PayLineDrawing : public TestSupport::EngineTest {
  protected:
    // Order matters: the cap pictures, the line root and the effect camera exist before the
    // manager is added, because it looks the two objects up by itself. The grid is set before the
    // pay lines are turned into positions.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(1136, 640);
        for (const char* cap : SlotLineManager::kCapNames) {
            Render::Picture p;
            p.name = std::string(SlotLineManager::kCapFolder) + cap;
            p.width = p.height = 32;
            Render::RenderContext::Current().pictures.Add(p);
        }
        Engine::GameObject* camera = Engine::GameObject::Create("mainCamera");
        Engine::GameObject* game = Engine::GameObject::Create("GameMain", camera);
        lineRoot_ = Engine::GameObject::Create("LineRoot", game);
        origin_ = Engine::GameObject::Create("origin", game);
        effects_ = Engine::GameObject::Create("effectCamera");
        Engine::GameObject* host = Engine::GameObject::Create("host");
        manager_ = host->AddComponent<SlotLineManager>();  // finds the line root and effect camera
        EXPECT_EQ(manager_->lineRoot.get(), lineRoot_);
        EXPECT_EQ(manager_->_fxCamera.get(), effects_);
        manager_->InitialVecMatrix3X5({746, 394});
        manager_->getLinePositionData(origin_, SlotTest::kPayLines);
        sounds_ = Events::Messenger::AddListener<std::string, bool>(
            "GAME_MSG_PLAY_SOUND", [this](const std::string& key, bool) { sounds.push_back(key); });
    }
    // The listener captures this fixture, so it is removed by its id before the fixture goes away;
    // left registered, it would be called on a dead object.
    void TearDown() override {
        Events::Messenger::RemoveListener("GAME_MSG_PLAY_SOUND", sounds_);
        EngineTest::TearDown();
    }
    // Counts the lines of the current library, whichever manager drew them.
    static int OnScreen() { return Lines::LineLibrary::Current().count(); }
    // The 1e-9 keeps rounding in the summed clock from costing an extra frame, and the guard ends
    // the loop if the clock stands still.
    static void RunFor(double seconds) {
        const double end = Engine::Time::timeAsDouble() + seconds - 1e-9;
        for (int guard = 0; Engine::Time::timeAsDouble() < end && guard < 100000; ++guard)
            Step(1, kDt);
    }
    // Trails are parented to the effect camera, which has no other children in this scene, so its
    // child count is their number.
    int Trails() const { return effects_->childCount(); }

    Engine::GameObject* lineRoot_ = nullptr;
    Engine::GameObject* origin_ = nullptr;
    Engine::GameObject* effects_ = nullptr;
    SlotLineManager* manager_ = nullptr;
    Events::ListenerId sounds_ = 0;
    // Sound keys in the order they were asked for; the message's bool is dropped.
    std::vector<std::string> sounds;
};

// DrawLine only queues the line: the count stays 0 until a frame has run. The test then follows
// the colour cycle through six immediate draws.
TEST_F(PayLineDrawing, ALineIsDrawnAtTheEndOfTheFrameInTheNextColour) {
    manager_->DrawLine(3, false);
    EXPECT_EQ(OnScreen(), 0);
    Step(1, kDt);
    ASSERT_EQ(OnScreen(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"ShowLine"});
    Lines::PolyLine* line = Lines::LineLibrary::Current().lines()[0];
    EXPECT_EQ(line->gameObject()->parent(), lineRoot_);
    // The line's object carries the same name as its parent, so a search by name can't tell them
    // apart.
    EXPECT_EQ(line->gameObject()->name(), "LineRoot");
    EXPECT_EQ(line->points, manager_->ListAdjustLineData()[3]);
    EXPECT_EQ(line->points.size(), 5u);
    EXPECT_FLOAT_EQ(line->width, 640 * 20 / 1000.f);  // 2 % of the screen height
    EXPECT_EQ(line->sortingLayerName, "Default");
    EXPECT_EQ(line->sortingOrder, 1);
    EXPECT_EQ(line->layer, 1);
    EXPECT_EQ(line->endCap, "Games/RuzavEzirud/line/GFX_LineEnd_Yellow");
    ASSERT_TRUE(line->material());
    EXPECT_EQ(line->material()->name, "Games/RuzavEzirud/Materials/yellowLine");
    EXPECT_EQ(Trails(), 0);

    // Colours cycle yellow, red, pink, green, blue, yellow ...; one cap registered per colour.
    const char* materials[] = {"redLine", "pinchLine", "greeLine", "blueLine", "yellowLine", "redLine"};
    for (const char* m : materials) {
        manager_->DrawLineNoDelay(0);
        EXPECT_EQ(Lines::LineLibrary::Current().lines().back()->material()->name,
                  std::string("Games/RuzavEzirud/Materials/") + m);
    }
    // The index counts draws and isn't wrapped: one DrawLine and six immediate draws give 7,
    // though there are five colours. The second yellow and the second red reuse their caps, which
    // leaves five registered.
    EXPECT_EQ(manager_->_colorLineIdx, 7);
    EXPECT_EQ(LineUtils::caps().size(), 5u);
    EXPECT_EQ(sounds.size(), 1u);  // the line drawn at once makes no sound
}

TEST_F(PayLineDrawing, TheWidthFollowsTheParentsScaleAndAMissingCapDrawsNone) {
    lineRoot_->transform().SetLocalScale({2, 2, 1});
    Render::RenderContext::Current().pictures.Clear();
    Engine::GameObject* host = Engine::GameObject::Create("second");
    auto* manager = host->AddComponent<SlotLineManager>();
    manager->lineRoot = lineRoot_;
    manager->InitialVecMatrix3X5({746, 394});
    manager->getLinePositionData(origin_, SlotTest::kPayLines);
    manager->DrawLineNoDelay(0);
    Lines::PolyLine* line = Lines::LineLibrary::Current().lines()[0];
    // 2 % of 640 is 12.8, halved by the parent's scale of 2, so the line keeps its width on
    // screen.
    EXPECT_FLOAT_EQ(line->width, 6.4f);
    EXPECT_EQ(line->endCap, "");
}

TEST_F(PayLineDrawing, WinningLinesOnAFixedClock) {
    std::vector<std::pair<double, std::string>> calls;
    auto at = [&](std::string what) { calls.emplace_back(Engine::Time::timeAsDouble(), std::move(what)); };
    std::vector<std::int64_t> wins(25, 0);
    wins[2] = 40;
    // A win with bits set above the low 32 still counts as one winning line.
    wins[7] = (std::int64_t{3} << 48) | (std::int64_t{2} << 32) | 10;
    const double start = Engine::Time::timeAsDouble();
    manager_->DrawLines(
        wins, [&](int i) { at("high " + std::to_string(i)); }, [&] { at("resume"); },
        [&](int n) { at("count " + std::to_string(n)); }, [&] { at("over"); });
    // Stops between the two draws: the first line comes just after 1.0 s, the second about 0.11 s
    // later.
    RunFor(1.05);
    EXPECT_EQ(OnScreen(), 1);
    EXPECT_EQ(Trails(), 1);  // a trail runs along each winning line
    RunFor(3);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].second, "high 2");
    EXPECT_EQ(calls[1].second, "high 7");
    EXPECT_EQ(calls[2].second, "count 2");
    EXPECT_EQ(calls[3].second, "resume");
    EXPECT_EQ(calls[4].second, "over");
    EXPECT_NEAR(calls[0].first - start, 0.5, 0.02);
    EXPECT_NEAR(calls[3].first - start, 1.0, 0.02);
    // Two lines, each drawn at the end of a frame and followed by 0.1 s, then 1 s.
    EXPECT_NEAR(calls[4].first - start, 1.0 + 2 * (0.1 + kDt) + 1.0, 0.05);
    EXPECT_EQ(OnScreen(), 2);
    EXPECT_EQ(Lines::LineLibrary::Current().lines()[1]->points, manager_->ListAdjustLineData()[7]);
    EXPECT_EQ(Trails(), 0);  // each gone 0.1 s after its run
}

// Without wins the per-line part takes no time: 1.0 s to the resume call, then 1.0 s to the end.
// The callbacks still run, with a count of 0.
TEST_F(PayLineDrawing, NoWinningLineDrawsNothingOnTheSameClock) {
    std::vector<std::pair<double, std::string>> calls;
    auto at = [&](std::string what) { calls.emplace_back(Engine::Time::timeAsDouble(), std::move(what)); };
    const double start = Engine::Time::timeAsDouble();
    manager_->DrawLines(
        std::vector<std::int64_t>(25, 0), [&](int) { at("high"); }, [&] { at("resume"); },
        [&](int n) { at("count " + std::to_string(n)); }, [&] { at("over"); });
    RunFor(2.1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].second, "count 0");
    EXPECT_NEAR(calls[1].first - start, 1.0, 0.02);
    EXPECT_NEAR(calls[2].first - start, 2.0, 0.02);
    EXPECT_EQ(OnScreen(), 0);
}

TEST_F(PayLineDrawing, LineWinsPastThePayLinesAreIgnoredAndLogged) {
    TestSupport::LogCapture log;
    std::vector<std::int64_t> wins(40, 7);  // a reply with more line wins than the machine has lines
    std::vector<int> highlighted;
    int count = -1;
    // Null callbacks for resume and over are accepted.
    manager_->DrawLines(
        wins, [&](int i) { highlighted.push_back(i); }, nullptr, [&](int n) { count = n; }, nullptr);
    // Long enough for the whole run: 1 s, 25 lines at about 0.11 s each, then 1 s, about 4.75 s.
    RunFor(5);
    EXPECT_EQ(count, 25);
    ASSERT_EQ(highlighted.size(), 25u);
    EXPECT_EQ(highlighted.back(), 24);
    EXPECT_EQ(OnScreen(), 25);
    EXPECT_TRUE(
        log.Contains("SlotLineManager.DrawLines: 40 line wins for 25 pay lines; the rest are ignored"));

    // Single draws of a line the machine does not have are refused the same way.
    manager_->DrawLine(25, true);
    manager_->DrawLineNoDelay(-1);
    // DrawLine would add its line at the end of a frame, so one has to pass before the unchanged
    // count proves anything.
    Step(1, kDt);
    EXPECT_EQ(OnScreen(), 25);
    EXPECT_TRUE(log.Contains("SlotLineManager.DrawLine: no pay line 25 of 25"));
}

// The stop callback tells the two paths apart: it runs only when the old count differs from the
// number of lines on screen, just before the redraw.
TEST_F(PayLineDrawing, AddingAndRemovingLines) {
    int stops = 0;
    auto stop = [&] { ++stops; };
    // Out of step with the screen (nothing on it): redraw the three lines, then the fourth.
    manager_->DoIncLine(3, 4, stop);
    EXPECT_EQ(stops, 1);
    Step(1, kDt);
    EXPECT_EQ(OnScreen(), 4);
    // Only the added line gets a trail, not the three redrawn ones.
    EXPECT_EQ(Trails(), 1);
    RunFor(2.5);
    EXPECT_EQ(Trails(), 1);  // it runs 2.5 s and stays 0.5 s more
    RunFor(0.55);
    EXPECT_EQ(Trails(), 0);

    // Four lines are on screen and the old count is 4, so just the fifth is drawn and stop isn't
    // called.
    manager_->DoIncLine(4, 5, stop);
    Step(1, kDt);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(OnScreen(), 5);

    manager_->DoDecLine(5, 4, stop);
    EXPECT_EQ(OnScreen(), 4);
    EXPECT_EQ(stops, 1);
    // Out of step again: redrawn at once, then one removed.
    manager_->DoDecLine(7, 6, stop);
    EXPECT_EQ(stops, 2);
    // Four were on screen against an old count of 7: seven are redrawn and one is taken away,
    // leaving 6.
    EXPECT_EQ(OnScreen(), 6);
}

// Equal counts that also match the screen leave everything alone: no line, no trail, no stop call.
// The library is cleared in between so that one line on screen matches the 1 to 1 case.
TEST_F(PayLineDrawing, NoChangeWhenTheCountsAgree) {
    for (int i = 0; i < 15; ++i)
        manager_->DrawLineNoDelay(i);
    int stops = 0;
    manager_->DoIncLine(15, 15, [&] { ++stops; });
    Step(2, kDt);
    EXPECT_EQ(OnScreen(), 15);
    EXPECT_EQ(Trails(), 0);
    Lines::LineLibrary::Current().Clear();
    manager_->DrawLineNoDelay(0);
    manager_->DoDecLine(1, 1, [&] { ++stops; });
    EXPECT_EQ(OnScreen(), 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(PayLineDrawing, TheLineCameraIsTheLinesCameraWhileItLives) {
    Engine::GameObject* camera = Engine::GameObject::Create("lineCamera");
    camera->AddComponent<Render::Camera>();
    camera->AddComponent<LineCamera>();
    EXPECT_EQ(Lines::LineLibrary::Current().camera(), camera);
    manager_->DrawLineNoDelay(0);
    // Caps are registered when a colour is first drawn, so one draw gives one cap.
    EXPECT_EQ(LineUtils::caps().size(), 1u);
    Engine::Destroy(camera);
    // Destruction takes effect as the frame runs. Losing the camera also drops the registered
    // caps, both from LineUtils and from the library.
    Step(1, kDt);
    EXPECT_FALSE(Lines::LineLibrary::Current().camera());
    EXPECT_TRUE(LineUtils::caps().empty());
    EXPECT_FALSE(Lines::LineLibrary::Current().FindEndCap("Games/RuzavEzirud/line/GFX_LineEnd_Yellow"));
}

}  // namespace
}  // namespace Zeph::Slot
