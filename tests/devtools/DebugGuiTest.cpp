// The developer GUI: the controls a screen declares in its GUI pass are drawn through the render
// list, and a press and release inside a button, through the UI camera, is that button's click.
#include <gtest/gtest.h>

#include "platform/debuggui/DebugGui.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/ui/UiFixture.h"

namespace {

using Debug::DebugGui;
using Debug::GuiRect;

// A screen with two buttons and a label, counting its clicks.
class TwoButtons : public Engine::Component {
  public:
    int first = 0;
    int second = 0;
    bool showSecond = true;
    void Update() override {
        DebugGui* gui = DebugGui::For(*gameObject());
        if (gui->Button(kFirst, "First")) ++first;
        if (showSecond && gui->Button(kSecond, "Second")) ++second;
        gui->Label(kLabel, "clicks " + std::to_string(first + second));
    }
    static constexpr GuiRect kFirst{50, 50, 200, 50};
    static constexpr GuiRect kSecond{50, 100, 200, 50};
    static constexpr GuiRect kLabel{300, 50, 300, 30};
};

class DebugGuiTest : public UiTesting::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* o = Child(root(), "Gui");
        gui_ = AddWidget<DebugGui>(o, 1136, 640, 100);
        screen_ = Child(o, "Screen")->AddComponent<TwoButtons>();
        Step();
    }
    void Tap(const GuiRect& r) {
        const auto at = gui_->WorldCenter(r);
        UI::UICamera::Press(at);
        UI::UICamera::Release(at);
    }
    DebugGui* gui_ = nullptr;
    TwoButtons* screen_ = nullptr;
};

TEST_F(DebugGuiTest, DeclaredControlsAreDrawnAtTheirRectangles) {
    Render::RenderList list;
    Render::Collect(list);
    const auto commands = list.FindAll("UI Root/Gui");
    // A face and a caption for each button, a text for the label.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0]->kind, Render::CommandKind::Quad);
    EXPECT_EQ(commands[1]->kind, Render::CommandKind::Text);
    ASSERT_FALSE(commands[1]->text.lines.empty());
    EXPECT_EQ(commands[1]->text.lines[0].text, "First");
    EXPECT_EQ(commands[4]->text.lines[0].text, "clicks 0");
    // Top-left rectangles in a 1136 x 640 area centred on the object.
    const Render::Rect first = commands[0]->bounds();
    EXPECT_NEAR(first.xMin, -568 + 50, 1);
    EXPECT_NEAR(first.yMax, 320 - 50, 1);
    EXPECT_NEAR(first.width(), 200, 2);
    EXPECT_NEAR(commands[2]->bounds().yMax, 320 - 100, 1);

    // A control the screen stops declaring is no longer drawn.
    screen_->showSecond = false;
    Step();
    Render::Collect(list);
    EXPECT_EQ(list.FindAll("UI Root/Gui").size(), 3u);
}

TEST_F(DebugGuiTest, AClickReachesOnlyTheButtonUnderIt) {
    Tap(TwoButtons::kSecond);
    Step();
    EXPECT_EQ(screen_->second, 1);
    EXPECT_EQ(screen_->first, 0);
    // One click, one press of the button.
    Step(3);
    EXPECT_EQ(screen_->second, 1);
    Tap(TwoButtons::kFirst);
    Step();
    EXPECT_EQ(screen_->first, 1);
}

TEST_F(DebugGuiTest, APressThatLeavesTheButtonOrMissesEveryButtonPressesNothing) {
    UI::UICamera::Press(gui_->WorldCenter(TwoButtons::kFirst));
    UI::UICamera::Release(gui_->WorldCenter(TwoButtons::kLabel));
    Step();
    Tap({700, 500, 10, 10});
    Step();
    EXPECT_EQ(screen_->first + screen_->second, 0);
    // A click that missed is not kept for a button declared later at its place.
    screen_->showSecond = false;
    Tap(TwoButtons::kSecond);
    Step(2);
    screen_->showSecond = true;
    Step();
    EXPECT_EQ(screen_->second, 0);
}

}  // namespace
