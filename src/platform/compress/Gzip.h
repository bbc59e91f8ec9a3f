#pragma once
// gzip (RFC 1952) in memory, through zlib. Inflating takes a limit: bytes from outside (downloads,
// stored files) must never inflate without bound.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Compress {

inline constexpr std::size_t kMiB = std::size_t(1) << 20;

// Whether the bytes start with the gzip magic number.
bool IsGzip(std::string_view bytes);

// The inflated bytes; nullopt when the stream is corrupt, truncated, followed by nothing valid,
// or would inflate past `maxBytes`. `error` (when given) then says why.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes, std::string* error = nullptr);

// The bytes packed at the best compression; empty only when zlib fails.
std::string Gzip(std::string_view bytes);

}  // namespace Compress
