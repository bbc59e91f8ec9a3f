#pragma once
// The network error pop-up: shown when a spin reply did not come in time (200) or a spin was
// refused for lack of chips (208); every other code is ignored. Each accepted error shows one
// pop-up from the UI template "Prefabs/networkErroUI" that removes itself after 3 s.
// Main thread only (the listener must be registered by main-thread raisers).
#include <cstdint>
#include <string>

class ErrorHandler {
  public:
    static constexpr const char* _errorPrefebPath = "Prefabs/networkErroUI";
    static constexpr float OUT_TIME_ERROR_INTERVAL = 3.0f;
    static constexpr std::int32_t OUT_TIME_ERROR = 200;
    static constexpr std::int32_t NEED_MORE_MONEY = 208;

    static void OnError(std::int32_t errorCode);
    static void OnErrorWithMsg(std::int32_t errorCode, const std::string& msg);
    static void OnGameError(std::int32_t /*errorCode*/) {}

    static inline std::int64_t _lastMyCash = 0;

  private:
    // The pop-up under the current scene's UI root; with `lifetime` > 0 it is removed then.
    static void ShowPopup(float lifetime);
};
