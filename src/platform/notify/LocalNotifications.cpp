/*
 * Keeps an in-memory list of notifications behind one mutex; nothing here delivers them or counts
 * down their delays.
 */
#include "platform/notify/LocalNotifications.h"

#include <algorithm>
#include <mutex>

namespace Notify {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Notification> list;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void LocalNotifications::Schedule(Notification n) {
    n.delayMs = std::max<std::int64_t>(0, n.delayMs);
    n.intervalMs = std::max<std::int64_t>(0, n.intervalMs);
    std::lock_guard lock(TheState().mutex);
    auto& list = TheState().list;
    // Erasing before appending keeps ids unique and moves a replaced entry to the end: after 1, 2,
    // 3, scheduling 1 again gives 2, 3, 1.
    std::erase_if(list, [&](const Notification& e) { return e.id == n.id; });
    list.push_back(std::move(n));
}

bool LocalNotifications::Cancel(std::int32_t id) {
    std::lock_guard lock(TheState().mutex);
    return std::erase_if(TheState().list, [&](const Notification& e) { return e.id == id; }) > 0;
}

void LocalNotifications::CancelAll() {
    std::lock_guard lock(TheState().mutex);
    TheState().list.clear();
}

std::optional<Notification> LocalNotifications::Find(std::int32_t id) {
    std::lock_guard lock(TheState().mutex);
    for (const auto& n : TheState().list)
        if (n.id == id) return n;
    return std::nullopt;
}

std::vector<Notification> LocalNotifications::Scheduled() {
    std::lock_guard lock(TheState().mutex);
    // Copied while the lock is held, so the caller's list does not change with later calls.
    return TheState().list;
}

}  // namespace Notify
