#pragma once
// What the session facade reads from outside the socket layer: the login session (user id,
// session key, nickname) and the engine clock. Kept behind these two functions so that the
// session runs against fixed values in tests and against the data agent and engine in the game.
// Without a source set, the data agent's Uid, Skey and nickName and the engine's scaled time.
#include <functional>
#include <optional>
#include <string>

namespace Zeph::Net {

struct SessionIdentity {
    std::optional<std::string> uid;  // none before the login
    std::string sessionKey;          // never logged
    std::string nickName;
};

using IdentitySource = std::function<SessionIdentity()>;
using ClockSource = std::function<double()>;  // engine time in seconds

void SetIdentitySource(IdentitySource source);
void SetClockSource(ClockSource source);
SessionIdentity CurrentIdentity();
double EngineTimeNow();

}  // namespace Zeph::Net
