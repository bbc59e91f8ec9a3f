/*
 * Computes text sizes from the pixel size alone, whatever the font name.
 */
#include "platform/render/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace Render {

FontMetrics FixedTextMetrics::Font(std::string_view, int size) {
    return {size, size, size * 4 / 5};
}

// Counts code points by skipping UTF-8 continuation bytes and rounds up: 3 at size 15 and glyph
// 0.5 are 22.5, so 23.
int FixedTextMetrics::Width(std::string_view, int size, std::string_view text) {
    const auto glyphs = std::count_if(text.begin(), text.end(),
                                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<int>(std::ceil(static_cast<float>(glyphs) * glyph_ * static_cast<float>(size)));
}

}  // namespace Render
