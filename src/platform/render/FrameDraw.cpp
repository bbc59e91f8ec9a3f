/*
 * Both drawing paths refill one shared list, record its signature and hand it to the backend
 * through the same submit step. The frame hook skips that step while the signature equals the last
 * one drawn.
 */
#include "platform/render/FrameDraw.h"

#include "platform/engine/Time.h"
#include "platform/render/Collect.h"
#include "platform/render/ListSignature.h"

namespace Render {

FrameDraw::FrameDraw(std::shared_ptr<Backend> backend, When when) : backend_(std::move(backend)) {
    if (when == When::EveryFrame)
        hook_ = Engine::AddFrameHook(Engine::FramePhase::Draw, [this] { DrawIfChanged(); });
}

// The hook's lambda captures this, so it must not outlive the object.
FrameDraw::~FrameDraw() {
    // An engine reset has dropped the hook already.
    if (hook_ && Engine::HasFrameHook(hook_)) Engine::RemoveFrameHook(hook_);
}

void FrameDraw::DrawIfChanged() {
    Collect(list_);
    const std::uint64_t signature = ListSignature(list_);
    // No signature exists before the first draw; stale_ starting out true forces that one.
    drewLast_ = stale_ || signature != signature_;
    if (drewLast_) {
        Submit();
        signature_ = signature;
        stale_ = false;
    }
    // The picture shown is this frame's either way.
    drawnFrame_ = Engine::Time::frameCount();
}

void FrameDraw::Draw() {
    Collect(list_);
    // Recorded here too, so a later Draw phase does not repeat an unchanged picture.
    signature_ = ListSignature(list_);
    stale_ = false;
    Submit();
    drawnFrame_ = Engine::Time::frameCount();
}

void FrameDraw::Submit() {
    ++drawn_;
    if (backend_) {
        backend_->BeginFrame();
        backend_->Submit(list_);
        backend_->EndFrame();
    }
}

bool FrameDraw::drawnThisFrame() const {
    return drawnFrame_ == Engine::Time::frameCount();
}

}  // namespace Render
