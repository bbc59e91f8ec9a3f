#pragma once
// The web data file: the gzip stream of the UTF-8 authoring text, every byte then XOR'd with the scramble
// byte of the build (FileIOHelper::kScrambleByte).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph::Data {

std::vector<uint8_t> EncodeWebData(std::string_view text);
// nullopt when the bytes do not unscramble into a gzip stream; the inflated size is bounded.
std::optional<std::string> DecodeWebData(std::span<const uint8_t> bytes);

inline constexpr size_t kMaxWebDataInflated = 16u << 20;

}  // namespace Zeph::Data
