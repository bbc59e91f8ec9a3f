/*
 * Checks Render::BlitFaded against SDL's own alpha blending. Pictures and frames are generated
 * from pixel coordinates, so two calls with the same format give equal surfaces; one frame is
 * drawn by BlitFaded, its twin by SDL_BlitSurface, and the two are compared channel by channel. A
 * second test covers the format pairs that BlitFaded turns down by returning false.
 */
#include "platform/render/sdl/FadedBlit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Both helpers below write pixels as Uint32, so the depth is fixed at 32 bits and the formats
// passed in must have four bytes per pixel.
Surface Make(int w, int h, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

// A picture of every kind of pixel: clear, half and whole alpha, in many colours.
Surface Picture(Uint32 format) {
    Surface s = Make(40, 24, format);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8 alpha = static_cast<Uint8>(x % 4 == 0   ? 0
                                                   : x % 4 == 1 ? 128
                                                   : x % 4 == 2 ? 200
                                                                : 255);
            // The pitch counts bytes, so dividing by 4 turns it into pixels. The colours stay
            // within a byte at this size: x * 6 ends at 234, y * 10 at 230, and 255 - x * 3 goes
            // down to 138.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 10),
                            static_cast<Uint8>(255 - x * 3), alpha);
        }
    return s;
}

Surface Frame(Uint32 format) {
    Surface f = Make(64, 48, format);
    for (int y = 0; y < f->h; ++y)
        for (int x = 0; x < f->w; ++x)
            static_cast<Uint32*>(f->pixels)[y * f->pitch / 4 + x] =
                SDL_MapRGB(f->format, static_cast<Uint8>(x * 4), 90, static_cast<Uint8>(y * 5));
    return f;
}

// Pixels are decoded through each surface's own format, and alpha is left out. The loops follow
// the size of the first surface, so the second must be at least as large.
int LargestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int most = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            Uint8 ar, ag, ab, br, bg, bb;
            SDL_GetRGB(static_cast<const Uint32*>(a.pixels)[y * a.pitch / 4 + x], a.format, &ar, &ag, &ab);
            SDL_GetRGB(static_cast<const Uint32*>(b.pixels)[y * b.pitch / 4 + x], b.format, &br, &bg, &bb);
            most = std::max({most, std::abs(ar - br), std::abs(ag - bg), std::abs(ab - bb)});
        }
    return most;
}

// The faded blend is SDL's own blend of the picture at that alpha (to a level of rounding), for
// the layouts of this machine's atlases and another, cut by the frame's clip and its edges.
TEST(FadedBlit, BlendsAsSdlDoesInsideTheClip) {
    struct Case {
        Uint32 picture, frame;
        Uint8 alpha;
        SDL_Point at;
        bool clipped;
    };
    // The third case puts a 40x24 picture at (-12, 30) in a 64x48 frame, so its left 12 columns
    // and bottom 6 rows fall outside.
    const Case cases[] = {
        {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, 100, {10, 8}, false},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, 1, {10, 8}, false},
        {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, 254, {-12, 30}, false},  // over two edges
        {SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGR888, 160, {30, 2}, true},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, 0, {5, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(c.picture)) + " alpha " + std::to_string(c.alpha));
        const Surface picture = Picture(c.picture);
        const Surface ours = Frame(c.frame), sdls = Frame(c.frame);
        // The clip spans x 20 to 49 and y 10 to 29. The picture placed at (30, 2) therefore shows
        // only in x 30 to 49 and y 10 to 25.
        const SDL_Rect clip{20, 10, 30, 20};
        SDL_SetClipRect(ours.get(), c.clipped ? &clip : nullptr);
        SDL_SetClipRect(sdls.get(), c.clipped ? &clip : nullptr);
        ASSERT_TRUE(Render::BlitFaded(*picture, *ours, c.at, c.alpha));
        // The blend mode and alpha are set on the picture only after BlitFaded has run, so it gets
        // the fade from its argument alone.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(picture.get(), c.alpha);
        // SDL writes the clipped rectangle back into this one, so it is built anew for each case.
        SDL_Rect to{c.at.x, c.at.y, picture->w, picture->h};
        ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, sdls.get(), &to), 0);
        EXPECT_LE(LargestDifference(*ours, *sdls), 1);
        if (c.alpha == 0) {
            EXPECT_EQ(LargestDifference(*ours, *Frame(c.frame)), 0);  // nothing drawn
        }
    }
}

TEST(FadedBlit, RefusesFramesWithAlphaAndPicturesWithout) {
    const Surface picture = Picture(SDL_PIXELFORMAT_ARGB8888);
    const Surface withAlpha = Frame(SDL_PIXELFORMAT_RGBA32);
    EXPECT_FALSE(Render::BlitFaded(*picture, *withAlpha, {0, 0}, 100));
    const Surface flat = Frame(SDL_PIXELFORMAT_RGB888), frame = Frame(SDL_PIXELFORMAT_RGB888);
    EXPECT_FALSE(Render::BlitFaded(*flat, *frame, {0, 0}, 100));
    // A refused call must also leave the frame as it was, not half drawn.
    EXPECT_EQ(LargestDifference(*frame, *Frame(SDL_PIXELFORMAT_RGB888)), 0);
}

}  // namespace
