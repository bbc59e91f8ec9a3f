// The reference beside the client's window: a minimal SDL2 program drawing a moving square at 60
// frames a second with the renderer the client's window takes on this machine (SDL's software
// renderer on the window's surface when OpenGL is drawn by the processor), in a window of the
// size given (1136 x 640 by default). It prints the frames drawn so far once a second ("frames
// N") and stops after the seconds it is given.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int width = argc > 3 ? std::atoi(argv[2]) : 1136, height = argc > 3 ? std::atoi(argv[3]) : 640;
    if (width < 200 || height < 200) {
        std::fprintf(stderr, "window size %d x %d too small\n", width, height);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* frame =
        shown ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, shown->format->format) : nullptr;
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
    auto next = start, report = start + std::chrono::seconds(1);
    long frames = 0;
    for (bool quit = false; !quit && Clock::now() < end;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            quit = quit || e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 255, 200, 0, 255);
        const SDL_Rect square{static_cast<int>(frames * 4 % (width - 100)), height / 2 - 50, 100, 100};
        SDL_RenderFillRect(renderer, &square);
        SDL_RenderFlush(renderer);
        SDL_BlitSurface(frame, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window);
        ++frames;
        if (Clock::now() >= report) {
            std::printf("frames %ld\n", frames);
            std::fflush(stdout);
            report += std::chrono::seconds(1);
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
