#include "platform/render/FrameDraw.h"

#include "platform/render/Collect.h"

namespace Render {

FrameDraw::FrameDraw(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {
    hook_ = Engine::AddFrameHook(Engine::FramePhase::Draw, [this] {
        Collect(list_);
        if (backend_) backend_->Submit(list_);
    });
}

FrameDraw::~FrameDraw() {
    Engine::RemoveFrameHook(hook_);
}

}  // namespace Render
