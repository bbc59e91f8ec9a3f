#pragma once
// Breaks coloured runs into lines that fit a width, measuring with TextMetrics: at spaces where
// it can, inside a word only when the word alone is wider than the line. "\n" always breaks.
#include <string_view>
#include <vector>

#include "platform/render/Command.h"
#include "platform/render/TextMetrics.h"

namespace Render {

struct TextStyle {
    std::string_view font;  // "" default face
    int fontSize = 20;
    int spacingY = 0;     // extra pixels between lines
    float maxWidth = 0;   // 0: no wrapping
    int maxLines = 0;     // 0: no limit; lines beyond are dropped
    float alignment = 0;  // where a line sits across the width: 0 left, 0.5 centre, 1 right
};

struct LaidOutText {
    TextBlock block;   // lines with x from the left edge and top from the top edge (0, then negative)
    float width = 0;   // the widest line
    float height = 0;  // first line's top to last line's bottom
};

LaidOutText LayoutText(TextMetrics& metrics, const std::vector<TextRun>& runs, const TextStyle& style);

}  // namespace Render
