#pragma once
// What the web client reads from the device and keeps there: the signed-in player's ids and
// chips, the profile the login reply carries, and the tables it refreshes. The web client knows
// no store: this interface is declared here, kept by the store (store/WebLocalDataStore.h) and
// handed to the client when the core library registers itself. Until then nothing is read or
// kept (empty ids, no chips, no stored tables).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The signed-in player's ids as the session cookie carries them.
struct WebSessionIds {
    std::string uid;
    std::string skey;
};

// The tables the web client refreshes and keeps as they came.
enum class WebTable { Level, OnlineBonus, Wheel, WeeklyRank };

class IWebLocalData {
  public:
    virtual ~IWebLocalData() = default;

    // None when there is no player data at all (the ids are empty before the login).
    virtual std::optional<WebSessionIds> SessionIds() const = 0;
    virtual std::int64_t Chips() const = 0;

    // The stored copy of a table; none when there is none.
    virtual std::optional<std::string> Stored(WebTable table) const = 0;
    // Keeps a table; false when it could not be written.
    virtual bool Store(WebTable table, std::string_view text) = 0;
    // The name the table is kept under (log lines give it).
    virtual std::string_view Name(WebTable table) const = 0;

    // The player's profile as the login reply gives it.
    virtual std::string InviteBy() const = 0;
    virtual void SetInviteCode(std::string code) = 0;
    virtual void SetInviteBy(std::string code) = 0;
    virtual void SetNickName(std::string name) = 0;
    virtual void SetGender(std::string gender) = 0;
    virtual void SetMail(std::string mail) = 0;
    virtual void SetAge(std::int32_t age) = 0;
    virtual void SetPicId(std::int32_t picId) = 0;
};

// The local data the web client uses; a stand-in that reads and keeps nothing until one is set.
IWebLocalData& WebLocalData();
void SetWebLocalData(std::shared_ptr<IWebLocalData> data);
