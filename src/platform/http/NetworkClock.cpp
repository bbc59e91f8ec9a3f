/*
 * Reads seconds from a replaceable source and falls back to the steady clock when that source is
 * empty.
 */
#include "platform/http/NetworkClock.h"

#include <chrono>
#include <utility>

namespace Http {
namespace {

NetworkClock::Source& Current() {
    static NetworkClock::Source source;
    return source;
}

}  // namespace

double NetworkClock::Steady() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double NetworkClock::Now() {
    const Source& source = Current();
    return source ? source() : Steady();
}

// Each override keeps the source it replaced, so nested ones must end in reverse order to restore
// the right one.
NetworkClock::Override::Override(Source source) : previous_(std::exchange(Current(), std::move(source))) {}

NetworkClock::Override::~Override() {
    Current() = std::move(previous_);
}

}  // namespace Http
