#pragma once
// Draws a sorted render list. A backend reads only the commands, never the objects.
#include "platform/render/RenderList.h"

namespace Render {

class Backend {
  public:
    virtual ~Backend() = default;
    // Around the lists of one frame: a backend with a target clears it first and shows it after.
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    virtual void Submit(const RenderList& list) = 0;
};

}  // namespace Render
