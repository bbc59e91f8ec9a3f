#pragma once
// Picture files: PNG and JPEG decoded to 8-bit RGBA pixels, and pixels encoded as PNG. The game keeps
// every picture it caches or shows as PNG bytes; ToPng turns a file of either kind into that form.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Image {

enum class Format { Unknown, Png, Jpeg };

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// The format the file's signature names (nothing is decoded).
Format Sniff(std::span<const uint8_t> bytes);
// None for a file of another format, a damaged one, or one larger than kMaxPixels.
std::optional<Picture> Decode(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture);
// A PNG that decodes comes back unchanged; a JPEG is decoded and encoded as PNG; anything else: none.
std::optional<std::vector<uint8_t>> ToPng(std::span<const uint8_t> bytes);

inline constexpr int64_t kMaxPixels = int64_t{16384} * 16384;

}  // namespace Image
