#include "platform/render/FrameDraw.h"

#include "platform/engine/Time.h"
#include "platform/render/Collect.h"

namespace Render {

FrameDraw::FrameDraw(std::shared_ptr<Backend> backend, When when) : backend_(std::move(backend)) {
    if (when == When::EveryFrame) hook_ = Engine::AddFrameHook(Engine::FramePhase::Draw, [this] { Draw(); });
}

FrameDraw::~FrameDraw() {
    // An engine reset has dropped the hook already.
    if (hook_ && Engine::HasFrameHook(hook_)) Engine::RemoveFrameHook(hook_);
}

void FrameDraw::Draw() {
    Collect(list_);
    if (backend_) {
        backend_->BeginFrame();
        backend_->Submit(list_);
        backend_->EndFrame();
    }
    drawnFrame_ = Engine::Time::frameCount();
}

bool FrameDraw::drawnThisFrame() const {
    return drawnFrame_ == Engine::Time::frameCount();
}

}  // namespace Render
