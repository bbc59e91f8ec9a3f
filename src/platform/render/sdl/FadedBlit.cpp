#include "platform/render/sdl/FadedBlit.h"

namespace Render {

namespace {

// x / 255 rounded down, for x up to 255 * 255.
constexpr Uint32 Div255(Uint32 x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Where each channel's byte lies: the picture's red, green, blue and alpha, the frame's red,
// green and blue.
struct Layout {
    int fr, fg, fb, fa, orr, og, ob;
    constexpr bool operator==(const Layout&) const = default;
};
constexpr Layout kAbgrOnXrgb{0, 8, 16, 24, 16, 8, 0};
constexpr Layout kArgbOnXrgb{16, 8, 0, 24, 16, 8, 0};

// One channel: the picture's byte over the frame's at alpha `a` (a pixel of alpha 0 leaves the
// frame's byte as it was).
constexpr Uint32 Over(Uint32 p, int from, Uint32 q, int onto, Uint32 a) {
    return Div255(((p >> from) & 0xFF) * a + ((q >> onto) & 0xFF) * (255 - a)) << onto;
}

constexpr Uint32 Blend(const Layout& l, Uint32 p, Uint32 q, Uint32 alpha, Uint32 keep) {
    const Uint32 a = Div255(((p >> l.fa) & 0xFF) * alpha);
    return (q & keep) | Over(p, l.fr, q, l.orr, a) | Over(p, l.fg, q, l.og, a) | Over(p, l.fb, q, l.ob, a);
}

template <Layout L>
void BlendRow(const Uint32* s, Uint32* d, int n, Uint32 alpha, Uint32 keep) {
    for (int x = 0; x < n; ++x)
        d[x] = Blend(L, s[x], d[x], alpha, keep);
}

void BlendRowAny(const Layout& l, const Uint32* s, Uint32* d, int n, Uint32 alpha, Uint32 keep) {
    for (int x = 0; x < n; ++x)
        d[x] = Blend(l, s[x], d[x], alpha, keep);
}

}  // namespace

bool BlitFaded(const SDL_Surface& from, SDL_Surface& onto, SDL_Point at, Uint8 alpha) {
    const SDL_PixelFormat& f = *from.format;
    const SDL_PixelFormat& o = *onto.format;
    // Whole bytes a channel: a mask of eight bits at its shift.
    const auto bytes = [](Uint32 mask, int shift) { return mask == 0xFFu << shift; };
    if (f.BytesPerPixel != 4 || o.BytesPerPixel != 4 || !bytes(f.Amask, f.Ashift) || o.Amask != 0 ||
        !bytes(f.Rmask, f.Rshift) || !bytes(f.Gmask, f.Gshift) || !bytes(f.Bmask, f.Bshift) ||
        !bytes(o.Rmask, o.Rshift) || !bytes(o.Gmask, o.Gshift) || !bytes(o.Bmask, o.Bshift) || !from.pixels ||
        !onto.pixels)
        return false;
    const SDL_Rect placed{at.x, at.y, from.w, from.h};
    SDL_Rect drawn{};
    if (alpha == 0 || !SDL_IntersectRect(&placed, &onto.clip_rect, &drawn)) return true;
    const Uint32 keep = ~(o.Rmask | o.Gmask | o.Bmask);
    const auto* fromRow = static_cast<const Uint8*>(from.pixels) + (drawn.y - at.y) * from.pitch;
    auto* ontoRow = static_cast<Uint8*>(onto.pixels) + drawn.y * onto.pitch;
    const int skip = drawn.x - at.x;
    const Layout layout{f.Rshift, f.Gshift, f.Bshift, f.Ashift, o.Rshift, o.Gshift, o.Bshift};
    for (int y = 0; y < drawn.h; ++y, fromRow += from.pitch, ontoRow += onto.pitch) {
        const auto* s = reinterpret_cast<const Uint32*>(fromRow) + skip;
        auto* d = reinterpret_cast<Uint32*>(ontoRow) + drawn.x;
        // The layouts of the atlases drawn on this machine's windows get a row of their own.
        if (layout == kAbgrOnXrgb)
            BlendRow<kAbgrOnXrgb>(s, d, drawn.w, alpha, keep);
        else if (layout == kArgbOnXrgb)
            BlendRow<kArgbOnXrgb>(s, d, drawn.w, alpha, keep);
        else
            BlendRowAny(layout, s, d, drawn.w, alpha, keep);
    }
    return true;
}

}  // namespace Render
