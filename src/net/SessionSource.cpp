#include "net/SessionSource.h"

#include <mutex>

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
    return source ? source() : SessionIdentity{};
}

double EngineTimeNow() {
    ClockSource source;
    {
        std::lock_guard lock(g_mutex);
        source = g_clock;
    }
    return source ? source() : 0.0;
}

}  // namespace Zeph::Net
