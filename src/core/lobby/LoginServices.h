#pragma once
// What the login reply hands to the achievement, VIP and inbox services. Those services live in
// later libraries: each implements its interface here and is found through the service registry
// by its class name, so the login needs no link to them (absent ones are skipped).
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Json.h"

class ILoginAchievements {
  public:
    virtual ~ILoginAchievements() = default;
    // The player's progress from the login's "achievements" list; null counts as empty.
    virtual void InitUserAchieves(const Json* achieves) = 0;
};

class ILoginVipPoints {
  public:
    virtual ~ILoginVipPoints() = default;
    virtual void SetVipPoint(std::int32_t points) = 0;
    virtual void UpdateVipIndex() = 0;
};

class ILoginInbox {
  public:
    virtual ~ILoginInbox() = default;
    // The raw server messages of the login reply (null when "inbox" is not a list).
    virtual void SetServerMessageList(const Json* list) = 0;
    virtual void ProcessZephMessage(const Json& list, bool clear) = 0;
    // The inviter's code from an accepted invitation, none when there is none.
    virtual std::optional<std::string> GetInvititionCode() = 0;
};

// Registry names of the services.
namespace LoginServiceNames {
constexpr const char* ACHIEVEMENTS = "GameAchievement";
constexpr const char* VIP = "VipLogic";
constexpr const char* INBOX = "MessageManager";
}  // namespace LoginServiceNames
