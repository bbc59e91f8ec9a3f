#pragma once
// The nesting limit of JSON that comes from outside (the network, a player's stored text): text
// nested deeper is refused before it is parsed, so nothing ever walks it recursively. One check
// for the client and the server.
#include <string_view>

namespace JsonText {

// Arrays and objects nested inside one another, at most.
inline constexpr int kMaxDepth = 64;

// True when no array or object of the text lies deeper than maxDepth (a top-level value is at
// depth 1). One pass over the bytes, with the brackets inside strings skipped; malformed text
// that stays within the limit is left for the parser to refuse.
bool WithinDepth(std::string_view text, int maxDepth = kMaxDepth);

// The refusal as logs and replies state it.
inline constexpr const char* kTooDeepMessage = "JSON nested deeper than 64 levels";

}  // namespace JsonText
