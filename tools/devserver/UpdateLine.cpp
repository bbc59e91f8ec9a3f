/*
 * Decodes the client's update text in two steps: Unscramble turns hex into bytes, repeating the
 * key along the text, and ParseUpdateLine splits those bytes into checked fields. Scramble runs
 * the first step backwards. The functions share no state and report bad input as nullopt.
 * Unscramble cannot tell one non-empty key from another, so text decoded with the wrong key is
 * left for the field checks to refuse.
 */
#include "devserver/UpdateLine.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/util/JsonDepth.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole text must be one number: "-12" passes, while "12x", "+12", a leading space or a value
// beyond 64 bits gives nullopt.
std::optional<int64_t> ParseInt64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// True for empty text as well, so the caller has to check the length itself.
bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<std::string> Unscramble(std::string_view hex, std::string_view key) {
    // An empty key must be turned away here, because the key index below is taken modulo the key's
    // size.
    if (key.empty() || hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(hi * 16 + lo);
        // Before the push, out.size() is the index of the byte being decoded. With a three-byte
        // key, byte 4 uses key[1]. Hex "20" under the key "A" (0x41) gives 0x61, the letter "a".
        out.push_back(static_cast<char>(byte ^ static_cast<unsigned char>(key[out.size() % key.size()])));
    }
    return out;
}

std::string Scramble(std::string_view plain, std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    if (key.empty()) return out;
    for (size_t i = 0; i < plain.size(); ++i) {
        const auto b = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^
                                                  static_cast<unsigned char>(key[i % key.size()]));
        // The high half goes first, the order in which Unscramble reads the pair.
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::optional<UpdateLine> ParseUpdateLine(std::string_view text) {
    // Four fields, then the extra configuration, which may itself hold ";".
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < 4) {
        const size_t semi = text.find(';', start);
        if (semi == std::string_view::npos) {
            fields.push_back(text.substr(start));
            // One past the end marks that no fifth part follows. Had the fourth field ended in
            // ";", start would be at most text.size(), and the rest, if any, is taken whole,
            // further semicolons included.
            start = text.size() + 1;
            break;
        }
        fields.push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    if (fields.size() < 4) return std::nullopt;
    UpdateLine line;
    const auto delta = ParseInt64(fields[0]);
    const auto chips = ParseInt64(fields[2]);
    const auto exp = ParseInt64(fields[3]);
    // The id: fourteen digits of time and a sequence number of 1 to 5 digits.
    const std::string_view id = fields[1];
    // The chip delta and balance may be negative; experience may not.
    if (!delta || !chips || !exp || *exp < 0 || id.size() < 15 || id.size() > 19 || !AllDigits(id))
        return std::nullopt;
    line.chipDelta = *delta;
    line.lineId = std::string(id);
    line.reportedChips = *chips;
    line.reportedExp = *exp;
    if (start < text.size()) {
        const std::string_view rest = text.substr(start);
        // Parsed only within the nesting limit: the configuration is dumped and read back later.
        if (!JsonText::WithinDepth(rest)) {
            Engine::Log::Warning(std::string("update line: extra configuration: ") +
                                 JsonText::kTooDeepMessage);
            return std::nullopt;
        }
        const auto json = nlohmann::ordered_json::parse(rest, nullptr, false);
        if (json.is_discarded() || !json.is_object()) return std::nullopt;
        // Keeps the parser's own dump rather than the uploaded text: spacing is dropped, while the
        // order of the keys stays.
        line.extraConf = json.dump();
    }
    return line;
}

}  // namespace Devserver
