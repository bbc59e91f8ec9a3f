#include "platform/crypto/Utf8.h"

namespace Crypto {
namespace {

// Length of the well-formed sequence at data[i], or 0 when it is malformed (Unicode table 3-7).
std::size_t SequenceLength(const std::uint8_t* d, std::size_t size, std::size_t i) {
    const std::uint8_t b0 = d[i];
    if (b0 < 0x80) return 1;
    auto cont = [&](std::size_t k, std::uint8_t lo = 0x80, std::uint8_t hi = 0xBF) {
        return i + k < size && d[i + k] >= lo && d[i + k] <= hi;
    };
    if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
    if (b0 == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b0 == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b0 == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b0 == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

}  // namespace

std::vector<std::uint8_t> Utf8Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Utf8Decode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.reserve(size);
    // Well-formed runs are copied whole; ASCII, the common case, is one byte test per byte.
    std::size_t run = 0;
    for (std::size_t i = 0; i < size;) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(data, size, i);
        if (n != 0) {
            i += n;
            continue;
        }
        out.append(reinterpret_cast<const char*>(data + run), i - run);
        out += "\xEF\xBF\xBD";
        run = ++i;
    }
    out.append(reinterpret_cast<const char*>(data + run), size - run);
    return out;
}

std::string Utf8Decode(std::string_view bytes) {
    return Utf8Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Utf8DecodeInPlace(std::string&& bytes) {
    if (IsValidUtf8(bytes)) return std::move(bytes);
    return Utf8Decode(std::string_view(bytes));
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* d = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        if (d[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(d, bytes.size(), i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace Crypto
