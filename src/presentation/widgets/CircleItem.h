#pragma once
// A lobby entry paired with the scene object that shows it.
#include <optional>

#include "core/lobby/LobbyData.h"
#include "platform/engine/Ref.h"

struct CircleItem {
    std::optional<LobbyItemData> _lobbyItemData;
    Engine::ObjectRef _objectItem;
};
