#pragma once
// What the developer screens take from the program's settings: the identity the socket test
// screen verifies with (empty by default: no user id or key is built in), and whether the
// screens that clear records may clear a player of a server that is not on this machine.
#include <string>

namespace DevTools {

struct DevSettings {
    std::string testUserId;
    std::string testSessionKey;
    // Off: "Clear VIP PTS" and the achievement clearing act only against a server on loopback.
    bool allowRemoteClear = false;
};

// The process's developer settings (set once at start-up, before the developer scene loads).
const DevSettings& CurrentDevSettings();
void SetDevSettings(DevSettings settings);

}  // namespace DevTools
