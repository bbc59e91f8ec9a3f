#pragma once
// State of a reward that counts down to its next claim (the collect tile, the online bonus).
#include <cstdint>

enum class LobbyItemCollectStatus : std::int32_t { DownCount = 0, Ready = 1, Disabled = 2 };
