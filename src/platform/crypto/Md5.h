#pragma once
// MD5 digests through OpenSSL EVP, as 32 lower-case hexadecimal digits. MD5 serves here only as
// a short stable name for a text (cache keys), never as a protection.
#include <cstdint>
#include <string>
#include <string_view>

namespace Crypto {

std::string Md5Hex(const std::uint8_t* data, std::size_t size);
std::string Md5Hex(std::string_view bytes);

}  // namespace Crypto
