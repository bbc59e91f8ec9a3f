/*
 * Checks how markup text is split into coloured runs or stripped to what is shown, and how hex
 * colours are read and written. A valid colour code opens a colour, [-] closes the innermost one,
 * and other brackets stay text.
 */
#include "platform/ui/Markup.h"

#include <gtest/gtest.h>

namespace {

using UI::Color;
using UI::TextRun;

// The half alpha is unlike the opaque default one might expect, so a run that loses the label's
// alpha fails the comparison.
const Color kBase{1, 1, 1, 0.5f};

// Dereferences the parse result unchecked, so pass only valid colours.
Color Hex(const char* hex) {
    Color c = *UI::ParseHexColor(hex);
    c.a = kBase.a;
    return c;
}

TEST(Markup, NestedColoursCloseInnermostFirst) {
    const auto runs = UI::ParseMarkup("a[ff0000]b[00ff00]c[-]d[-]e", kBase);
    const std::vector<TextRun> expected = {
        {"a", kBase}, {"b", Hex("ff0000")}, {"c", Hex("00ff00")}, {"d", Hex("ff0000")}, {"e", kBase}};
    EXPECT_EQ(runs, expected);
}

TEST(Markup, StrayBracketsAreText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"[b]bold[/b]", "[b]bold[/b]"},
        {"x[ff00]y", "x[ff00]y"},    // too short for a colour
        {"[gg0000]z", "[gg0000]z"},  // not hexadecimal
        {"open [ never closes", "open [ never closes"},
        {"]]", "]]"},
        {"[[ff0000]x", "[x"},   // the second bracket opens the colour
        {"[-]alone", "alone"},  // a close with nothing open is still a code
        {"[A0B1C2]mixed case[-]", "mixed case"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UI::StripMarkup(c.text), c.shown) << c.text;
        std::string joined;
        // Both routes must agree on the shown text, whatever the runs' colours.
        for (const auto& run : UI::ParseMarkup(c.text, kBase))
            joined += run.text;
        EXPECT_EQ(joined, c.shown) << c.text;
    }
}

TEST(Markup, ColoursKeepTheLabelsAlphaAndAdjacentRunsMerge) {
    // Nothing stands between the close and the reopening of the same colour, so one run remains.
    const auto runs = UI::ParseMarkup("[5aff00]3 [-][5aff00]days[-]", kBase);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "3 days");
    EXPECT_EQ(runs[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(runs[0].color.r, 0x5a / 255.f);
}

TEST(Markup, HexColours) {
    EXPECT_EQ(UI::ToHex(*UI::ParseHexColor("2af2ff")), "2af2ff");
    // Eight digits carry alpha last: 0x80 is 128.
    EXPECT_FLOAT_EQ(UI::ParseHexColor("00000080")->a, 128 / 255.f);
    EXPECT_FALSE(UI::ParseHexColor("12345"));
    EXPECT_FALSE(UI::ParseHexColor("12345z"));
}

}  // namespace
