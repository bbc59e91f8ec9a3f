#pragma once
// The phone's local-notification service on this machine: notifications are kept in a
// schedule by id, which tests and the developer screens read. A new notification with an id
// that is already scheduled replaces it, so the schedule holds one entry per id.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Notify {

struct Notification {
    std::int32_t id = 0;
    std::int64_t delayMs = 0;
    // 0: one-shot; else the repeat interval.
    std::int64_t intervalMs = 0;
    std::string title;
    std::string text;
    std::uint32_t color = 0;  // accent colour, 0xRRGGBBAA
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string largeIcon;
    std::string channel;
};

class LocalNotifications {
  public:
    // A negative delay or interval counts as 0.
    static void Schedule(Notification notification);
    // False when nothing was scheduled under the id.
    static bool Cancel(std::int32_t id);
    static void CancelAll();
    static std::optional<Notification> Find(std::int32_t id);
    // Scheduled notifications in the order they were (last) scheduled.
    static std::vector<Notification> Scheduled();
};

}  // namespace Notify
