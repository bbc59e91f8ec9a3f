#pragma once
// UTF-8 buffers. Texts are std::string holding UTF-8; decoding replaces every malformed sequence
// with U+FFFD, so a decoded text is always valid UTF-8 (the JSON writer refuses anything else).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

std::vector<std::uint8_t> Utf8Bytes(std::string_view text);
std::string Utf8Decode(const std::uint8_t* data, std::size_t size);
std::string Utf8Decode(std::string_view bytes);
// Takes the buffer over when it is already valid, the common case: no copy.
std::string Utf8DecodeInPlace(std::string&& bytes);
bool IsValidUtf8(std::string_view bytes);

}  // namespace Crypto
