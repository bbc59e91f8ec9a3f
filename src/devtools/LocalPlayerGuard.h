#pragma once
// Whether a developer screen may clear a record of the player: only against a game server on
// this machine (a local test player), unless the developer settings allow a remote one.
#include <string>

namespace DevTools {

bool IsLoopbackAddress(const std::string& urlPrefix);
// Logs why when it refuses.
bool MayClearPlayerRecords(const char* what);

}  // namespace DevTools
