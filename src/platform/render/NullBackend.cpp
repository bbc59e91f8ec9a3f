/*
 * Each submit overwrites the previous commands with copies in list order.
 */
#include "platform/render/NullBackend.h"

namespace Render {

void NullBackend::Submit(const RenderList& list) {
    last_.assign(list.begin(), list.end());
    ++frames_;
}

}  // namespace Render
