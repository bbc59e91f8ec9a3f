#pragma once
// The UI's colour is the engine's (straight alpha, channels 0..1).
#include "platform/engine/Color.h"

namespace UI {

using Color = Engine::Color;
using Engine::ParseHexColor;
using Engine::ToHex;

}  // namespace UI
