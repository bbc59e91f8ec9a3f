#pragma once
// What core reaches in the libraries built on it (the socket session, the sound manager, the
// notification service, the dialog animations, the lobby screen). Core declares the interfaces; app/ wires
// the implementations when the client starts and checks them before the first frame, so a link nobody wired
// stops the client with its name instead of silently doing nothing.
//
// The links live in the engine context: Engine::Reset drops them with everything else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

// The socket session facade.
class IGameSession {
  public:
    virtual ~IGameSession() = default;
    // The init-game request (message 13).
    virtual void SendInitGameReq(const std::string& type, const std::string& name) = 0;
    // Once per frame: heartbeats, reconnects, the send queue.
    virtual void Update() = 0;
    virtual void Close() = 0;
};

// The sound manager's reset: every loaded clip unloaded, the players cleared.
class ISoundReset {
  public:
    virtual ~ISoundReset() = default;
    virtual void ResetSound() = 0;
};

// The local-notification service: a one-shot notification after `delayMs`.
class INotificationSender {
  public:
    virtual ~INotificationSender() = default;
    virtual void SendNotification(std::int32_t id, std::int64_t delayMs, const std::string& text) = 0;
};

// The pop-up dialogs' show and hide effects; completion arrives as the named engine message on
// the object.
class IDialogAnimation {
  public:
    virtual ~IDialogAnimation() = default;
    virtual void ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 startScale,
                               Engine::Vector3 punchScale, Engine::Vector3 afterPunchScale,
                               const std::string& callbackName, bool noFade) = 0;
    virtual void ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale,
                           const std::string& callbackName) = 0;
};

// The lobby screen, while one is shown (registered by the lobby itself, never at start-up).
class ILobbyView {
  public:
    virtual ~ILobbyView() = default;
    // The loading bar (a UISprite) and its label (a UILabel); either may be null. Plain
    // components here, so that this header needs no toolkit names.
    struct LoadingBar {
        Engine::Component* sprite = nullptr;
        Engine::Component* label = nullptr;
    };
    virtual LoadingBar GetLoadingBar() = 0;
    // Tells the player something went wrong (the lobby's prompt line).
    virtual void ShowPrompt(const std::string& text) = 0;
};

namespace ClientLinks {

struct Links {
    std::shared_ptr<IGameSession> session;
    std::shared_ptr<ISoundReset> sound;
    std::shared_ptr<INotificationSender> notifications;
};

// Sets the start-up links (replacing any earlier ones).
void Wire(Links links);
// Sets the dialog animations (replacing any earlier ones); a start-up link of its own.
void WireDialogAnimation(std::shared_ptr<IDialogAnimation> dialogs);
// The names of the start-up links left empty ("session", "sound", "notifications", "dialogs");
// empty when every link is wired.
std::vector<std::string> Missing();

// Null until wired.
IGameSession* Session();
ISoundReset* Sound();
INotificationSender* Notifications();
IDialogAnimation* DialogAnimation();

// The lobby shown now, or null. The lobby sets itself when it wakes and clears it when it goes.
void SetLobbyView(ILobbyView* lobby);
ILobbyView* LobbyView();

}  // namespace ClientLinks
