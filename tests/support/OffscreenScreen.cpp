/*
 * Builds a drawing chain without a visible window: video surface, picture index, backend, then the
 * frame draw that tests trigger through Draw. Open must succeed before Draw is called, since a
 * failure leaves later links of the chain unset.
 */
#include "support/OffscreenScreen.h"

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"

namespace TestSupport {

bool OffscreenScreen::Open(std::string* error, int frameWidth) {
    Engine::Application::SetScreenSize(frameWidth, Render::SdlVideo::kDesignHeight);
    video_ = Render::SdlVideo::Open({.offscreen = true, .frameWidth = frameWidth}, error);
    if (!video_) return false;
    if (!Render::LoadPictureIndex(Render::RenderContext::Current().pictures, Render::DefaultPictureDir(),
                                  error))
        return false;
    backend_ = std::make_shared<Render::SdlBackend>(*video_, Render::RenderContext::Current().pictures);
    backend_->SetView([](int) { return App::UiView(); });
    frames_ = std::make_unique<Render::FrameDraw>(backend_, Render::FrameDraw::When::OnRequest);
    return true;
}

// Runs against the order of Open: the frame draw shares ownership of the backend, and the backend
// was built on the video.
void OffscreenScreen::Close() {
    frames_.reset();
    backend_.reset();
    video_.reset();
}

Render::SurfacePtr OffscreenScreen::Draw() {
    frames_->Draw();
    return video_->ReadFrame();
}

}  // namespace TestSupport
