#include "slotmath/config/WebDataFile.h"

#include <zlib.h>

#include "slotmath/config/FileIOHelper.h"

namespace Zeph::Data {

std::vector<uint8_t> EncodeWebData(std::string_view text) {
    z_stream zs{};
    // 15 + 16: a gzip wrapper (RFC 1952) around the deflate stream.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    FileIOHelper::BytesXor(std::span<uint8_t>(out));
    return out;
}

std::optional<std::string> DecodeWebData(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    FileIOHelper::BytesXor(std::span<uint8_t>(plain));
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = plain.data();
    zs.avail_in = static_cast<uInt>(plain.size());
    std::string text;
    char chunk[4096];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        text.append(chunk, sizeof chunk - zs.avail_out);
        if (text.size() > kMaxWebDataInflated) rc = Z_MEM_ERROR;
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_BUF_ERROR;  // truncated stream
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return text;
}

}  // namespace Zeph::Data
