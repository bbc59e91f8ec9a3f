#pragma once
// Where frames are drawn: a window, or an offscreen surface that needs no display at all. A frame
// is laid out 640 units high and as wide as the screen's shape asks (1136 for the 16:9 the screens
// are laid out for). It is drawn at a number of pixels a unit, its scale: 1 offscreen unless
// asked (so a screenshot is the same picture in both), and in a window larger than the frame the
// window's own, so text and pictures are drawn for the window's pixels instead of blown up.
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
    // The frame's width: 0 takes the window's shape (offscreen: the design width).
    int frameWidth = 0;
    // Frame pixels a unit: 0 follows the window (at least 1); offscreen 0 means 1.
    float pixelScale = 0;
    bool fullscreen = false;
    std::string title = "Marzelle Slots";
};

class SdlVideo {
  public:
    static constexpr int kDesignWidth = 1136;
    static constexpr int kDesignHeight = 640;
    // The frame widths accepted: from a little narrower than 4:3 to a little wider than 21:9.
    static constexpr int kMinFrameWidth = 640;
    static constexpr int kMaxFrameWidth = 1600;
    // The largest scale a frame is drawn at; a larger window shows it stretched.
    static constexpr float kMaxPixelScale = 4;
    // The frame width for a screen of that many pixels: its shape at the design height.
    static int FrameWidthFor(int screenWidth, int screenHeight);

    // Null with `error` set when SDL cannot give what was asked.
    static std::unique_ptr<SdlVideo> Open(const VideoOptions& options, std::string* error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The window; null offscreen.
    SDL_Window* window() const { return window_.get(); }
    // The frame surface the renderer draws into (offscreen, and in a window drawn by SDL's
    // software renderer); null when it draws into a texture.
    SDL_Surface* target() const { return surface_.get(); }
    bool offscreen() const { return !window_; }

    // The frame's size in units (the design size the screens are laid out in).
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return kDesignHeight; }
    // Frame pixels a unit, and the frame's size in pixels.
    float scale() const { return scale_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The scale the window asks for now (it may have been resized); offscreen the one given.
    float WantedScale() const;
    // Makes the frame anew at `scale`. In a window drawn in software the renderer is made anew
    // too: every texture made with the old one must be gone first. False when SDL cannot.
    bool Rescale(float scale, std::string* error);

    // Starts a frame: the frame-size target, cleared to black (only the `parts` of it when given:
    // the rest keeps the last frame's picture).
    void BeginFrame(const std::vector<SDL_Rect>* parts = nullptr);
    // Ends a frame: in a window, the design picture scaled into it with bars (only the `parts` of
    // the frame changed when given).
    void Present(const std::vector<SDL_Rect>* parts = nullptr);

    // The current window mapping (the real window size; frame size offscreen).
    Letterbox letterbox() const;

    // Writes the last drawn frame as PNG.
    bool SavePng(const std::string& path, std::string* error) const;
    // The last drawn frame as 32-bit RGBA rows, top row first (pixel size).
    SurfacePtr ReadFrame() const;
    // The same as 8-bit RGB rows (pixel size, top row first); empty when it cannot be read.
    std::vector<std::uint8_t> ReadRgb() const;

  private:
    struct Private {};

  public:
    explicit SdlVideo(Private) {}

  private:
    void PresentSurface(const std::vector<SDL_Rect>* parts);
    bool MakeFrame(std::string* error);
    // The window surface the last whole frame went to, and its size: a new one needs a whole frame.
    const SDL_Surface* presentedTo_ = nullptr;
    int presentedW_ = 0, presentedH_ = 0;
    std::vector<SDL_Rect> shownParts_;  // reused every present

    bool ownsVideo_ = false;
    int frameWidth_ = kDesignWidth;
    float fixedScale_ = 0;  // 0: the window's
    float scale_ = 1;
    int pixelWidth_ = kDesignWidth, pixelHeight_ = kDesignHeight;
    Uint32 surfaceFormat_ = SDL_PIXELFORMAT_RGBA32;
    bool inSurface_ = false;  // drawn by SDL's software renderer into surface_
    WindowPtr window_;
    SurfacePtr surface_;  // the frame when drawn in software (offscreen or copied to the window)
    RendererPtr renderer_;
    TexturePtr frame_;  // design-size render target of the window
};

}  // namespace Render
