#pragma once
// Base64 of RFC 4648 over OpenSSL's EVP block coder: the standard alphabet for stored texts and
// the URL- and file-name-safe alphabet for names. Both pad with "=" and never break lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

using Bytes = std::vector<std::uint8_t>;

enum class Base64Alphabet { Standard, UrlSafe };

std::string Base64Encode(const std::uint8_t* data, std::size_t size,
                         Base64Alphabet alphabet = Base64Alphabet::Standard);
std::string Base64Encode(std::string_view bytes, Base64Alphabet alphabet = Base64Alphabet::Standard);

// Blanks, tabs and line ends are skipped. Anything else outside the alphabet, a length that is
// not a multiple of four or misplaced padding fails; `error` then receives the reason.
std::optional<Bytes> Base64Decode(std::string_view text, std::string* error = nullptr,
                                  Base64Alphabet alphabet = Base64Alphabet::Standard);

}  // namespace Crypto
