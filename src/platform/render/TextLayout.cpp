/*
 * Lays coloured runs out as positioned lines. LayoutText joins the runs into one plain string,
 * cuts it at "\n" and has BreakParagraph wrap each piece, so breaking ignores colour and a word
 * may span several runs. Lines stay byte spans of that string until the runs are cut to them
 * again. Horizontal positions come last, because without a maximum width they depend on the widest
 * line.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <string>

namespace Render {
namespace {

// Half-open byte offsets into the joined text; begin == end is an empty line.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// Steps over UTF-8 continuation bytes (10xxxxxx), so a cut never falls inside a character.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Greedy breaking of one paragraph (no "\n") into spans of the plain text.
void BreakParagraph(TextMetrics& m, const TextStyle& st, std::string_view plain, Span para,
                    std::vector<Span>& out) {
    auto width = [&](std::size_t b, std::size_t e) {
        return m.Width(st.font, st.fontSize, plain.substr(b, e - b));
    };
    if (st.maxWidth <= 0 || para.begin == para.end) {
        out.push_back(para);
        return;
    }
    const float limit = st.maxWidth;
    std::size_t lineBegin = para.begin;
    std::size_t lineEnd = para.begin;  // end of the last word that fits
    bool lineEmpty = true;
    std::size_t i = para.begin;
    // With 10 pixels a character and a limit of 50, "aa bb cc" gives "aa bb" (50 fits), then "cc";
    // the space at the break belongs to neither line.
    while (i <= para.end) {
        std::size_t wordEnd = plain.find(' ', i);
        if (wordEnd == std::string_view::npos || wordEnd > para.end) wordEnd = para.end;
        if (!lineEmpty && width(lineBegin, wordEnd) <= limit) {
            lineEnd = wordEnd;
        } else if (!lineEmpty) {
            out.push_back({lineBegin, lineEnd});
            lineBegin = i;
            lineEmpty = true;
        }
        if (lineEmpty) {
            // The word starts the line; split it when even alone it is too wide.
            std::size_t start = i;
            // At 10 pixels a character and a limit of 30, "abcdefg" emits "abc" and "def"; "g"
            // stays open, so following words can still join it.
            while (width(start, wordEnd) > limit) {
                std::size_t cut = NextCodePoint(plain, start);  // at least one code point a line
                for (std::size_t next = NextCodePoint(plain, cut);
                     next <= wordEnd && width(start, next) <= limit; next = NextCodePoint(plain, next))
                    cut = next;
                // A last code point wider than the limit stays whole; cutting here would leave an
                // empty rest.
                if (cut >= wordEnd) break;
                out.push_back({start, cut});
                start = cut;
            }
            lineBegin = start;
            lineEnd = wordEnd;
            lineEmpty = false;
        }
        i = wordEnd + 1;
    }
    out.push_back({lineBegin, lineEnd});
}

}  // namespace

LaidOutText LayoutText(TextMetrics& metrics, const std::vector<TextRun>& runs, const TextStyle& style) {
    std::string plain;
    for (const auto& r : runs)
        plain += r.text;

    std::vector<Span> lines;
    std::size_t start = 0;
    // The <= lets empty text yield one empty line, and "a\n" a second, empty one.
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        BreakParagraph(metrics, style, plain, {start, end}, lines);
        start = end + 1;
    }
    if (style.maxLines > 0 && static_cast<int>(lines.size()) > style.maxLines) lines.resize(style.maxLines);

    const FontMetrics fm = metrics.Font(style.font, style.fontSize);
    LaidOutText out;
    out.block.font = std::string(style.font);
    out.block.fontSize = style.fontSize;
    out.block.lineHeight = static_cast<float>(fm.lineSkip + style.spacingY);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Span span = lines[n];
        TextLine line;
        line.text = plain.substr(span.begin, span.end - span.begin);
        line.width = static_cast<float>(metrics.Width(style.font, style.fontSize, line.text));
        line.top = -static_cast<float>(n) * out.block.lineHeight;
        // The runs' pieces inside the span.
        std::size_t at = 0;
        // `at` is where the run starts in the joined text. Runs "ab" and "cd" with span 1 to 3
        // give the pieces "b" and "c", each in its own colour.
        for (const auto& r : runs) {
            const std::size_t b = std::max(at, span.begin);
            const std::size_t e = std::min(at + r.text.size(), span.end);
            if (b < e) {
                if (!line.runs.empty() && line.runs.back().color == r.color)
                    line.runs.back().text += plain.substr(b, e - b);
                else
                    line.runs.push_back({plain.substr(b, e - b), r.color});
            }
            at += r.text.size();
        }
        out.width = std::max(out.width, line.width);
        out.block.lines.push_back(std::move(line));
    }
    // In a width of 200, a line of 120 at alignment 0.5 starts at x = 40.
    const float maxWidth = style.maxWidth > 0 ? style.maxWidth : out.width;
    for (auto& line : out.block.lines)
        line.x = (maxWidth - line.width) * style.alignment;
    // The last line adds its glyph height, not a full step: three lines with step 28 and height 24
    // make 2 * 28 + 24 = 80.
    if (!out.block.lines.empty())
        out.height = static_cast<float>(out.block.lines.size() - 1) * out.block.lineHeight +
                     static_cast<float>(fm.height);
    return out;
}

}  // namespace Render
