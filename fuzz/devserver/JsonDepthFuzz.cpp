// JSON from the network against arbitrary bytes: the shared depth check, the client's parse and
// the server's update line with an extra configuration. Nothing nested beyond the limit is ever
// parsed; what is parsed is no deeper than the limit, and writes back to text the check takes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/Json.h"
#include "core/util/JsonDepth.h"
#include "devserver/UpdateLine.h"
#include "platform/engine/Log.h"

namespace {

// The deepest array or object of a parsed value, walked without recursion.
int DepthOf(const Json& root) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const auto& child : *value)
            open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const bool within = JsonText::WithinDepth(text);
    const Json parsed = JsonText::Parse(text);
    if (!within && !parsed.is_discarded()) __builtin_trap();
    if (!parsed.is_discarded()) {
        if (DepthOf(parsed) > JsonText::kMaxDepth) __builtin_trap();
        if (!JsonText::WithinDepth(JsonText::Dump(parsed))) __builtin_trap();
    }

    const std::string line = "5;202612291200001;100;0;" + std::string(text);
    if (const auto read = Devserver::ParseUpdateLine(line)) {
        if (read->extraConf && (!within || !JsonText::WithinDepth(*read->extraConf))) __builtin_trap();
    }
    return 0;
}
