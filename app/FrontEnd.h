#pragma once
// What the player sees: the game window, or the offscreen frame of a headless run that leaves
// screenshots. Created after the engine has booted; its hooks read SDL's events first thing in
// a frame, and frames are drawn through the render library's one frame draw (every frame in the
// window, offscreen only when a picture is asked for). Screenshots (1136 x 640 PNG) are
// written to the screenshot folder a few frames after every change of the active scene, so the
// new screen has built, and on F12 in the window. While it runs, the social kit's screenshot
// reads the last drawn frame from it (offscreen, the frame is drawn when asked for).
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/facades/ZephSocialKitFacebook.h"
#include "platform/engine/Engine.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/sdl/Letterbox.h"

namespace Render {
class SdlVideo;
class SdlBackend;
}  // namespace Render

namespace App {

struct FrontEndOptions {
    bool window = true;  // false: offscreen, drawn only for screenshots
    int windowWidth = 1136;
    int windowHeight = 640;
    bool fullscreen = false;
    std::string screenshotDir;  // empty: none
};

class FrontEnd {
  public:
    // Null (with `error`) when SDL cannot open what was asked.
    static std::unique_ptr<FrontEnd> Start(const FrontEndOptions& options, std::string* error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The screenshots written so far.
    int screenshots() const { return shots_; }
    // The frame as the player sees it now, at the design size; nothing when it cannot be read.
    std::optional<ZephSocialKitFacebook::ScreenPixels> ReadScreen();
    // The window's mapping of the design screen (the design size offscreen).
    Render::Letterbox letterbox() const;

    struct Private {};
    FrontEnd(Private, FrontEndOptions options);

  private:
    void OnInput();
    void OnDraw();
    void DrawIfStale();  // offscreen, the frame is drawn once a frame at most
    void ReportFrames();
    void SaveShot(const std::string& label);

    FrontEndOptions options_;
    std::unique_ptr<Render::SdlVideo> video_;
    std::shared_ptr<Render::SdlBackend> backend_;
    std::unique_ptr<Render::FrameDraw> frames_;
    Engine::HookId inputHook_ = 0, drawHook_ = 0;
    int sceneListener_ = -1;
    std::string pendingScene_;
    std::int64_t shotFrame_ = -1;  // frame at which the pending scene shot is taken
    bool keyShot_ = false;
    int shots_ = 0;
    bool reportFrames_ = false;  // MARZELLE_FRAME_REPORT set: a line of frames drawn each second
    std::chrono::steady_clock::time_point nextReport_{};
    // For that line: when this frame began (its input phase), and the frames drawn since the last
    // line, from their start to their present.
    std::chrono::steady_clock::time_point frameStart_{};
    double slowestDrawn_ = 0, drawnSeconds_ = 0;
    std::int64_t drawnSinceReport_ = 0;
};

}  // namespace App
