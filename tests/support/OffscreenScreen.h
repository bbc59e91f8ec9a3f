#pragma once
// What every screenshot test draws with: the offscreen surface (design size unless asked), the picture
// atlases the build made, the client's UI view, and one call that draws a frame through the frame draw the
// client's window and headless screenshots use, and reads it back.
#include <memory>
#include <string>

#include "platform/render/FrameDraw.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"

namespace TestSupport {

class OffscreenScreen {
  public:
    // Sets the screen size (`frameWidth` x 640: the design width, or another screen shape),
    // opens the offscreen video and loads the picture index; false with the reason in `error`.
    bool Open(std::string* error, int frameWidth = Render::SdlVideo::kDesignWidth);
    // Releases the backend and the surface (before the engine is reset).
    void Close();
    // Collects the render list of the current scene, draws it and reads the frame back.
    Render::SurfacePtr Draw();

    Render::SdlVideo& video() { return *video_; }
    Render::SdlBackend& backend() { return *backend_; }

  private:
    std::unique_ptr<Render::SdlVideo> video_;
    std::shared_ptr<Render::SdlBackend> backend_;
    std::unique_ptr<Render::FrameDraw> frames_;
};

}  // namespace TestSupport
