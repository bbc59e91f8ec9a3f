#pragma once
// The merged chip and experience line that the client uploads to "/api/user/update": sent as
// lower-case hex of the line's bytes XORed with the session key, read back here with the same key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Devserver {

struct UpdateLine {
    int64_t chipDelta = 0;
    std::string lineId;  // the UTC time "yyyyMMddHHmmss" followed by the sequence number
    int64_t reportedChips = 0;
    int64_t reportedExp = 0;
    std::optional<std::string> extraConf;  // a JSON object text, when the line carries one
};

// Hex decode and XOR with the key; nullopt for an empty key, odd length or a non-hex digit.
std::optional<std::string> Unscramble(std::string_view hex, std::string_view key);
// The inverse, as the client writes it (used by tests and tools).
std::string Scramble(std::string_view plain, std::string_view key);
// nullopt unless the text is a well-formed line (see UpdateLine).
std::optional<UpdateLine> ParseUpdateLine(std::string_view text);

}  // namespace Devserver
