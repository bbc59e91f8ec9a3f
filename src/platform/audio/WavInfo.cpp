/*
 * Walks the chunks of a RIFF file, takes the format from "fmt " and works out the length from the
 * size of "data". The format has to come first, and the walk ends at the first data chunk. Chunks
 * with other names are skipped.
 */
#include "platform/audio/WavInfo.h"

#include <cstdint>
#include <cstring>

namespace Audio {
namespace {
std::uint32_t U32(const std::string& b, std::size_t at) {
    // The caller makes sure four bytes are there. Going through uint8_t stops bytes above 127 from
    // sign-extending, and the top byte is widened before its shift so it cannot overflow an int.
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
           (static_cast<std::uint8_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      (static_cast<std::uint8_t>(b[at + 1]) << 8));
}
}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    std::optional<WavInfo> format;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        // Held in 64 bits so that body + size cannot wrap for a huge stated size.
        const std::uint64_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (U16(b, body) != 1) return std::nullopt;  // PCM only
            WavInfo info;
            info.channels = U16(b, body + 2);
            info.sampleRate = static_cast<int>(U32(b, body + 4));
            info.bitsPerSample = U16(b, body + 14);
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample <= 0 ||
                info.bitsPerSample % 8 != 0)
                return std::nullopt;
            format = info;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            const double frame = format->channels * (format->bitsPerSample / 8.0);
            // For example, 44100 data bytes of 16-bit mono at 22050 Hz: 44100 / 2 / 22050 = 1
            // second.
            format->seconds = static_cast<double>(size) / frame / format->sampleRate;
            return format;
        }
        // A chunk of 5 bytes is stepped over as 6.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace Audio
