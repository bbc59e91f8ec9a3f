#pragma once
// Fills the picture registry from the build's picture index (`<dir>/pictures.json`, written by
// data/art/make_art.py): every picture's size, atlas region, nine-slice border and pivot. The
// headless build reads it too, so sizes and names are the ones the window draws.
#include <string>

#include "platform/render/Pictures.h"

namespace Render {

// The "art/" folder of the first content folder that holds a picture index; else the one the
// build writes the atlases to.
std::string DefaultPictureDir();

// False with `error` set when the index is missing or unreadable; entries that are not
// pictures are skipped (logged). Returns how many pictures were added through `added`.
bool LoadPictureIndex(PictureRegistry& registry, const std::string& dir, std::string* error,
                      int* added = nullptr);

}  // namespace Render
