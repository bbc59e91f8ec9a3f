#pragma once
// A fingerprint of what a render list puts on the screen: every field a backend draws from
// (kind, transform, box, colour, clip, picture, material values, fill, text, mesh, order), and
// nothing it does not (object paths, source components). Two lists with the same fingerprint
// draw the same picture, so a window need not draw a frame whose list has not changed.
#include <cstdint>

#include "platform/render/RenderList.h"

namespace Render {

std::uint64_t ListSignature(const RenderList& list);
// The same for one command.
std::uint64_t CommandSignature(const Command& c);

}  // namespace Render
