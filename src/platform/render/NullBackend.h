#pragma once
// A backend that draws nothing and keeps what it was given: headless runs and tests.
#include <vector>

#include "platform/render/Backend.h"

namespace Render {

class NullBackend final : public Backend {
  public:
    void Submit(const RenderList& list) override;
    // The commands of the last frame submitted, in drawing order.
    const std::vector<Command>& lastFrame() const { return last_; }
    int frames() const { return frames_; }

  private:
    std::vector<Command> last_;
    int frames_ = 0;
};

}  // namespace Render
