#pragma once
// What the data agent's content side reaches in subsystems built on top of core (the socket
// facade, the lobby, the sound manager, the notification service). Core cannot depend on them,
// so each sets its entry here when it starts; an entry left empty is skipped.
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/DateTime.h"

namespace Engine {
class Component;
}

// The lobby's free-chips tile: when it can be collected. The tile's component implements it.
class ICollectTimer {
  public:
    virtual ~ICollectTimer() = default;
    virtual DateTime EndTime() const = 0;
};

struct ContentLinks {
    // The socket facade: the init-game request (message 13), its per-frame tick, its close.
    static inline std::function<void(const std::string& type, const std::string& name)> sendInitGameReq;
    static inline std::function<void()> sessionUpdate;
    static inline std::function<void()> sessionDestroy;
    // The sound manager's reset: every loaded clip unloaded, the players cleared.
    static inline std::function<void()> resetSound;
    // The local-notification service: a one-shot notification after `delayMs`.
    static inline std::function<void(std::int32_t id, std::int64_t delayMs, const std::string& text)>
        sendNotification;
    // The lobby's loading bar (a UISprite) and its label (a UILabel), while a lobby is shown;
    // either may be null. Plain components here, so that this header needs no toolkit names.
    struct LoadingBar {
        Engine::Component* sprite = nullptr;
        Engine::Component* label = nullptr;
    };
    static inline std::function<LoadingBar()> lobbyLoadingBar;
    // Tells the player something went wrong (the lobby's prompt line); the text is fixed.
    static inline std::function<void(const std::string& text)> showPrompt;
};

// The reminder that free chips can be collected.
struct CollectReminder {
    static constexpr std::int32_t COLLECT_COINS_ID = 8002;
    static constexpr const char* COLLECT_COINS = "Your FREE BONUS is now available. Grab it NOW!";
};
