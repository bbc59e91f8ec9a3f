#include "UiView.h"

#include "platform/engine/Application.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/UIRoot.h"

namespace App {

Render::Affine2D UiView() {
    // The frame is the screen: its size is the screen size the UI measures itself against.
    const int screenW = Engine::Application::screenWidth(), screenH = Engine::Application::screenHeight();
    const float frameW = screenW > 0 ? static_cast<float>(screenW) : Render::SdlVideo::kDesignWidth;
    const float frameH = screenH > 0 ? static_cast<float>(screenH) : Render::SdlVideo::kDesignHeight;
    const float cx = frameW / 2.f, cy = frameH / 2.f;
    const UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return Render::Affine2D::Translation(cx, cy);
    const Render::Affine2D m = Render::Affine2D::Of(root->transform());
    const float det = m.a * m.d - m.b * m.c;
    if (det == 0) return Render::Affine2D::Translation(cx, cy);
    const float upp = static_cast<float>(root->activeHeight()) / frameH;
    const float s = upp != 0 ? 1 / upp : 1;
    // inverse(m) = [d -c; -b a] / det, translated back by -t.
    const Render::Affine2D inv{m.d / det,
                               -m.b / det,
                               -m.c / det,
                               m.a / det,
                               (m.c * m.ty - m.d * m.tx) / det,
                               (m.b * m.tx - m.a * m.ty) / det};
    return Render::Affine2D{s, 0, 0, s, cx, cy} * inv;
}

}  // namespace App
