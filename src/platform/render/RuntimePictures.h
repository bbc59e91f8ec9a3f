#pragma once
// Pictures that arrive while the game runs (downloaded avatars) are drawn like the atlas ones:
// each PNG is kept as a one-picture atlas file in this process's own folder (removed when the
// process ends) and registered under its name, over any older picture of that name.
#include <string>
#include <string_view>

#include "platform/render/Pictures.h"

namespace Render {

// False (nothing registered) for bytes that are not a PNG or a file that cannot be written.
bool AddRuntimePicture(PictureRegistry& registry, const std::string& name, std::string_view png);

}  // namespace Render
