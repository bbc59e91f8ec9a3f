/*
 * Accepts a clip either as a string, which Clip::Load resolves and logs, or as inline data, which
 * is parsed and logged here with the owner's location.
 */
#include "platform/anim/ClipData.h"

#include "platform/engine/Log.h"

namespace Anim {

std::shared_ptr<const Clip> ClipFromData(const nlohmann::ordered_json& data, std::string_view where) {
    if (data.is_string()) return Clip::Load(data.get<std::string>());
    std::string why;
    auto clip = Clip::FromJson(data, &why);
    if (!clip) {
        Engine::Log::Error("Animation: bad clip on " + std::string(where) + ": " + why);
        return nullptr;
    }
    return std::make_shared<const Clip>(std::move(*clip));
}

}  // namespace Anim
