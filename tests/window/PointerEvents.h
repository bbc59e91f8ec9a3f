#pragma once
// Pointer events as SDL's queue carries them from the window: what the window tests push to
// reach the client the way a person's mouse does, and the wait for the window's own size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/render/sdl/SdlInput.h"
#include "platform/render/sdl/SdlVideo.h"

namespace WindowTest {

inline void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

inline SDL_Event Motion(SDL_Point at, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    return e;
}

inline SDL_Event Button(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    return e;
}

// A press and its release at one place, both queued before the next frame reads them.
inline void PushClick(SDL_Point at) {
    Push(Button(SDL_MOUSEBUTTONDOWN, at));
    Push(Button(SDL_MOUSEBUTTONUP, at));
}

// Until the X server has given the window this size (its answer comes through the queue):
// clicks placed before would be placed in the old one.
inline void AwaitWindowSize(Render::SdlVideo& video, int width, int height) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (video.letterbox().windowWidth != width || video.letterbox().windowHeight != height) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window never took its size";
        SDL_WaitEventTimeout(nullptr, 50);  // the answer, left in the queue
        Render::PumpEvents(video.letterbox());
    }
}

}  // namespace WindowTest
