/*
 * Packs and unpacks gzip through zlib's streaming interface, collecting the output in 64 KiB
 * pieces. Both directions hand over the whole input at once and loop until zlib reports the end or
 * an error. A result is returned only on Z_STREAM_END.
 */
#include "platform/compress/Gzip.h"

#include <zlib.h>

namespace Compress {
namespace {

constexpr int kGzipWindow = 16 + MAX_WBITS;  // gzip header and trailer, checked
constexpr std::size_t kChunk = 64 * 1024;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

bool IsGzip(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes, std::string* error) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        SetError(error, "inflate cannot start");
        return std::nullopt;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buf[kChunk];
    int rc = Z_OK;
    std::string reason;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            reason = zs.msg ? zs.msg : "corrupt data";
            break;
        }
        // avail_out is the room left over, so the difference is what this pass produced.
        out.append(buf, sizeof buf - zs.avail_out);
        // Checked after each piece, so `out` passes the limit by at most one buffer before the
        // loop gives up. Exactly maxBytes is still accepted.
        if (out.size() > maxBytes) {
            rc = Z_MEM_ERROR;
            reason = "inflates past " + std::to_string(maxBytes) + " bytes";
            break;
        }
        // Input used up with room left in the buffer means the stream wanted more bytes. If the
        // buffer is full, output may still be pending inside zlib, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;
            reason = "truncated data";
        }
    }
    inflateEnd(&zs);
    // The limit and truncation cases set rc to an error code themselves, so they leave through
    // this same path after inflateEnd.
    if (rc != Z_STREAM_END) {
        SetError(error, reason.empty() ? "corrupt data" : reason);
        return std::nullopt;
    }
    return out;
}

std::string Gzip(std::string_view bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buf[kChunk];
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        // With Z_FINISH, Z_OK means that more output room is needed; Z_STREAM_END comes once the
        // trailer is written.
        rc = deflate(&zs, Z_FINISH);
        out.append(buf, sizeof buf - zs.avail_out);
    } while (rc == Z_OK);
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::string();
}

}  // namespace Compress
