#include "net/SessionSource.h"

#include <mutex>

#include "core/store/DataStoreAgent.h"
#include "platform/engine/Time.h"

namespace Zeph::Net {
namespace {

std::mutex g_mutex;  // guards the three below
IdentitySource g_identity;
ClockSource g_clock;
SessionIdentity g_snapshot;

// Main thread only: what the last refresh saw, so that an unchanged session costs a comparison.
SessionIdentity g_seen;

IdentitySource Source() {
    std::lock_guard lock(g_mutex);
    return g_identity;
}

bool SameAsSeen(const DataStoreAgent& agent) {
    const bool hasUid = !agent.Uid.empty();
    return g_seen.uid.has_value() == hasUid && (!hasUid || *g_seen.uid == agent.Uid) &&
           g_seen.sessionKey == agent.Skey && g_seen.nickName == agent.nickName;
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

void SetIdentitySource(IdentitySource source) {
    const bool set = static_cast<bool>(source);
    {
        std::lock_guard lock(g_mutex);
        g_identity = std::move(source);
        // Back to the data agent: its session is read at the next refresh.
        if (!set) g_snapshot = {};
    }
    g_seen = {};
    if (set) RefreshIdentitySnapshot();
}

void SetClockSource(ClockSource source) {
    std::lock_guard lock(g_mutex);
    g_clock = std::move(source);
}

bool RefreshIdentitySnapshot() {
    SessionIdentity now;
    if (const auto source = Source()) {
        now = source();
        if (now == g_seen) return false;
    } else {
        // The login session kept by the data agent, written on this thread.
        const auto* agent = DataStoreAgent::Instance();
        if (agent && SameAsSeen(*agent)) return false;
        now = FromAgent(agent);
        if (!agent && now == g_seen) return false;
    }
    g_seen = now;
    std::lock_guard lock(g_mutex);
    g_snapshot = std::move(now);
    return true;
}

SessionIdentity CurrentIdentity() {
    std::lock_guard lock(g_mutex);
    return g_snapshot;
}

std::string CurrentUid() {
    std::lock_guard lock(g_mutex);
    return g_snapshot.uid.value_or("");
}

double EngineTimeNow() {
    ClockSource source;
    {
        std::lock_guard lock(g_mutex);
        source = g_clock;
    }
    return source ? source() : Engine::Time::timeAsDouble();
}

}  // namespace Zeph::Net
