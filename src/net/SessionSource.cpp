/*
 * Keeps a copy of the login session that receive-thread code can read while the main thread goes
 * on using the data agent. A refresh reads the set source, or the data agent when there is none,
 * compares it with the identity seen last and publishes a new copy only on a difference. The free
 * functions forward to the current session's snapshot, while the clock source is a global with its
 * own mutex.
 */
#include "net/SessionSource.h"

#include <mutex>

#include "core/store/DataStoreAgent.h"
#include "net/SocketSession.h"
#include "platform/engine/Time.h"

namespace Zeph::Net {
namespace {

std::mutex g_clockMutex;
ClockSource g_clock;

// Compares in place, so an unchanged session copies no strings. An empty agent Uid counts as no
// uid, and the optional is dereferenced only when both sides have one.
bool SameAsSeen(const SessionIdentity& seen, const DataStoreAgent& agent) {
    const bool hasUid = !agent.Uid.empty();
    return seen.uid.has_value() == hasUid && (!hasUid || *seen.uid == agent.Uid) &&
           seen.sessionKey == agent.Skey && seen.nickName == agent.nickName;
}

SessionIdentity FromAgent(const DataStoreAgent* agent) {
    SessionIdentity identity;
    if (!agent) return identity;
    if (!agent->Uid.empty()) identity.uid = agent->Uid;
    identity.sessionKey = agent->Skey;
    identity.nickName = agent->nickName;
    return identity;
}

}  // namespace

IdentitySource IdentitySnapshot::Source() const {
    std::lock_guard lock(mutex_);
    return source_;
}

void IdentitySnapshot::SetSource(IdentitySource source) {
    const bool set = static_cast<bool>(source);
    {
        std::lock_guard lock(mutex_);
        source_ = std::move(source);
        // Back to the data agent: its session is read at the next refresh.
        if (!set) snapshot_ = {};
    }
    seen_ = {};
    if (set) Refresh();
}

bool IdentitySnapshot::Refresh() {
    SessionIdentity now;
    // Source() hands back a copy, so the callback runs with mutex_ released and may itself call
    // Get or Uid.
    if (const auto source = Source()) {
        now = source();
        if (now == seen_) return false;
    } else {
        // The login session kept by the data agent, written on this thread.
        const auto* agent = DataStoreAgent::Instance();
        if (agent && SameAsSeen(seen_, *agent)) return false;
        now = FromAgent(agent);
        // With no agent the identity is empty; a change to that is reported once, then calls
        // return false.
        if (!agent && now == seen_) return false;
    }
    // Copied before the move below takes the strings out of now.
    seen_ = now;
    std::lock_guard lock(mutex_);
    snapshot_ = std::move(now);
    return true;
}

SessionIdentity IdentitySnapshot::Get() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

std::string IdentitySnapshot::Uid() const {
    std::lock_guard lock(mutex_);
    return snapshot_.uid.value_or("");
}

void SetIdentitySource(IdentitySource source) {
    SocketSession::Current().Identity().SetSource(std::move(source));
}

void SetClockSource(ClockSource source) {
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(source);
}

bool RefreshIdentitySnapshot() {
    return SocketSession::Current().Identity().Refresh();
}

SessionIdentity CurrentIdentity() {
    return SocketSession::Current().Identity().Get();
}

std::string CurrentUid() {
    return SocketSession::Current().Identity().Uid();
}

double EngineTimeNow() {
    // Called on a copy outside the lock, so a source may call SetClockSource without deadlocking.
    ClockSource source;
    {
        std::lock_guard lock(g_clockMutex);
        source = g_clock;
    }
    return source ? source() : Engine::Time::timeAsDouble();
}

}  // namespace Zeph::Net
