#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

namespace Crypto {

std::string Md5Hex(const std::uint8_t* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    static const std::uint8_t kEmpty = 0;
    if (EVP_Digest(size ? data : &kEmpty, size, digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    return Md5Hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace Crypto
