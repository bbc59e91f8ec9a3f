#pragma once
// A picture fading in or out over a window's frame: each of its pixels blended by its own alpha
// times one alpha for the whole picture. SDL does this blend one channel at a time through its
// generic blitter, at several times the cost of a plain blend; a fade over a wide bar at twice the
// design size would cost a frame's budget.
#include <SDL.h>

namespace Render {

// Blends `from` (32 bits a pixel, a byte a channel, with alpha) onto `onto` (32 bits a pixel, a
// byte a channel, no alpha) with its top left at `at`, inside `onto`'s clip rectangle.
// False, with nothing drawn, when the two surfaces are not of such formats.
bool BlitFaded(const SDL_Surface& from, SDL_Surface& onto, SDL_Point at, Uint8 alpha);

}  // namespace Render
