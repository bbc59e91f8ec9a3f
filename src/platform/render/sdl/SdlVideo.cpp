#include "platform/render/sdl/SdlVideo.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

int SdlVideo::FrameWidthFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kDesignWidth;
    const long width = std::lround(static_cast<double>(kDesignHeight) * screenWidth / screenHeight);
    return static_cast<int>(std::clamp<long>(width, kMinFrameWidth, kMaxFrameWidth));
}

std::unique_ptr<SdlVideo> SdlVideo::Open(const VideoOptions& options, std::string* error) {
    auto video = std::make_unique<SdlVideo>(Private{});
    if (options.frameWidth != 0 &&
        (options.frameWidth < kMinFrameWidth || options.frameWidth > kMaxFrameWidth)) {
        if (error)
            *error = "frame width " + std::to_string(options.frameWidth) + " outside " +
                     std::to_string(kMinFrameWidth) + ".." + std::to_string(kMaxFrameWidth);
        return nullptr;
    }
    if (options.offscreen) {
        video->frameWidth_ = options.frameWidth ? options.frameWidth : kDesignWidth;
        video->surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, video->frameWidth_, kDesignHeight, 32, SDL_PIXELFORMAT_RGBA32));
        if (!video->surface_) {
            if (error) *error = SdlError("offscreen surface");
            return nullptr;
        }
        video->renderer_.reset(SDL_CreateSoftwareRenderer(video->surface_.get()));
        if (!video->renderer_) {
            if (error) *error = SdlError("software renderer");
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = SdlError("video");
            return nullptr;
        }
        video->ownsVideo_ = true;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        video->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                              options.windowHeight, flags));
        if (!video->window_) {
            if (error) *error = SdlError("window");
            return nullptr;
        }
        // Typed text arrives as text input events (composed characters, any keyboard layout).
        SDL_StartTextInput();
        video->renderer_.reset(SDL_CreateRenderer(video->window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        if (!video->renderer_) {
            if (error) *error = SdlError("renderer");
            return nullptr;
        }
        int outW = options.windowWidth, outH = options.windowHeight;
        SDL_GetRendererOutputSize(video->renderer_.get(), &outW, &outH);
        video->frameWidth_ = options.frameWidth ? options.frameWidth : FrameWidthFor(outW, outH);
        video->frame_.reset(SDL_CreateTexture(video->renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, video->frameWidth_, kDesignHeight));
        if (!video->frame_) {
            if (error) *error = SdlError("frame target");
            return nullptr;
        }
    }
    SDL_SetRenderDrawBlendMode(video->renderer_.get(), SDL_BLENDMODE_BLEND);
    return video;
}

SdlVideo::~SdlVideo() {
    frame_.reset();
    renderer_.reset();
    window_.reset();
    surface_.reset();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlVideo::BeginFrame() {
    SDL_Renderer* r = renderer_.get();
    if (frame_) SDL_SetRenderTarget(r, frame_.get());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
}

void SdlVideo::Present() {
    if (!window_) return;
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Letterbox box = letterbox();
    const SDL_FRect dest{box.offsetX(), box.offsetY(), static_cast<float>(frameWidth_) * box.scale(),
                         kDesignHeight * box.scale()};
    SDL_RenderCopyF(r, frame_.get(), nullptr, &dest);
    SDL_RenderPresent(r);
}

Letterbox SdlVideo::letterbox() const {
    Letterbox box;
    box.designWidth = static_cast<float>(frameWidth_);
    box.windowWidth = frameWidth_;
    if (window_) SDL_GetRendererOutputSize(renderer_.get(), &box.windowWidth, &box.windowHeight);
    return box;
}

SurfacePtr SdlVideo::ReadFrame() const {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, kDesignHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    if (surface_) {
        SDL_BlitSurface(surface_.get(), nullptr, out.get(), nullptr);
        return out;
    }
    SDL_Renderer* r = renderer_.get();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, frame_.get());
    const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    SDL_SetRenderTarget(r, previous);
    return read == 0 ? std::move(out) : nullptr;
}

std::vector<std::uint8_t> SdlVideo::ReadRgb() const {
    const SurfacePtr frame = ReadFrame();
    if (!frame) return {};
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(frame->w) * static_cast<std::size_t>(frame->h) * 3);
    for (int y = 0; y < frame->h; ++y) {
        const auto* p = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
        for (int x = 0; x < frame->w; ++x, p += 4)
            rgb.insert(rgb.end(), {p[0], p[1], p[2]});
    }
    return rgb;
}

bool SdlVideo::SavePng(const std::string& path, std::string* error) const {
    const SurfacePtr frame = ReadFrame();
    if (!frame) {
        if (error) *error = SdlError("read frame");
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        if (error) *error = SdlError(path.c_str());
        return false;
    }
    return true;
}

}  // namespace Render
