#pragma once
// What the session facade reads from outside the socket layer: the login session (user id,
// session key, nickname) and the engine clock. Kept behind these functions so that the session
// runs against fixed values in tests and against the data agent and engine in the game.
// Without a source set, the data agent's Uid, Skey and nickName and the engine's scaled time.
//
// The login session is written on the main thread (by the login) and read on the receive thread
// (by the handlers): those readers get a snapshot, taken on the main thread when the session
// starts and whenever the login session has changed, and handed over under a lock.
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Zeph::Net {

struct SessionIdentity {
    std::optional<std::string> uid;  // none before the login
    std::string sessionKey;          // never logged
    std::string nickName;

    friend bool operator==(const SessionIdentity&, const SessionIdentity&) = default;
};

using IdentitySource = std::function<SessionIdentity()>;
using ClockSource = std::function<double()>;  // engine time in seconds

// One session's snapshot of the login session and where it is read from.
class IdentitySnapshot {
  public:
    // Main thread. Setting a source also takes a snapshot from it; none empties the snapshot
    // until the next refresh reads the data agent.
    void SetSource(IdentitySource source);
    // Main thread: a new snapshot when the login session differs from the last one seen.
    // Allocates nothing while nothing changed. True when it changed.
    bool Refresh();
    // Any thread.
    SessionIdentity Get() const;
    std::string Uid() const;

  private:
    IdentitySource Source() const;

    mutable std::mutex mutex_;  // guards the source and the snapshot
    IdentitySource source_;
    SessionIdentity snapshot_;
    // Main thread only: what the last refresh saw, so that an unchanged session costs a comparison.
    SessionIdentity seen_;
};

// The identity functions below act on the current session's snapshot (SocketSession::Current);
// the clock is the process's.
// Main thread. Setting a source also takes a snapshot from it; none empties the snapshot until
// the next refresh reads the data agent.
void SetIdentitySource(IdentitySource source);
void SetClockSource(ClockSource source);
// Main thread: compares the login session with the snapshot and hands over a new snapshot when
// it differs (a new login). Allocates nothing while nothing changed. True when it changed.
bool RefreshIdentitySnapshot();
// Any thread: the snapshot last taken.
SessionIdentity CurrentIdentity();
// Any thread: the user id of the snapshot, or empty.
std::string CurrentUid();
double EngineTimeNow();

}  // namespace Zeph::Net
