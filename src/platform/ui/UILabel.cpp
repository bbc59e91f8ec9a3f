#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Settings.h"

namespace UI {
namespace {

// Code points, not bytes, so that accented names do not widen the estimate.
std::size_t Glyphs(std::string_view line) {
    return static_cast<std::size_t>(std::count_if(
        line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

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

int UILabel::printedWidth() const {
    const std::string& shown = processedText();
    std::size_t widest = 0;
    std::size_t start = 0;
    while (start <= shown.size()) {
        const auto end = std::min(shown.find('\n', start), shown.size());
        widest = std::max(widest, Glyphs(std::string_view(shown).substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<int>(
        std::ceil(static_cast<float>(widest) * static_cast<float>(fontSize) * kGlyphWidth));
}

int UILabel::printedHeight() const {
    const std::string& shown = processedText();
    int lines = 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n'));
    if (maxLineCount > 0) lines = std::min(lines, maxLineCount);
    return lines * lineHeight() - spacingY;
}

void UILabel::Configure(const nlohmann::json& s) {
    UIWidget::Configure(s);
    Settings::Read(s, "fontSize", fontSize);
    Settings::Read(s, "font", font);
    static constexpr std::string_view kOverflow[] = {"ShrinkContent", "ClampContent", "ResizeFreely",
                                                     "ResizeHeight"};
    Settings::ReadEnum(s, "overflow", overflow, kOverflow);
    Settings::Read(s, "supportEncoding", supportEncoding);
    Settings::Read(s, "maxLineCount", maxLineCount);
    Settings::Read(s, "spacingY", spacingY);
    std::string text = text_;
    Settings::Read(s, "text", text);
    SetText(std::move(text));
}

}  // namespace UI
