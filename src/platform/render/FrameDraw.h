#pragma once
// The one way a frame is drawn: the scene collected into one render list, handed to a backend
// between its frame start and end. The window collects every frame in the engine's Draw phase
// and draws only when the list draws something else than the frame it shows (or the window
// asked for a fresh picture): a still screen costs no drawing and no present. An offscreen screen (headless
// screenshots, the screenshot tests) draws only when a picture is asked for. The app picks the backend (null
// headless, SDL in a window or offscreen).
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Backend.h"
#include "platform/render/RenderList.h"

namespace Render {

class FrameDraw {
  public:
    enum class When {
        EveryFrame,  // in every frame's Draw phase, when the picture changed
        OnRequest,   // only through Draw()
    };

    explicit FrameDraw(std::shared_ptr<Backend> backend, When when = When::EveryFrame);
    ~FrameDraw();
    FrameDraw(const FrameDraw&) = delete;
    FrameDraw& operator=(const FrameDraw&) = delete;

    // Collects the scene as it is now and draws it.
    void Draw();
    // The next frame is drawn whether its list changed or not (the window was exposed, resized).
    void Invalidate() { stale_ = true; }
    // Whether the last frame's Draw phase drew (false: the screen stood still).
    bool drewLastFrame() const { return drewLast_; }
    // Frames drawn so far.
    std::int64_t framesDrawn() const { return drawn_; }
    // Whether the current engine frame has been drawn already.
    bool drawnThisFrame() const;

    // The list of the last frame drawn.
    const RenderList& list() const { return list_; }
    Backend& backend() const { return *backend_; }

  private:
    std::shared_ptr<Backend> backend_;
    RenderList list_;  // its slots are reused from frame to frame
    Engine::HookId hook_ = 0;
    std::int64_t drawnFrame_ = -1;
    std::uint64_t signature_ = 0;  // of the list last drawn
    bool stale_ = true;
    bool drewLast_ = false;
    std::int64_t drawn_ = 0;

    void DrawIfChanged();
    void Submit();
};

}  // namespace Render
