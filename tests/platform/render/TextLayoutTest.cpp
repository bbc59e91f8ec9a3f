// Labels break and size their text the way SDL2_ttf measures it with DejaVu.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Collect.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TtfTextMetrics.h"
#include "platform/ui/Toolkit.h"
#include "support/EngineTest.h"

namespace {

// SDL2_ttf opened directly, beside the metrics under test.
class Ttf {
  public:
    Ttf(const std::string& face, int size) {
        TTF_Init();
        font_ = TTF_OpenFont((std::string(Render::TtfTextMetrics::kFontDir) + face + ".ttf").c_str(), size);
    }
    ~Ttf() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    bool ok() const { return font_ != nullptr; }
    int Width(const std::string& s) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, s.c_str(), &w, &h);
        return w;
    }
    int height() const { return TTF_FontHeight(font_); }
    int lineSkip() const { return TTF_FontLineSkip(font_); }

  private:
    TTF_Font* font_ = nullptr;
};

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

class LabelMetrics : public TestSupport::EngineTest {};

TEST_F(LabelMetrics, WrappedLinesAndSizeAreWhatSdlTtfMeasures) {
    struct Case {
        const char* face;
        int size;
        int width;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"DejaVuSans", 20, 180, "Collect your free coins every four hours and spin again"},
        {"DejaVuSans-Bold", 28, 260, "BIG WIN! You won 1,250,000 coins on the Witch machine"},
        {"DejaVuSans", 16, 400, "short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ttf ttf(c.face, c.size);
        ASSERT_TRUE(ttf.ok());
        auto* o = Engine::GameObject::Create("label");
        auto* label = o->AddComponent<UI::UILabel>();
        label->font = c.face == std::string("DejaVuSans") ? "" : c.face;
        label->fontSize = c.size;
        label->width = c.width;
        label->height = 1000;
        label->SetText(c.text);

        const auto& laid = label->layout();
        const auto& lines = laid.block.lines;
        ASSERT_FALSE(lines.empty());
        // Every line fits; the first word of the next line would not have.
        const auto words = Words(c.text);
        std::size_t next = 0;
        int widest = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto lineWords = Words(lines[i].text);
            ASSERT_FALSE(lineWords.empty());
            for (const auto& w : lineWords)
                ASSERT_EQ(w, words[next++]);
            EXPECT_LE(ttf.Width(lines[i].text), c.width);
            EXPECT_EQ(static_cast<int>(lines[i].width), ttf.Width(lines[i].text));
            widest = std::max(widest, ttf.Width(lines[i].text));
            if (i + 1 < lines.size()) {
                EXPECT_GT(ttf.Width(lines[i].text + " " + Words(lines[i + 1].text).front()), c.width);
            }
        }
        EXPECT_EQ(next, words.size());
        EXPECT_EQ(label->printedWidth(), widest);
        EXPECT_EQ(label->printedHeight(), static_cast<int>(lines.size() - 1) * ttf.lineSkip() + ttf.height());
        Engine::Reset();
    }
}

TEST_F(LabelMetrics, ResizeFreelyTakesTheMeasuredSizeOfOneLine) {
    Ttf ttf("DejaVuSans", 24);
    ASSERT_TRUE(ttf.ok());
    auto* label = Engine::GameObject::Create("l")->AddComponent<UI::UILabel>();
    label->fontSize = 24;
    label->overflow = UI::Overflow::ResizeFreely;
    label->SetText("[ff0000]1,000[-] coins");
    EXPECT_EQ(label->width, ttf.Width("1,000 coins"));
    EXPECT_EQ(label->height, ttf.height());
}

TEST_F(LabelMetrics, TextCommandCarriesLinesRunsAndPlacement) {
    Render::RenderContext::SetTextMetrics(std::make_shared<Render::FixedTextMetrics>(0.5f));
    auto* o = Engine::GameObject::Create("l");
    auto* label = o->AddComponent<UI::UILabel>();
    label->fontSize = 10;  // 5 pixels a glyph, 10 a line
    label->width = 40;
    label->height = 100;
    label->pivot = UI::Pivot::TopLeft;
    label->overflow = UI::Overflow::ClampContent;  // keeps its size: a long word is cut
    label->SetText("aaaa [00ff00]bb[-] cccccccccc\nd");
    Render::RenderList list;
    Render::Collect(list);
    ASSERT_EQ(list.size(), 1u);
    const auto& text = list[0].text;
    ASSERT_EQ(text.lines.size(), 4u);
    EXPECT_EQ(text.lines[0].text, "aaaa bb");
    ASSERT_EQ(text.lines[0].runs.size(), 2u);
    EXPECT_EQ(text.lines[0].runs[1].text, "bb");
    EXPECT_EQ(text.lines[0].runs[1].color, (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(text.lines[1].text, "cccccccc");  // a word wider than the line is cut
    EXPECT_EQ(text.lines[2].text, "cc");
    EXPECT_EQ(text.lines[3].text, "d");
    EXPECT_FLOAT_EQ(text.lines[0].top, 0);  // the box's top edge (top-left pivot at the origin)
    EXPECT_FLOAT_EQ(text.lines[1].top, -10);
    EXPECT_FLOAT_EQ(text.lines[0].x, 0);
}

// A label's text as the render list carries it, on the fixed metrics (half the size a glyph,
// the size a line).
const Render::Command& OnlyText(Render::RenderList& list) {
    Render::Collect(list);
    EXPECT_EQ(list.size(), 1u);
    return list[0];
}

UI::UILabel* FixedLabel(int size, int w, int h, const char* text, UI::Pivot pivot = UI::Pivot::Center) {
    Render::RenderContext::SetTextMetrics(std::make_shared<Render::FixedTextMetrics>(0.5f));
    auto* label = Engine::GameObject::Create("l")->AddComponent<UI::UILabel>();
    label->fontSize = size;
    label->width = w;
    label->height = h;
    label->pivot = pivot;
    label->SetText(text);
    return label;
}

TEST_F(LabelMetrics, TextSitsInItsBoxAsThePivotSays) {
    // A 20 pixel line in a 60 pixel box: 40 pixels to spare.
    const struct {
        UI::Pivot pivot;
        float below;  // from the box's top edge to the line's top
    } cases[] = {
        {UI::Pivot::Center, 20},
        {UI::Pivot::Left, 20},         // in the middle: a caption on its button
        {UI::Pivot::TopLeft, 0},       // at the top
        {UI::Pivot::BottomRight, 40},  // at the bottom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        Engine::Reset();
        FixedLabel(20, 200, 60, "SHOP", c.pivot);
        Render::RenderList list;
        const auto& command = OnlyText(list);
        ASSERT_EQ(command.text.lines.size(), 1u);
        EXPECT_FLOAT_EQ(command.rect.yMax - command.rect.yMin, 60);
        EXPECT_FLOAT_EQ(command.rect.yMax - command.text.lines[0].top, c.below);
    }
}

TEST_F(LabelMetrics, ACaptionTooLongForItsBoxIsDrawnSmallerToFit) {
    const struct {
        const char* text;
        int size, width, height;
        int drawnSize;
        std::size_t lines;
    } cases[] = {
        {"SHOP", 24, 180, 48, 24, 1},          // fits: as set
        {"TOURNAMENTS", 24, 100, 48, 18, 1},   // 11 glyphs in 100 pixels: 9 a glyph at most
        {"Claim Reward", 26, 100, 34, 17, 2},  // two words on two lines of 17 pixels in 34
        {"Claim Reward", 26, 100, 60, 26, 2},  // the height takes two lines: no smaller
        {"150", 16, 26, 20, 16, 1},            // a level number in its star: 24 pixels
        {"1500", 16, 26, 20, 13, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Reset();
        auto* label = FixedLabel(c.size, c.width, c.height, c.text);
        Render::RenderList list;
        const auto& command = OnlyText(list);
        EXPECT_EQ(command.text.fontSize, c.drawnSize);
        EXPECT_EQ(command.text.lines.size(), c.lines);
        EXPECT_LE(label->printedWidth(), c.width);
        EXPECT_EQ(label->fontSize, c.size);  // the label keeps its own size for the next text
    }
}

TEST_F(LabelMetrics, UnknownFaceIsMeasuredWithTheDefault) {
    auto metrics = Render::TtfTextMetrics::Create();
    ASSERT_NE(metrics, nullptr);
    EXPECT_EQ(metrics->Width("NoSuchFace", 20, "abc"), metrics->Width("", 20, "abc"));
    EXPECT_EQ(metrics->Width("../etc/passwd", 20, "abc"), metrics->Width("", 20, "abc"));
}

}  // namespace
