#pragma once
// Fills a render list from the scene: every root in order, every active object depth-first,
// every enabled Renderer component; then sorts it. Inactive objects (and all below them) and
// objects being destroyed draw nothing.
#include "platform/render/RenderContext.h"
#include "platform/render/RenderList.h"
#include "platform/render/Renderer.h"

namespace Render {

// Clears `list`, collects and sorts. With `includeInvisible`, commands whose final alpha is 0
// are kept too.
void Collect(RenderList& list, RenderContext& context, bool includeInvisible = false);
inline void Collect(RenderList& list, bool includeInvisible = false) {
    Collect(list, RenderContext::Current(), includeInvisible);
}

}  // namespace Render
