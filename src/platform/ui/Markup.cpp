/*
 * Cuts label text at its colour codes in one pass from left to right. Walk hands the plain
 * stretches and the codes in turn to two callbacks: ParseMarkup tracks the open colours with them,
 * StripMarkup drops the codes. Sharing Walk keeps the two agreed on what counts as a code.
 */
#include "platform/ui/Markup.h"

#include <cstdio>
#include <optional>

namespace UI {
namespace {

enum class CodeKind { None, Open, Close };

struct Code {
    CodeKind kind = CodeKind::None;
    std::size_t length = 0;
    Color color;
};

// The code that starts at text[pos] ('['), if it is one.
Code ReadCode(std::string_view text, std::size_t pos) {
    if (text.compare(pos, 3, "[-]") == 0) return {CodeKind::Close, 3, {}};
    // The size test comes first so that text[pos + 7] is in range: "[ff0000]" at 0 needs all 8
    // characters.
    if (pos + 8 <= text.size() && text[pos + 7] == ']') {
        if (const auto color = ParseHexColor(text.substr(pos + 1, 6))) return {CodeKind::Open, 8, *color};
    }
    return {};
}

template <class OnText, class OnCode>
void Walk(std::string_view text, OnText onText, OnCode onCode) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '[') continue;
        const Code code = ReadCode(text, i);
        if (code.kind == CodeKind::None) continue;
        onText(text.substr(runStart, i - runStart));
        onCode(code);
        // The loop's ++i takes the last step: an 8-character code at 4 leaves i at 11, and the
        // next run starts at 12.
        i += code.length - 1;
        runStart = i + 1;
    }
    onText(text.substr(runStart));
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, const Color& base) {
    std::vector<TextRun> runs;
    // The base colour is never popped, so stack.back() is valid even after surplus "[-]" codes.
    std::vector<Color> stack{base};
    Walk(
        text,
        [&](std::string_view part) {
            if (part.empty()) return;
            // Neighbours of one colour are joined: "a[-]b" with no colour open gives the single
            // run "ab".
            if (!runs.empty() && runs.back().color == stack.back()) {
                runs.back().text += part;
            } else {
                runs.push_back({std::string(part), stack.back()});
            }
        },
        [&](const Code& code) {
            if (code.kind == CodeKind::Open) {
                stack.push_back({code.color.r, code.color.g, code.color.b, base.a});
            } else if (stack.size() > 1) {
                stack.pop_back();
            }
        });
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    Walk(
        text, [&](std::string_view part) { out += part; }, [](const Code&) {});
    return out;
}

}  // namespace UI
