#pragma once
// Local reminder notifications: fixed ids, title, texts and look, handed to the platform's
// notification service. Delays and intervals are milliseconds, whatever a parameter is called.
// The host-activity names here are also how every other host-activity call finds the running
// activity.
#include <cstdint>
#include <string>

class LocalPushNotification {
  public:
    static constexpr std::int32_t AFTER_24H_BONUS_ID = 8001;
    static constexpr std::int32_t COLLECT_COINS_ID = 8002;
    static constexpr std::int32_t NOT_LOGIN_DAYS_6 = 8003;
    static constexpr std::int32_t NOT_LOGIN_DAYS_15 = 8004;
    static constexpr const char* PUSH_TITLE = "Marzelle Slots";
    static constexpr const char* DAILY_BONUS = "Your DAILY BONUS is OK. Grab it NOW!";
    static constexpr const char* COLLECT_COINS = "Your FREE BONUS is now available. Grab it NOW!";
    static constexpr std::int64_t ONE_DAY_MS = 86'400'000;
    // Accent colour of every notification, red, green, blue, alpha.
    static constexpr std::uint32_t ACCENT_RGBA = 0xFF4444FF;

    // Full class name of the app's main activity on the phone: a build setting.
    static inline std::string mainActivityName = "com.quillon.marzelleslots.MainActivity";
    // The static field of that class that holds the running activity object.
    static constexpr const char* currentActivity = "currentActivity";

    static void SendNotification(std::int32_t id, std::int64_t delay, const std::string& message);
    static void SendNotification(std::int32_t id, std::int64_t delay, const std::string& title,
                                 const std::string& message);
    static void SendRepeatingNotification(std::int32_t id, std::int64_t delay, std::int64_t intervalSecond,
                                          const std::string& message);
    static void SendDailyRepeatingNotification(std::int32_t id, std::int64_t delaySecond,
                                               const std::string& message);
    // Asks the host activity to cancel; false when there is no activity or it lacks the method.
    static bool CancelNotification(std::int32_t id);
};
