#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/ui/Settings.h"

namespace UI {

void UILabel::SetText(std::string text) {
    text_ = std::move(text);
    processedValid_ = false;
    if (overflow == Overflow::ResizeFreely) {
        width = printedWidth();
        height = printedHeight();
    } else if (overflow == Overflow::ResizeHeight) {
        height = printedHeight();
    }
}

const std::string& UILabel::processedText() const {
    // The draw list asks every frame; the text changes far less often.
    if (!processedValid_ || processedEncoding_ != supportEncoding) {
        processed_ = supportEncoding ? StripMarkup(text_) : text_;
        processedEncoding_ = supportEncoding;
        processedValid_ = true;
    }
    return processed_;
}

std::vector<TextRun> UILabel::runs() const {
    if (!supportEncoding) return {{text_, color}};
    return ParseMarkup(text_, color);
}

UILabel::LayoutKey UILabel::CurrentKey() const {
    return {text_,  supportEncoding, color,    width,
            height, fontSize,        spacingY, maxLineCount,
            font,   overflow,        pivot,    Render::RenderContext::Current().metrics.get()};
}

const Render::LaidOutText& UILabel::layout() const {
    LayoutKey key = CurrentKey();
    if (layoutValid_ && key == layoutKey_) return layout_;
    Render::TextStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.spacingY = spacingY;
    style.maxWidth = overflow == Overflow::ResizeFreely ? 0.f : static_cast<float>(width);
    style.maxLines = maxLineCount;
    style.alignment = PivotFraction(pivot).x;
    auto& metrics = *Render::RenderContext::Current().metrics;
    if (overflow == Overflow::ClampContent) {
        // As many lines as the height holds (at least one).
        const auto fm = metrics.Font(font, fontSize);
        const int step = std::max(1, fm.lineSkip + spacingY);
        const int fit = std::max(1, 1 + (height - fm.height) / step);
        style.maxLines = maxLineCount > 0 ? std::min(maxLineCount, fit) : fit;
    }
    const std::vector<TextRun> textRuns = runs();
    layout_ = Render::LayoutText(metrics, textRuns, style);
    if (overflow == Overflow::ShrinkContent && width > 0 && height > 0) {
        // A caption too long for its box is drawn smaller instead of spilling over it: the font
        // steps down until every word fits the width and the lines fit the height.
        const std::string& plain = processedText();
        auto fits = [&](const Render::LaidOutText& laid, int size) {
            if (laid.block.lines.size() > 1 && laid.height > static_cast<float>(height)) return false;
            std::size_t begin = 0;
            while (begin < plain.size()) {
                std::size_t end = plain.find_first_of(" \n", begin);
                if (end == std::string::npos) end = plain.size();
                if (end > begin &&
                    metrics.Width(font, size, std::string_view(plain).substr(begin, end - begin)) > width)
                    return false;
                begin = end + 1;
            }
            return true;
        };
        const int smallest = std::max(1, fontSize / 3);
        for (int size = fontSize; size > smallest && !fits(layout_, size);) {
            style.fontSize = --size;
            layout_ = Render::LayoutText(metrics, textRuns, style);
        }
    }
    layoutKey_ = std::move(key);
    layoutValid_ = true;
    return layout_;
}

int UILabel::printedWidth() const {
    return static_cast<int>(std::ceil(layout().width));
}

int UILabel::printedHeight() const {
    return static_cast<int>(std::ceil(layout().height));
}

int UILabel::lineHeight() const {
    return static_cast<int>(layout().block.lineHeight);
}

void UILabel::DescribeCommand(Render::Command& c, Render::Collector&) const {
    c.kind = Render::CommandKind::Text;
    const Render::LaidOutText& laid = layout();
    c.text = laid.block;
    // Lines from the box's left, placed in its height as the pivot says: a centred label's text
    // sits in the middle of its box, a top label's at its top.
    const float spare = (c.rect.yMax - c.rect.yMin) - laid.height;
    const float down = spare * (1.f - PivotFraction(pivot).y);
    for (auto& line : c.text.lines) {
        line.x += c.rect.xMin;
        line.top += c.rect.yMax - down;
        // Markup keeps the label's alpha in every run; the final alpha includes the fades above.
        for (auto& run : line.runs)
            run.color.a = c.color.a;
    }
}

const Engine::FieldTable& UILabel::Fields() {
    static const auto table = Engine::FieldTable::Make<UILabel>(
        {
            Engine::Member("fontSize", &UILabel::fontSize),
            Engine::Member("font", &UILabel::font),
            Engine::EnumMember("overflow", &UILabel::overflow,
                               {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"}),
            Engine::Member("supportEncoding", &UILabel::supportEncoding),
            Engine::Member("maxLineCount", &UILabel::maxLineCount),
            Engine::Member("spacingY", &UILabel::spacingY),
            // Last, so that a label that sizes itself does so with its size and style read.
            Engine::Property<UILabel, std::string>(
                "text", [](const UILabel& l) { return l.text(); },
                [](UILabel& l, std::string t) { l.SetText(std::move(t)); }),
        },
        &UIWidget::Fields());
    return table;
}

}  // namespace UI
