#pragma once
// The view that maps the UI root's world space onto the 1136 x 640 design frame: the inverse of
// the root's screen-to-world mapping. The window, the offscreen screenshots and their tests
// share it so a picture and a click agree.
#include "platform/render/Affine.h"

namespace App {

Render::Affine2D UiView();

}  // namespace App
