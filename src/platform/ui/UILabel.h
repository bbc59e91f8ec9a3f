#pragma once
// A line or block of text with inline colour markup ("[rrggbb]" ... "[-]"). Lines are broken to
// the label's width (except when it resizes freely) and measured through the render context's
// TextMetrics (SDL2_ttf with DejaVu), so headless sizes and line breaks are the window's.
// ClampContent drops the lines that do not fit the height; ShrinkContent wraps like it but
// keeps every line.
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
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
    // The laid-out lines (measured once per change of text, size or style).
    const Render::LaidOutText& layout() const;
    // Printed size of the widest line and of all lines, in whole pixels (rounded up).
    int printedWidth() const;
    int printedHeight() const;
    // Distance between the tops of two lines.
    int lineHeight() const;

    DrawKind drawKind() const override { return DrawKind::Label; }
    std::string drawName() const override { return processedText(); }
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    void DescribeCommand(Render::Command& command, Render::Collector& out) const override;

  private:
    struct LayoutKey {
        std::string text;
        bool encoding = true;
        Color color;
        int width = 0, height = 0, fontSize = 0, spacingY = 0, maxLineCount = 0;
        std::string font;
        Overflow overflow = Overflow::ShrinkContent;
        Pivot pivot = Pivot::Center;
        const Render::TextMetrics* metrics = nullptr;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    LayoutKey CurrentKey() const;
    mutable LayoutKey layoutKey_;
    mutable bool layoutValid_ = false;
    mutable Render::LaidOutText layout_;

    std::string text_;
    mutable std::string processed_;  // kept for the text and encoding flag it was made from
    mutable bool processedEncoding_ = true;
    mutable bool processedValid_ = false;
};
REGISTER_COMPONENT(UILabel);

}  // namespace UI
