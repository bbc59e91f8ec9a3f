#include "support/OffscreenScreen.h"

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"

namespace TestSupport {

bool OffscreenScreen::Open(std::string* error) {
    Engine::Application::SetScreenSize(Render::SdlVideo::kDesignWidth, Render::SdlVideo::kDesignHeight);
    video_ = Render::SdlVideo::Open({.offscreen = true}, error);
    if (!video_) return false;
    if (!Render::LoadPictureIndex(Render::RenderContext::Current().pictures, Render::DefaultPictureDir(),
                                  error))
        return false;
    backend_ = std::make_unique<Render::SdlBackend>(*video_, Render::RenderContext::Current().pictures);
    backend_->SetView([](int) { return App::UiView(); });
    return true;
}

void OffscreenScreen::Close() {
    backend_.reset();
    video_.reset();
}

Render::SurfacePtr OffscreenScreen::Draw() {
    Render::RenderList list;
    Render::Collect(list);
    video_->BeginFrame();
    backend_->Submit(list);
    video_->Present();
    return video_->ReadFrame();
}

}  // namespace TestSupport
