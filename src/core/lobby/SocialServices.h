#pragma once
// What the lobby and the machine screens ask of the achievement and inbox services. The services
// live in a later library: each implements its interface here and is found through the service
// registry by its class name (LoginServiceNames), so screens need no link to them; a program
// without them gets null.
#include <cstdint>

#include "core/lobby/LoginServices.h"
#include "core/runtime/GameSingleton.h"
#include "platform/engine/ComponentRegistry.h"

class IAchievementService {
  public:
    virtual ~IAchievementService() = default;
    // Installs the two reporting listeners again (after the event bus was emptied).
    virtual void AddMessageListener() = 0;
    // Achievements whose reward waits to be claimed (the lobby's badge).
    virtual std::int32_t GetPlayerAchStarCount() const = 0;
    // Opens the achievement board; whether it is open.
    virtual void ShowBoard() = 0;
    virtual bool IsBoardShowing() const = 0;
};

class IInboxService {
  public:
    virtual ~IInboxService() = default;
    virtual void ShowInbox() = 0;
    virtual bool IsInboxShowing() const = 0;
};

// The player's own dialogs: details, settings and the profile editor.
class ISocialDialogs {
  public:
    virtual ~ISocialDialogs() = default;
    virtual void ShowMyDetails(bool inGame) = 0;
    virtual bool IsMyDetailsShowing() const = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowProfileEditor() = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void ShowFriends() = 0;
};

namespace SocialServices {

inline constexpr const char* DIALOGS = "SocialDialogs";

template <class T>
T* Find(const char* name) {
    if (!Engine::ComponentRegistry::Has(name)) return nullptr;
    return dynamic_cast<T*>(GameSingleton::GetInstance(name));
}
inline IAchievementService* Achievements() {
    return Find<IAchievementService>(LoginServiceNames::ACHIEVEMENTS);
}
inline IInboxService* Inbox() {
    return Find<IInboxService>(LoginServiceNames::INBOX);
}

inline ISocialDialogs* Dialogs() {
    return Find<ISocialDialogs>(DIALOGS);
}

}  // namespace SocialServices
