#include "platform/render/RenderContext.h"

#include "platform/engine/Engine.h"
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

std::unique_ptr<RenderContext>& Slot() {
    static std::unique_ptr<RenderContext> current;
    return current;
}

}  // namespace

RenderContext& RenderContext::Current() {
    auto& slot = Slot();
    if (!slot) {
        static const bool hooked = [] {
            Engine::AddResetHook([] { RenderContext::Reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<RenderContext>();
        slot->metrics = DefaultMetrics();
    }
    return *slot;
}

void RenderContext::Reset() {
    Slot().reset();
}

void RenderContext::SetTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    Current().metrics = metrics ? std::move(metrics) : DefaultMetrics();
}

}  // namespace Render
