#include "net/SessionSource.h"

#include <mutex>

#include "core/store/DataStoreAgent.h"
#include "platform/engine/Time.h"

namespace Zeph::Net {
namespace {

std::mutex g_mutex;
IdentitySource g_identity;
ClockSource g_clock;

}  // namespace

void SetIdentitySource(IdentitySource source) {
    std::lock_guard lock(g_mutex);
    g_identity = std::move(source);
}

void SetClockSource(ClockSource source) {
    std::lock_guard lock(g_mutex);
    g_clock = std::move(source);
}

SessionIdentity CurrentIdentity() {
    IdentitySource source;
    {
        std::lock_guard lock(g_mutex);
        source = g_identity;
    }
    if (source) return source();
    // The login session kept by the data agent (main thread).
    SessionIdentity identity;
    if (const auto* agent = DataStoreAgent::Instance()) {
        if (!agent->Uid.empty()) identity.uid = agent->Uid;
        identity.sessionKey = agent->Skey;
        identity.nickName = agent->nickName;
    }
    return identity;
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
