#pragma once
// Draws a sorted render list. A backend reads only the commands, never the objects.
#include "platform/render/RenderList.h"

namespace Render {

class Backend {
  public:
    virtual ~Backend() = default;
    virtual void Submit(const RenderList& list) = 0;
};

}  // namespace Render
