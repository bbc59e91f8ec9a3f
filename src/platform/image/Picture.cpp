/*
 * Converts between picture files held in memory and plain RGBA pixels, using SDL surfaces as the
 * step between. Decode picks the decoder from the file's signature, checks the size and copies the
 * pixels out; EncodePng goes the other way. ToPng joins the two and returns a PNG or nothing.
 * Failures come back as an empty optional, and the Surface pointer frees its surface on every
 * return path.
 */
#include "platform/image/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Image {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegSignature[3] = {0xFF, 0xD8, 0xFF};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> signature) {
    // The size test comes first so that equal stays within the bytes. It is strict, so a file
    // holding nothing beyond its signature does not match.
    return bytes.size() > signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

Format Sniff(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) return Format::Png;
    if (StartsWith(bytes, kJpegSignature)) return Format::Jpeg;
    return Format::Unknown;
}

std::optional<Picture> Decode(std::span<const uint8_t> bytes) {
    const Format format = Sniff(bytes);
    // SDL takes the length as an int, so a larger file is refused before the cast below.
    if (format == Format::Unknown || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    // The stream reads the caller's bytes in place, and the loader closes it even when loading
    // fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // Only the decoder of the sniffed format runs, so a file cannot pick another parser.
    Surface loaded(IMG_LoadTyped_RW(rw, /*freesrc=*/1, format == Format::Png ? "PNG" : "JPG"));
    // The product is taken in 64 bits because 65536 x 65536 would overflow an int. Exactly 16384 x
    // 16384 is still accepted.
    if (!loaded || loaded->w <= 0 || loaded->h <= 0 || int64_t{loaded->w} * loaded->h > kMaxPixels)
        return std::nullopt;
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));  // bytes R, G, B, A
    if (!rgba) return std::nullopt;
    Picture p;
    p.width = rgba->w;
    p.height = rgba->h;
    // Surface rows may be padded to a longer pitch, while Picture rows are packed: 3 pixels take
    // exactly 12 bytes. That is why the copy goes row by row.
    const size_t row = static_cast<size_t>(p.width) * 4;
    p.rgba.resize(row * static_cast<size_t>(p.height));
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    for (int y = 0; y < p.height; ++y)
        std::memcpy(p.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
    SDL_UnlockSurface(rgba.get());
    return p;
}

std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture) {
    // The surface below reads the pixels by these dimensions, so the vector must match them
    // exactly: 2 x 3 pixels need 24 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4)
        return std::nullopt;
    // The surface borrows the picture's pixels without copying or freeing them, so the picture
    // must outlive it.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()),
                                                       picture.width, picture.height, 32, picture.width * 4,
                                                       SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return std::nullopt;
    // SDL_image writes into a growing memory stream; read it back whole.
    std::vector<uint8_t> buffer(picture.rgba.size() + picture.rgba.size() / 64 +
                                static_cast<size_t>(picture.height) + 4096);
    // The stream writes straight into buffer, whose size is set beforehand: a 100 x 100 picture
    // gets 40000 + 625 + 100 + 4096 = 44821 bytes.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!rw) return std::nullopt;
    if (IMG_SavePNG_RW(surface.get(), rw, /*freedst=*/0) != 0) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    // The position after saving is the length of the PNG. It must be read before the close, which
    // is why the save was told not to free the stream.
    const Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (written <= 0) return std::nullopt;
    buffer.resize(static_cast<size_t>(written));
    return buffer;
}

std::optional<std::vector<uint8_t>> ToPng(std::span<const uint8_t> bytes) {
    // A PNG is decoded too, only to prove that it can be; its original bytes are then returned.
    const auto picture = Decode(bytes);
    if (!picture) return std::nullopt;
    if (Sniff(bytes) == Format::Png) return std::vector<uint8_t>(bytes.begin(), bytes.end());
    return EncodePng(*picture);
}

}  // namespace Image
