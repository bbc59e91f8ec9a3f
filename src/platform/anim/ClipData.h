#pragma once
// Reads a clip reference of component data: a resource path ("Anim/Show") or an inline clip.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/anim/Clip.h"

namespace Anim {

// Null (logged with `where`) when the path is missing or the clip is bad.
std::shared_ptr<const Clip> ClipFromData(const nlohmann::ordered_json& data, std::string_view where);

}  // namespace Anim
