/*
 * Scans the bytes once, without recursion or allocation, tracking the open brackets and whether
 * the scan is inside a string.
 */
#include "core/util/JsonDepth.h"

namespace JsonText {

bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so the quote in \" does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 2, "[[1]]" passes and "[[[" fails at its third bracket.
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                // An unbalanced close is the parser's to refuse; it cannot deepen anything.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace JsonText
