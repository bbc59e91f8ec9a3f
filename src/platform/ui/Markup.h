#pragma once
// The labels' inline colour markup: "[rrggbb]" opens a colour, "[-]" closes the innermost one.
// Colours nest. Any other bracketed text, and a bracket that never closes, is shown as it is;
// a "[-]" with no colour open is a code and shows nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Command.h"
#include "platform/ui/Color.h"

namespace UI {

// One stretch of text drawn in one colour.
using TextRun = Render::TextRun;

// Splits the text into runs. A markup colour replaces the base colour's red, green and blue; the
// base alpha stays, so fading a label fades its coloured parts too. Empty runs are dropped.
std::vector<TextRun> ParseMarkup(std::string_view text, const Color& base);

// The text without its colour codes, exactly as ParseMarkup would show it.
std::string StripMarkup(std::string_view text);

}  // namespace UI
