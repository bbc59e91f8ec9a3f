#pragma once
// A line or block of text with inline colour markup ("[rrggbb]" ... "[-]"). The width is the
// label's box in pixels; the printed size is estimated from the font size, since the headless
// build has no font (the windowed backend measures with its font).
#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/UIWidget.h"

namespace UI {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class UILabel : public UIWidget {
  public:
    int fontSize = 20;
    std::string font;
    Overflow overflow = Overflow::ShrinkContent;
    // Markup is read as markup; off, it shows as written.
    bool supportEncoding = true;
    int maxLineCount = 0;  // 0: no limit
    int spacingY = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // The text as shown: codes removed when markup is on.
    const std::string& processedText() const;
    // The coloured runs in the label's colour and alpha.
    std::vector<TextRun> runs() const;
    // Estimated printed size of the widest line and of all lines.
    int printedWidth() const;
    int printedHeight() const;
    int lineHeight() const { return fontSize + spacingY; }

    DrawKind drawKind() const override { return DrawKind::Label; }
    std::string drawName() const override { return processedText(); }
    void Configure(const nlohmann::json& settings) override;

    // Average glyph width as a fraction of the font size, for the estimate.
    static constexpr float kGlyphWidth = 0.55f;

  private:
    std::string text_;
    mutable std::string processed_;  // kept for the text and encoding flag it was made from
    mutable bool processedEncoding_ = true;
    mutable bool processedValid_ = false;
};
REGISTER_COMPONENT(UILabel);

}  // namespace UI
