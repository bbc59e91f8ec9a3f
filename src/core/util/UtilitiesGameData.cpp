// Unpacking of scrambled, gzip'd machine data.
#include "core/util/GameDataScramble.h"
#include "core/util/Utilities.h"
#include "platform/compress/Gzip.h"
#include "platform/engine/Log.h"

namespace {
constexpr std::size_t kChunk = 4096;
// Guards against a small download that claims to inflate without bound.
constexpr std::size_t kMaxInflated = 256 * Compress::kMiB;
}  // namespace

// XOR is its own inverse: the same call scrambles and unscrambles, and a second call restores the
// bytes.
void Utilities::gabXor(Bytes* buf) {
    if (!buf) return;
    for (auto& b : *buf)
        b ^= GAME_DATA_XOR_KEY;
}

std::optional<Bytes> Utilities::gdUnpack(Bytes* buf) {
    if (!buf) return std::nullopt;
    // The caller's buffer stays unscrambled afterwards, even on failure, so it must not be passed
    // in again.
    gabXor(buf);
    std::string reason;
    const auto out = Compress::Gunzip(
        std::string_view(reinterpret_cast<const char*>(buf->data()), buf->size()), kMaxInflated, &reason);
    if (!out) {
        Engine::Log::Error("gdUnpack failed: " + reason);
        return std::nullopt;
    }
    return Bytes(out->begin(), out->end());
}

void Utilities::CopyTo(std::istream& src, std::ostream& dest) {
    char chunk[kChunk];
    // A short last read fails the stream but still delivers bytes, hence the gcount test: 10000
    // bytes go out as 4096, 4096 and 1808.
    while (src.read(chunk, kChunk) || src.gcount() > 0) {
        dest.write(chunk, src.gcount());
        if (!src) break;
    }
}
