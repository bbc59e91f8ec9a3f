#pragma once
// The one way a frame is drawn: the scene collected into one render list, handed to a backend
// between its frame start and end. The window draws every frame in the engine's Draw phase; an
// offscreen screen (headless screenshots, the screenshot tests) draws only when a picture is
// asked for. The app picks the backend (null headless, SDL in a window or offscreen).
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Backend.h"
#include "platform/render/RenderList.h"

namespace Render {

class FrameDraw {
  public:
    enum class When {
        EveryFrame,  // in every frame's Draw phase
        OnRequest,   // only through Draw()
    };

    explicit FrameDraw(std::shared_ptr<Backend> backend, When when = When::EveryFrame);
    ~FrameDraw();
    FrameDraw(const FrameDraw&) = delete;
    FrameDraw& operator=(const FrameDraw&) = delete;

    // Collects the scene as it is now and draws it.
    void Draw();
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
};

}  // namespace Render
