#pragma once
// Draws every frame: in the engine's Draw phase, collects the scene into one render list and
// submits it to a backend. The app picks the backend (null headless, SDL with a window).
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Backend.h"
#include "platform/render/RenderList.h"

namespace Render {

class FrameDraw {
  public:
    explicit FrameDraw(std::shared_ptr<Backend> backend);
    ~FrameDraw();
    FrameDraw(const FrameDraw&) = delete;
    FrameDraw& operator=(const FrameDraw&) = delete;

    // The list of the last frame drawn.
    const RenderList& list() const { return list_; }
    Backend& backend() const { return *backend_; }

  private:
    std::shared_ptr<Backend> backend_;
    RenderList list_;
    Engine::HookId hook_ = 0;
};

}  // namespace Render
