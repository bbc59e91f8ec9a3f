#pragma once
// The names through which every host-activity call finds the running activity. The rest of the
// local-notification wrapper belongs to the start-up and lobby screens.
#include <string>

class LocalPushNotification {
  public:
    // Full class name of the app's main activity on the phone: a build setting.
    static inline std::string mainActivityName = "com.quillon.marzelleslots.MainActivity";
    // The static field of that class that holds the running activity object.
    static constexpr const char* currentActivity = "currentActivity";
};
