// The machine screen's own widgets as the game loads them, on a fixed clock: the screen fitted to
// 4:3 and 19.5:9 windows (reference pictures and the render list), the spin button greyed while
// the reels roll, and the help window opened from "i", paged and closed.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/lines/LineLibrary.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "presentation/adaptors/AspectAdaptors.h"
#include "presentation/adaptors/BottomAdaptors.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/widgets/ButtonStateController.h"
#include "presentation/widgets/HelpPager.h"
#include "presentation/widgets/HelpWindow.h"
#include "presentation/widgets/ScrollDots.h"
#include "slot/ScreenFixture.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

using namespace ScreenTest;

// Widths are whole pixels for a window 640 high: 853.33 becomes 853 and 1386.67 becomes 1387. 1136
// / 640 is 1.775, just short of a true 16:9.
constexpr int kFourThree = 853;     // 640 x 4 / 3
constexpr int kSixteenNine = 1136;  // the layout's own shape
constexpr int kWide = 1387;         // 640 x 19.5 / 9

// Loads a real scene into an offscreen window, then lets tests look at it two ways: objects
// through Find, and what is drawn through List. A closed widget can still be found as an object,
// so visibility checks go through the render list.
class MachineWidgets : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    // Runs even when an ASSERT has left the test early, so the window is closed on every way out.
    // A test that already closed it reaches Close a second time here.
    void TearDown() override {
        screen_.Close();
        ScreenFixture::TearDown();
    }

    // A built-in machine ("s1" unless named) in a window `width` x 640, with the scripted server.
    SlotBase* Load(int width, const char* scene = "RuzavEzirud") {
        // The window gets its width before the scene is loaded, so the scene starts at the size
        // under test. Each failure returns null, because the fatal gtest asserts cannot be used in
        // a function that returns a value; callers must check the result before using it.
        Lines::LineLibrary::Reset();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        std::string error;
        if (!screen_.Open(&error, width)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        if (!Engine::SceneManager::LoadScene(scene)) return nullptr;
        SlotBase* screen = SlotBase::Inst();
        if (!screen) return nullptr;
        // Each call appends one reply, so a test that loads twice queues two. It is queued before
        // the services are attached and before the first frame runs.
        server_.script.push_back({Reply(300'000, 250), 0.5});
        screen->SetServices(SceneServices(*screen));
        Frames(2);
        return screen;
    }

    // Paths are relative to the current UI root. The result is null when there is no root.
    Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }

    // Refills the one shared list_ and returns a reference to it. Read a command pointer found in
    // an earlier list before calling this again, and keep paths or copied bounds for longer use.
    const Render::RenderList& List(bool includeInvisible = false) {
        Render::Collect(list_, includeInvisible);
        return list_;
    }

    TestSupport::OffscreenScreen screen_;
    Render::RenderList list_;
};

// Everything the bars draw stays on a screen `width` wide.
void ExpectBarsOnScreen(const Render::RenderList& list, int width) {
    // The origin is the middle of the screen, so the edges lie at plus and minus half the width.
    // One unit of slack absorbs rounding: for 853 the limit is 427.5.
    const float half = static_cast<float>(width) / 2 + 1;
    int bars = 0;
    for (const auto& c : list) {
        if (c.path.find("/Top/") == std::string::npos && c.path.find("/Bottom/") == std::string::npos)
            continue;
        if (c.path.find("autoSpinTimesBtns") != std::string::npos) continue;  // a pop-up above the bar
        ++bars;
        const Render::Rect box = c.bounds();
        EXPECT_GE(box.xMin, -half) << c.path;
        EXPECT_LE(box.xMax, half) << c.path;
    }
    // Without this count the check would pass on an empty list, or if the bars were renamed and no
    // path matched.
    EXPECT_GT(bars, 10);
}

TEST_F(MachineWidgets, ScreenFitsFourThreeAndWideWindows) {
    // At 4:3 the scale is the window's shape over the layout's: 1.333 / 1.77 is about 0.753. The
    // wide window would give about 1.22, but 1 is expected, because the play area shrinks to fit
    // and does not grow.
    const struct {
        int width;
        const char* golden;
        float playScale;
    } cases[] = {
        {kFourThree, "machine_s1_4x3", 853.f / 640 / 1.77f},
        {kWide, "machine_s1_19x9", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        SlotBase* screen = Load(c.width);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(HUD::getActiveUIWidth(), c.width);
        // The play area and the pay lines' root shrink together.
        EXPECT_NEAR(Find("mainbg/gameMain")->transform().localScale().x, c.playScale, 1e-3);
        EXPECT_NEAR(Find("mainCamera/GameMain")->transform().localScale().x, c.playScale, 1e-3);
        // This reference serves the rest of the round, as nothing below collects the list again
        // before the picture is drawn.
        const auto& list = List();
        ExpectBarsOnScreen(list, c.width);
        // The backdrop and the bars span the window.
        const Render::Command* bg = list.Find(Find("mainbg")->path());
        ASSERT_NE(bg, nullptr);
        EXPECT_NEAR(bg->bounds().width(), c.width, 1.5f);
        const Render::Command* bar = list.Find(Find("Bottom/bar")->path());
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->bounds().width(), c.width, 1.5f);
        // Half of the 640 height is 320, so the bar's lower edge must rest on the bottom of the
        // window.
        EXPECT_NEAR(bar->bounds().yMin, -320, 2.f);
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(c.golden, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
        // The next round opens the same screen object at another width, so this one has to be
        // closed first.
        screen_.Close();
    }
}

// The Pirate's pot beside the reel frame on a 4:3 screen: both on the screen, apart.
TEST_F(MachineWidgets, ThePirateFrameAndPotStayApartAtFourThree) {
    ASSERT_NE(Load(kFourThree, "Pirate"), nullptr);
    const auto& list = List();
    // Returns a copy of the bounds rather than a pointer into the list, and nullopt for something
    // that is not drawn, so the ASSERT below can report it before either box is read.
    const auto boundsOf = [&](const std::string& path) -> std::optional<Render::Rect> {
        const Render::Command* c = list.Find(path);
        if (!c) return std::nullopt;
        return c->bounds();
    };
    const auto frameBox = boundsOf(Find("mainbg/gameMain/frame")->path());
    const auto potBox = boundsOf(Find("miniGame/games/PriatePrizePotGame/pot")->path());
    ASSERT_TRUE(frameBox && potBox);
    const float half = static_cast<float>(kFourThree) / 2 + 1;
    EXPECT_GE(potBox->xMin, -half);
    // Being apart here means that the pot ends at or before the frame's left edge. With the pot on
    // that side, the window's left edge is the one it could cross, which the check above covers.
    EXPECT_LE(potBox->xMax, frameBox->xMin) << "the pot covers the reel frame";
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("machine_s3_4x3", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

// At the layout's own shape nothing moves.
TEST_F(MachineWidgets, LayoutShapeKeepsTheLaidOutPlaces) {
    ASSERT_NE(Load(kSixteenNine), nullptr);
    // The 4:3 formula would give 1.775 / 1.77, about 1.003, at this width. Expecting exactly 1
    // pins the upper limit of the scale.
    EXPECT_FLOAT_EQ(Find("mainbg/gameMain")->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(Find("Top/Help")->transform().localPosition().x, 520);
    EXPECT_FLOAT_EQ(Find("Bottom/BtnSpin")->transform().localPosition().x, 470);
    EXPECT_FLOAT_EQ(Find("Bottom")->transform().localScale().x, 1);
}

TEST_F(MachineWidgets, SpinButtonIsGreyWhileTheReelsRoll) {
    SlotBase* screen = Load(kSixteenNine);
    ASSERT_NE(screen, nullptr);
    // The path is kept as a string because the button is looked up again in a freshly collected
    // list after each change of state.
    const std::string spin = Find("Bottom/BtnSpin")->path();
    ASSERT_NE(List().Find(spin), nullptr);
    EXPECT_EQ(List().Find(spin)->picture, "btn_spin");
    // The handler is called directly, so this test covers what a click does and not how a pointer
    // finds the button.
    screen->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return screen->rollRunning(); }, 2.0));
    Frames(2);
    EXPECT_EQ(List().Find(spin)->picture, "btn_grey");
    // The picture and the enabled flag are checked separately, since a button could look grey and
    // still take a click.
    EXPECT_FALSE(screen->ButtonSpin()->GetComponent<UI::UIButton>()->isEnabled());
    // A result alone is not enough to stop on, as the screen may still be presenting it. The
    // button is expected back only once both conditions hold.
    ASSERT_TRUE(RunUntil([&] { return screen->result() && !screen->presenting(); }, 20.0));
    Frames(2);
    EXPECT_EQ(List().Find(spin)->picture, "btn_spin");
    EXPECT_TRUE(screen->ButtonSpin()->GetComponent<UI::UIButton>()->isEnabled());
}

TEST_F(MachineWidgets, HelpWindowOpensFromInfoAndPages) {
    ASSERT_NE(Load(kSixteenNine), nullptr);
    // The window's object exists before it is opened, which is why its path can be asked for here.
    // Closed means that nothing is drawn for it.
    EXPECT_EQ(List().Find(Find("HelpWindow/helpRoot")->path()), nullptr);
    Find("Top/Help")->GetComponent<UI::UIButton>()->OnClick();
    Frames(2);
    const std::string root = Find("HelpWindow/helpRoot")->path();
    ASSERT_NE(List().Find(root), nullptr);
    // The background is a sibling of helpRoot, not a child, so finding the root drawn says nothing
    // about it.
    ASSERT_NE(List().Find(Find("HelpWindow/helpBG")->path()), nullptr);

    // What a page shows inside the list's window: the machine's own pictures and pays.
    const std::string list = root + "/helpScrollView/";
    // Counts the page's drawn items that the scroll area leaves visible. It collects the list anew
    // on each call, so it follows the paging.
    auto shown = [&](const std::string& page) {
        int inside = 0;
        for (const auto& c : List()) {
            // Searching from position 0 makes this a starts-with test, and the slash after the
            // page name keeps "page1" from matching a "page10". Items without a clip rectangle are
            // not counted.
            if (c.path.rfind(list + page + "/", 0) != 0 || !c.clipped) continue;
            // Only the width is compared, since paging moves sideways. An item 100 wide with 95
            // inside the clip counts; with 80 inside it does not.
            if (c.bounds().Intersect(c.clip).width() > c.bounds().width() * 0.9f) ++inside;
        }
        return inside;
    };
    const Render::Command* first = List().Find(list + "page0/symbol1/picture");
    // The text after the assert is built only when it fails. The lambda may therefore collect the
    // list again without spoiling the pointer that the next check reads.
    ASSERT_NE(first, nullptr) << [&] {
        std::string drawn;
        for (const char* page : {"page0", "page1"}) {
            Engine::GameObject* o = Find("HelpWindow/helpRoot/helpScrollView/" + std::string(page));
            if (!o) {
                drawn += std::string(page) + " missing\n";
                continue;
            }
            const Engine::Vector3 p = o->transform().position();
            drawn += std::string(page) + (o->activeInHierarchy() ? " active at " : " hidden at ") +
                     std::to_string(p.x) + "," + std::to_string(p.y) + "\n";
        }
        // Invisible items are included so that a failure shows whether the picture is absent or
        // merely hidden, faded or clipped away.
        for (const auto& c : List(true))
            if (c.path.rfind(root, 0) == 0)
                drawn +=
                    c.path + " x " + std::to_string(c.bounds().xMin) + ".." +
                    std::to_string(c.bounds().xMax) + " y " + std::to_string(c.bounds().yMin) + ".." +
                    std::to_string(c.bounds().yMax) + " a " + std::to_string(c.color.a) +
                    (c.clipped ? " clip " + std::to_string(c.clip.xMin) + ".." + std::to_string(c.clip.xMax) +
                                     " y " + std::to_string(c.clip.yMin) + ".." + std::to_string(c.clip.yMax)
                               : "") +
                    "\n";
        return drawn;
    }();
    // This must be read before the next List call refills the list that the pointer belongs to.
    EXPECT_EQ(first->picture, "s1/tile_00");
    const Render::Command* pays = List().Find(list + "page0/symbol1/pays");
    ASSERT_NE(pays, nullptr);
    std::string paysText;
    for (const auto& line : pays->text.lines)
        paysText += line.text + "\n";
    // The lines are joined with line breaks, so the count and its pay must stand together on one
    // line to match.
    EXPECT_NE(paysText.find("5x  2,150"), std::string::npos) << paysText;
    EXPECT_GT(shown("page0"), 6);
    EXPECT_EQ(shown("page1"), 0);
    const auto* dots = Find("HelpWindow/helpRoot/dots")->GetComponent<ScrollIndicateDotsCtrl>();
    ASSERT_NE(dots, nullptr);
    // The dots and the pager keep their own counts, and the two must agree for each page to have a
    // dot.
    EXPECT_EQ(dots->itemCnt, Find("HelpWindow/helpRoot")->GetComponent<HelpPager>()->pageCount);
    // The moving dot glides to the page's dot: three pages have their dots at -30, 0 and 30.
    auto dotX = [&] { return Find("HelpWindow/helpRoot/dots/Sprite")->transform().localPosition().x; };
    // The dot moves over several frames, so it is given 15 to settle before its place is compared.
    Frames(15);
    EXPECT_NEAR(dotX(), -30, 1);

    Find("HelpWindow/helpRoot/btnNext")->GetComponent<UI::UIButton>()->OnClick();
    Frames(15);
    EXPECT_EQ(shown("page0"), 0);
    EXPECT_GT(shown("page1"), 2);
    EXPECT_NEAR(dotX(), 0, 1);
    Find("HelpWindow/helpRoot/btnPrev")->GetComponent<UI::UIButton>()->OnClick();
    Frames(15);
    EXPECT_GT(shown("page0"), 6);

    Find("HelpWindow/helpRoot/btnClose")->GetComponent<UI::UIButton>()->OnClick();
    Frames(1);
    // The root's path was saved while the window was open, so the same entry that was drawn then
    // must now be gone.
    EXPECT_EQ(List().Find(root), nullptr);
    EXPECT_EQ(List().Find(Find("HelpWindow/helpBG")->path()), nullptr);
}

}  // namespace
