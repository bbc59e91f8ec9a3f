#pragma once
// State of a reward that counts down to its next claim (the collect tile, the online bonus).

enum class LobbyItemCollectStatus { DownCount = 0, Ready = 1, Disabled = 2 };
