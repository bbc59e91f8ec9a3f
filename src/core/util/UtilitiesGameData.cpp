// Unpacking of scrambled, gzip'd machine data.
#include <zlib.h>

#include "core/store/GameDataScramble.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {
constexpr std::size_t kChunk = 4096;
// Guards against a small download that claims to inflate without bound.
constexpr std::size_t kMaxInflated = std::size_t(256) << 20;
}  // namespace

void Utilities::gabXor(Bytes* buf) {
    if (!buf) return;
    for (auto& b : *buf)
        b ^= GAME_DATA_XOR_KEY;
}

std::optional<Bytes> Utilities::gdUnpack(Bytes* buf) {
    if (!buf) return std::nullopt;
    gabXor(buf);
    z_stream zs{};
    // 16 + MAX_WBITS: a gzip stream (header and trailer checked).
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    zs.next_in = buf->data();
    zs.avail_in = static_cast<uInt>(buf->size());
    Bytes out;
    std::uint8_t chunk[kChunk];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = kChunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (kChunk - zs.avail_out));
        if (out.size() > kMaxInflated) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // truncated stream
            break;
        }
    }
    const std::string reason = zs.msg ? zs.msg : "truncated or corrupt data";
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        Engine::Log::Error("gdUnpack failed: " + reason);
        return std::nullopt;
    }
    return out;
}

void Utilities::CopyTo(std::istream& src, std::ostream& dest) {
    char chunk[kChunk];
    while (src.read(chunk, kChunk) || src.gcount() > 0) {
        dest.write(chunk, src.gcount());
        if (!src) break;
    }
}
