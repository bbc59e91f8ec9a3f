/*
 * Brings the frame and its reference to one RGBA layout, then scans them pixel by pixel, building
 * a total of differing pixels, a count per block and a diff picture in the same pass. The verdict
 * comes from those totals once the scan is complete. Rewrite mode returns before a reference is
 * loaded, so it also works when none exists yet.
 */
#include "support/GoldenImage.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace TestSupport {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Returns a new surface and leaves the argument with its owner; the result is empty if the
// conversion fails.
Surface AsRgba(SDL_Surface* s) {
    return Surface(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

// Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes. The factor 4 holds only
// for 32-bit surfaces.
const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

GoldenResult CompareWithGolden(const std::string& name, SDL_Surface* frame, const GoldenOptions& options) {
    const std::filesystem::path reference =
        std::filesystem::path(options.directory.empty() ? MARZELLE_GOLDEN_DIR : options.directory) /
        (name + ".png");
    const Surface actual = AsRgba(frame);
    if (!actual) return {false, "the frame could not be converted"};
    if (const char* update = std::getenv("MARZELLE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        if (IMG_SavePNG(actual.get(), reference.c_str()) != 0)
            return {false, "could not write " + reference.string()};
        return {true, "reference rewritten: " + reference.string()};
    }
    const Surface loaded(IMG_Load(reference.c_str()));
    if (!loaded) return {false, "no reference picture " + reference.string() + " (make golden writes it)"};
    const Surface expected = AsRgba(loaded.get());
    // The scan indexes both pictures with one width and height, so unequal sizes must end here.
    if (expected->w != actual->w || expected->h != actual->h)
        return {false, "size " + std::to_string(actual->w) + "x" + std::to_string(actual->h) +
                           " against the reference's " + std::to_string(expected->w) + "x" +
                           std::to_string(expected->h)};

    const int w = actual->w, h = actual->h, b = options.blockSize;
    Surface diff(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // Rounding up gives a partial block at the edge its own counter: width 20 with blocks of 8
    // makes 3 per row.
    std::vector<int> blockCounts(((w + b - 1) / b) * ((h + b - 1) / b), 0);
    const int blocksPerRow = (w + b - 1) / b;
    long differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Uint8* a = Pixel(actual.get(), x, y);
            const Uint8* e = Pixel(expected.get(), x, y);
            bool differs = false;
            for (int c = 0; c < 4; ++c)
                differs |= std::abs(int(a[c]) - int(e[c])) > options.channelTolerance;
            Uint8* d = static_cast<Uint8*>(diff->pixels) + y * diff->pitch + x * 4;
            // Matching pixels keep the reference at quarter brightness, so the red ones stand out.
            d[0] = differs ? 255 : e[0] / 4;
            d[1] = differs ? 0 : e[1] / 4;
            d[2] = differs ? 0 : e[2] / 4;
            d[3] = 255;
            if (differs) {
                ++differing;
                ++blockCounts[(y / b) * blocksPerRow + x / b];
            }
        }
    }
    int wholeBlocks = 0;
    for (int by = 0; by < (h + b - 1) / b; ++by)
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            // Edge blocks are clipped to the picture; at width 20 the third is 4 wide and counts
            // as whole at 32 pixels, not 64.
            const int bw = std::min(b, w - bx * b), bh = std::min(b, h - by * b);
            if (blockCounts[by * blocksPerRow + bx] == bw * bh) ++wholeBlocks;
        }
    const double share = double(differing) / (double(w) * h);
    // One whole 8 x 8 block in a 100 x 100 frame is a share of only 0.0064, yet it fails the
    // match.
    if (share <= options.maxDifferingShare && wholeBlocks == 0) return {true, ""};

    const std::filesystem::path out = std::filesystem::path(MARZELLE_GOLDEN_OUT_DIR);
    std::filesystem::create_directories(out);
    IMG_SavePNG(actual.get(), (out / (name + ".actual.png")).c_str());
    IMG_SavePNG(diff.get(), (out / (name + ".diff.png")).c_str());
    return {false, std::to_string(differing) + " pixels differ (" + std::to_string(share * 100) + "%), " +
                       std::to_string(wholeBlocks) + " whole blocks; see " +
                       (out / (name + ".diff.png")).string()};
}

}  // namespace TestSupport
