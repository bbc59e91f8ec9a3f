#pragma once
// The player record, stored as conf "usr" and filled from the login reply.
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/DateTime.h"
#include "core/util/IJSONObj.h"

class UserData : public IJSONObj {
  public:
    std::string shortId;
    std::optional<std::string> id;  // none when the stored value is not text
    std::int64_t chips = 0;
    std::int64_t exp = 0;
    std::optional<std::string> nick;
    DateTime lastClaimFreeTime;
    std::optional<DateTime> shieldTime;
    std::optional<Json> extraConf;  // a JSON dictionary of per-user settings and counters

    // Keys in the order "id", "shortId", "chips", "exp", "nick", "lastClaimFreeTime",
    // "shieldTime" (only with a value), "extraConf" (null when absent); dates in round-trip form.
    Json ToJSONObj() const override;
    // Needs "id", "chips", "exp" and a readable "lastClaimFreeTime"; an unreadable
    // "shieldTime" is logged and left empty.
    bool LoadFromJSONObj(const Json& objDict) override;

    friend bool operator==(const UserData& a, const UserData& b) {
        return a.shortId == b.shortId && a.id == b.id && a.chips == b.chips && a.exp == b.exp &&
               a.nick == b.nick && a.lastClaimFreeTime == b.lastClaimFreeTime &&
               a.shieldTime == b.shieldTime && a.extraConf == b.extraConf;
    }
};
