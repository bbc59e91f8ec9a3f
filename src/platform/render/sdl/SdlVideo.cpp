/*
 * Owns the frame that is drawn into and brings it to the window, in one of three arrangements
 * picked by Open. Offscreen, a software renderer draws into a surface; in a window without a
 * graphics processor the same kind of surface is copied onto the window's own; otherwise the frame
 * is a target texture that the window's renderer stretches into place. MakeFrame builds the frame
 * for the arrangement in use, and Rescale runs it again at a new scale. A frame goes through
 * BeginFrame, drawing on the renderer, then Present, while ReadFrame copies the result out for
 * ReadRgb and SavePng.
 */
#include "platform/render/sdl/SdlVideo.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// Call it straight after the failure: SDL keeps one message a thread, and a later SDL call may
// replace it.
std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Whether the renderer is OpenGL drawn by the processor (Mesa's llvmpipe, softpipe): its frames
// cost several threads' time where SDL's own software renderer blits them in one.
bool RasterisedInSoftware(SDL_Renderer* renderer) {
    // Every answer that cannot be had counts as false, so a renderer that does not tell is taken
    // to run on a graphics processor.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here links against OpenGL. It needs a current context,
    // which the renderer just made by UseWindowSurface provides.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* what = getString ? getString(kGlRenderer) : nullptr;
    if (!what) return false;
    const std::string gl = reinterpret_cast<const char*>(what);
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("Software Rasterizer") != std::string::npos;
}

// SDL's software renderer in the window unless a driver is named or the machine draws OpenGL
// on a graphics processor.
bool UseWindowSurface(SDL_Window* window) {
    // The hint can also come from the environment. A named driver settles the matter without a
    // probe: "software" takes the window surface, any other name the renderer path.
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER); named && *named)
        return std::string(named) == "software";
    // The probe is destroyed on return, before Open goes on: a window holds one renderer at a
    // time, and its surface cannot be used beside one.
    const RendererPtr probe{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)};
    return !probe || RasterisedInSoftware(probe.get());
}

}  // namespace

// The frame's height in units is fixed and its width follows the screen's shape: a screen twice as
// wide as high asks for twice kDesignHeight. Shapes beyond the limits are clamped, and the
// letterbox then leaves bars. An empty screen size gives the design width, which also avoids
// dividing by zero.
int SdlVideo::FrameWidthFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kDesignWidth;
    const long width = std::lround(static_cast<double>(kDesignHeight) * screenWidth / screenHeight);
    return static_cast<int>(std::clamp<long>(width, kMinFrameWidth, kMaxFrameWidth));
}

std::unique_ptr<SdlVideo> SdlVideo::Open(const VideoOptions& options, std::string* error) {
    auto video = std::make_unique<SdlVideo>(Private{});
    // Zero means the width is not prescribed: offscreen it becomes the design width, in a window
    // it follows the window's shape.
    if (options.frameWidth != 0 &&
        (options.frameWidth < kMinFrameWidth || options.frameWidth > kMaxFrameWidth)) {
        if (error)
            *error = "frame width " + std::to_string(options.frameWidth) + " outside " +
                     std::to_string(kMinFrameWidth) + ".." + std::to_string(kMaxFrameWidth);
        return nullptr;
    }
    // Zero leaves the scale open, and otherwise it must lie in 1..kMaxPixelScale, so 0.5 is
    // refused by the second test. The negated form of the first also refuses NaN, for which every
    // comparison is false.
    if (!(options.pixelScale >= 0 && options.pixelScale <= kMaxPixelScale) ||
        (options.pixelScale > 0 && options.pixelScale < 1)) {
        if (error) *error = "pixel scale " + std::to_string(options.pixelScale) + " outside 1..4";
        return nullptr;
    }
    video->fixedScale_ = options.pixelScale;
    if (options.offscreen) {
        video->frameWidth_ = options.frameWidth ? options.frameWidth : kDesignWidth;
        video->scale_ = options.pixelScale > 0 ? options.pixelScale : 1;
        video->inSurface_ = true;
        if (!video->MakeFrame(error)) return nullptr;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = SdlError("video");
            return nullptr;
        }
        // Set as soon as the subsystem is up, so that any later failure return lets the destructor
        // shut it down again.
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
        if (UseWindowSurface(video->window_.get())) {
            // The frame is drawn into a surface of the window's own format and copied onto the
            // window's surface: no render target, no texture upload, one copy a present. SDL
            // would show that surface through an OpenGL texture: on X it is put straight.
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
            // The hint has to be set before this call, which creates the window's surface. Its
            // default priority lets a setting from the environment win.
            SDL_Surface* shown = SDL_GetWindowSurface(video->window_.get());
            if (!shown) {
                if (error) *error = SdlError("window surface");
                return nullptr;
            }
            video->frameWidth_ = options.frameWidth ? options.frameWidth : FrameWidthFor(shown->w, shown->h);
            // Sharing the window's format lets PresentSurface use SDL_SoftStretchLinear, which
            // does not convert between formats.
            video->surfaceFormat_ = shown->format->format;
            video->inSurface_ = true;
            video->scale_ = video->WantedScale();
            if (!video->MakeFrame(error)) return nullptr;
            return video;
        }
        video->renderer_.reset(SDL_CreateRenderer(video->window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        if (!video->renderer_) {
            if (error) *error = SdlError("renderer");
            return nullptr;
        }
        // The window's size stands in if the output size cannot be read; on a high-density display
        // the output can be larger than the window's size.
        int outW = options.windowWidth, outH = options.windowHeight;
        SDL_GetRendererOutputSize(video->renderer_.get(), &outW, &outH);
        video->frameWidth_ = options.frameWidth ? options.frameWidth : FrameWidthFor(outW, outH);
        video->scale_ = video->WantedScale();
        if (!video->MakeFrame(error)) return nullptr;
    }
    // MakeFrame does this itself for the software renderers it creates; the window's own renderer
    // gets it here.
    SDL_SetRenderDrawBlendMode(video->renderer_.get(), SDL_BLENDMODE_BLEND);
    return video;
}

// Builds the frame from frameWidth_, scale_ and inSurface_, which must be set beforehand. In
// surface mode the renderer is replaced, and SDL destroys a renderer's textures with it, so
// textures and renderer pointers held elsewhere do not outlive this call. In texture mode the
// renderer and its other textures stay.
bool SdlVideo::MakeFrame(std::string* error) {
    pixelWidth_ = static_cast<int>(std::lround(frameWidth_ * scale_));
    pixelHeight_ = static_cast<int>(std::lround(kDesignHeight * scale_));
    if (!inSurface_) {
        frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       pixelWidth_, pixelHeight_));
        if (!frame_) {
            if (error) *error = SdlError("frame target");
            return false;
        }
        return true;
    }
    // The software renderer draws into the surface it was made for: both are made anew.
    renderer_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, surfaceFormat_));
    if (!surface_) {
        if (error) *error = SdlError(window_ ? "frame surface" : "offscreen surface");
        return false;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        if (error) *error = SdlError("software renderer");
        return false;
    }
    // Copies to the window then overwrite its pixels instead of blending by the frame's alpha.
    if (window_) SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    presentedTo_ = nullptr;  // the next present is whole
    return true;
}

// A fixed scale wins, and offscreen without one it is 1. A window's scale is held to at least 1,
// so in a smaller window the frame keeps its design size and is shrunk when presented.
float SdlVideo::WantedScale() const {
    if (fixedScale_ > 0 || !window_) return fixedScale_ > 0 ? fixedScale_ : 1;
    return std::clamp(letterbox().scale(), 1.f, kMaxPixelScale);
}

bool SdlVideo::Rescale(float scale, std::string* error) {
    if (!(scale >= 1 && scale <= kMaxPixelScale)) {
        if (error) *error = "pixel scale " + std::to_string(scale) + " outside 1..4";
        return false;
    }
    // The current scale costs nothing while a frame exists; without one, the frame is made again.
    if (scale == scale_ && (surface_ || frame_)) return true;
    scale_ = scale;
    return MakeFrame(error);
}

// The order matters: the texture goes before its renderer, the renderer before the window or
// surface it draws to, and the video subsystem after everything that uses it.
SdlVideo::~SdlVideo() {
    frame_.reset();
    renderer_.reset();
    window_.reset();
    surface_.reset();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A null list clears the whole frame to black. An empty list clears nothing and keeps the last
// picture.
void SdlVideo::BeginFrame(const std::vector<SDL_Rect>* parts) {
    SDL_Renderer* r = renderer_.get();
    if (frame_) SDL_SetRenderTarget(r, frame_.get());
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (!parts) {
        SDL_RenderClear(r);
        return;
    }
    if (parts->empty()) return;
    // With blending off the fill simply overwrites; it is turned on again because the drawing that
    // follows relies on it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(r, parts->data(), static_cast<int>(parts->size()));
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlVideo::Present(const std::vector<SDL_Rect>* parts) {
    if (!window_) return;
    if (surface_) {
        PresentSurface(parts);
        return;
    }
    SDL_Renderer* r = renderer_.get();
    // Drawing now goes to the window, and stays there until BeginFrame selects the frame texture
    // again. The window is drawn whole here whatever the parts say, since its back buffer need not
    // hold the last picture after a present.
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Letterbox box = letterbox();
    const SDL_FRect dest{box.offsetX(), box.offsetY(), static_cast<float>(frameWidth_) * box.scale(),
                         kDesignHeight * box.scale()};
    SDL_RenderCopyF(r, frame_.get(), nullptr, &dest);
    SDL_RenderPresent(r);
}

void SdlVideo::PresentSurface(const std::vector<SDL_Rect>* parts) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_.get());  // made anew after a resize
    if (!shown) return;
    const Letterbox box = letterbox();
    // Rounded the same way as the frame's size in MakeFrame, so at equal scales the two sizes
    // agree exactly and the unscaled copies below apply.
    SDL_Rect dest{static_cast<int>(std::lround(box.offsetX())), static_cast<int>(std::lround(box.offsetY())),
                  static_cast<int>(std::lround(frameWidth_ * box.scale())),
                  static_cast<int>(std::lround(kDesignHeight * box.scale()))};
    // Copying parts is right only if the window still holds the last whole present. The size is
    // compared besides the pointer because a new surface may get the old one's address, and
    // MakeFrame clears presentedTo_ to force a whole copy.
    if (parts && dest.w == surface_->w && dest.h == surface_->h && shown == presentedTo_ &&
        shown->w == presentedW_ && shown->h == presentedH_) {
        // At one window pixel a frame pixel, only the parts changed go to the window.
        shownParts_.clear();
        for (const SDL_Rect& part : *parts) {
            if (part.w <= 0 || part.h <= 0) continue;
            SDL_Rect to{dest.x + part.x, dest.y + part.y, part.w, part.h};
            // SDL_BlitSurface takes a changeable destination and writes the clipped rectangle back
            // into it, so shownParts_ receives what was really copied.
            SDL_Rect from = part;
            SDL_BlitSurface(surface_.get(), &from, shown, &to);
            shownParts_.push_back(to);
        }
        if (!shownParts_.empty())
            SDL_UpdateWindowSurfaceRects(window_.get(), shownParts_.data(),
                                         static_cast<int>(shownParts_.size()));
        return;
    }
    presentedTo_ = shown;
    presentedW_ = shown->w;
    presentedH_ = shown->h;
    // Only the bars are cleared: the frame covers the rest.
    const Uint32 black = SDL_MapRGB(shown->format, 0, 0, 0);
    // Top, bottom, left, right. In a 1000x600 window with the frame 800x600 at x 100, the first
    // two are 0 high and skipped, and the sides are 100 wide at x 0 and x 900.
    const SDL_Rect bars[] = {{0, 0, shown->w, dest.y},
                             {0, dest.y + dest.h, shown->w, shown->h - dest.y - dest.h},
                             {0, dest.y, dest.x, dest.h},
                             {dest.x + dest.w, dest.y, shown->w - dest.x - dest.w, dest.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(shown, &bar, black);
    if (dest.w == surface_->w && dest.h == surface_->h)
        SDL_BlitSurface(surface_.get(), nullptr, shown, &dest);
    else if (shown->format->format != surface_->format->format ||
             SDL_SoftStretchLinear(surface_.get(), nullptr, shown, &dest) != 0)
        SDL_BlitScaled(surface_.get(), nullptr, shown, &dest);
    SDL_UpdateWindowSurface(window_.get());
}

// With a frame surface the renderer's output is that surface, so the window itself is asked for
// its size in pixels. Offscreen the window width is the frame's own and the height keeps
// Letterbox's default.
Letterbox SdlVideo::letterbox() const {
    Letterbox box;
    box.designWidth = static_cast<float>(frameWidth_);
    box.windowWidth = frameWidth_;
    if (window_ && surface_)
        SDL_GetWindowSizeInPixels(window_.get(), &box.windowWidth, &box.windowHeight);
    else if (window_)
        SDL_GetRendererOutputSize(renderer_.get(), &box.windowWidth, &box.windowHeight);
    return box;
}

// Returns a new surface owned by the caller, or null on failure. SDL_PIXELFORMAT_RGBA32 means the
// bytes lie in the order R, G, B, A on any machine, which ReadRgb counts on.
SurfacePtr SdlVideo::ReadFrame() const {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    if (surface_) {
        SDL_BlitSurface(surface_.get(), nullptr, out.get(), nullptr);
        return out;
    }
    SDL_Renderer* r = renderer_.get();
    // The target is put back afterwards, so a read in the middle of a frame does not send later
    // drawing elsewhere.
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
        // Rows are stepped by pitch, which may be larger than four bytes times the width. The
        // output has no padding and drops alpha: a 2x2 frame gives 12 bytes, top row first.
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
