/*
 * Builds notifications with one common look and hands them to the platform's notification service.
 * The one-shot and repeating senders both go through a single builder and differ in the interval
 * they pass. Cancelling takes another route: it calls a method on the host activity by name.
 */
#include "core/facades/LocalPushNotification.h"

#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"
#include "platform/notify/LocalNotifications.h"

namespace {

// An interval of 0 marks a one-shot notification. Everything set after the text is the same for
// each notification, so a change of look belongs here.
Notify::Notification Presented(std::int32_t id, std::int64_t delay, std::int64_t interval,
                               const std::string& title, const std::string& message) {
    Notify::Notification n;
    n.id = id;
    n.delayMs = delay;
    n.intervalMs = interval;
    n.title = title;
    n.text = message;
    n.color = LocalPushNotification::ACCENT_RGBA;
    n.sound = n.vibrate = n.lights = true;
    n.largeIcon = "app_icon";
    n.channel = "default";
    return n;
}

}  // namespace

void LocalPushNotification::SendNotification(std::int32_t id, std::int64_t delay,
                                             const std::string& message) {
    SendNotification(id, delay, PUSH_TITLE, message);
}

void LocalPushNotification::SendNotification(std::int32_t id, std::int64_t delay, const std::string& title,
                                             const std::string& message) {
    Notify::LocalNotifications::Schedule(Presented(id, delay, 0, title, message));
}

void LocalPushNotification::SendRepeatingNotification(std::int32_t id, std::int64_t delay,
                                                      std::int64_t intervalSecond,
                                                      const std::string& message) {
    Notify::LocalNotifications::Schedule(Presented(id, delay, intervalSecond, PUSH_TITLE, message));
}

void LocalPushNotification::SendDailyRepeatingNotification(std::int32_t id, std::int64_t delaySecond,
                                                           const std::string& message) {
    Engine::Log::Info("SendDailyRepeatingNotification, delay: " + std::to_string(delaySecond) +
                      " msg: " + message);
    // The delay also serves as the interval: passing 86,400,000 shows the first notification after
    // 24 hours and repeats it every 24 hours.
    SendRepeatingNotification(id, delaySecond, delaySecond, message);
}

bool LocalPushNotification::CancelNotification(std::int32_t id) {
    const auto activity = Host::HostActivity::Find(mainActivityName, currentActivity);
    if (!activity) return false;
    // Host calls take their arguments as strings, so id 8001 is sent as "8001".
    return activity->Call("CancelNotification", {std::to_string(id)});
}
