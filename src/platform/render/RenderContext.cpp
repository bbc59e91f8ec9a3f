#include "platform/render/RenderContext.h"

#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/render/TtfTextMetrics.h"

namespace Render {
namespace {

std::shared_ptr<TextMetrics> DefaultMetrics() {
    // Opening the fonts is the slow part: one TTF instance serves every fresh context.
    static std::shared_ptr<TextMetrics> ttf = [] {
        std::shared_ptr<TextMetrics> made = TtfTextMetrics::Create();
        if (!made) {
            Engine::Log::Error("text metrics: DejaVu could not be opened; text measured at a fixed pitch");
            made = std::make_shared<FixedTextMetrics>();
        }
        return made;
    }();
    return ttf;
}

// The drawing state of one engine context: a fresh engine context starts a fresh one.
struct PerContext {
    RenderContext context;
    PerContext() { context.metrics = DefaultMetrics(); }
};

}  // namespace

RenderContext& RenderContext::Current() {
    return Engine::Context::Current().Service<PerContext>()->context;
}

void RenderContext::SetTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    Current().metrics = metrics ? std::move(metrics) : DefaultMetrics();
}

}  // namespace Render
