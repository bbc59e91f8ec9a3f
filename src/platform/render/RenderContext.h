#pragma once
// What drawing shares across a run: the picture registry, the sorting layers, the loaded
// materials and the text metrics. It lives in the engine context, so Engine::Reset() puts a
// fresh one in place (tests do so between cases, so nothing leaks from one to the next).
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Pictures.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextMetrics.h"

namespace Render {

struct RenderContext {
    PictureRegistry pictures;
    SortingLayers layers;
    MaterialLibrary materials;
    // SDL2_ttf with DejaVu when it opens, else a fixed-pitch stand-in (logged).
    std::shared_ptr<TextMetrics> metrics;

    static RenderContext& Current();
    // Replaces the text metrics of the current context (null restores the default).
    static void SetTextMetrics(std::shared_ptr<TextMetrics> metrics);
};

}  // namespace Render
