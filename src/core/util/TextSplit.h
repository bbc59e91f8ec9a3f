#pragma once
// Splits stored record text at a separator; the parts view into `text`, empty parts kept.
#include <string>
#include <string_view>
#include <vector>

namespace TextSplit {

inline std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The same parts as owned strings, for callers that keep them past the text.
inline std::vector<std::string> SplitCopies(std::string_view text, char sep) {
    std::vector<std::string> out;
    for (const std::string_view part : Split(text, sep))
        out.emplace_back(part);
    return out;
}

}  // namespace TextSplit
