#pragma once
// Where frames are drawn: a window that scales the design screen to its own size, or an
// offscreen surface of the design size that needs no display at all. Either way every frame is
// first drawn at the design size (1136 x 640), so a screenshot is the same picture in both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl/Letterbox.h"
#include "platform/render/sdl/SdlHandles.h"

namespace Render {

struct VideoOptions {
    bool offscreen = false;
    int windowWidth = 1136;  // window size in pixels (ignored offscreen)
    int windowHeight = 640;
    bool fullscreen = false;
    std::string title = "Marzelle Slots";
};

class SdlVideo {
  public:
    static constexpr int kDesignWidth = 1136;
    static constexpr int kDesignHeight = 640;

    // Null with `error` set when SDL cannot give what was asked.
    static std::unique_ptr<SdlVideo> Open(const VideoOptions& options, std::string* error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The offscreen frame the renderer draws into; null in a window.
    SDL_Surface* target() const { return surface_.get(); }
    bool offscreen() const { return !window_; }

    // Starts a frame: the design-size target, cleared to black.
    void BeginFrame();
    // Ends a frame: in a window, the design picture scaled into it with bars.
    void Present();

    // The current window mapping (the real window size; design size offscreen).
    Letterbox letterbox() const;

    // Writes the last drawn design-size frame as PNG.
    bool SavePng(const std::string& path, std::string* error) const;
    // The last drawn frame as 32-bit RGBA rows, top row first.
    SurfacePtr ReadFrame() const;
    // The same as 8-bit RGB rows (design size, top row first); empty when it cannot be read.
    std::vector<std::uint8_t> ReadRgb() const;

  private:
    struct Private {};

  public:
    explicit SdlVideo(Private) {}

  private:
    bool ownsVideo_ = false;
    WindowPtr window_;
    SurfacePtr surface_;  // offscreen target
    RendererPtr renderer_;
    TexturePtr frame_;  // design-size render target of the window
};

}  // namespace Render
