#pragma once
// The HTTP login's reply as the start-up screen reads it, and where the screen goes next.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/web/WebServiceRecords.h"

class DataStoreAgent;

class StartupLogin {
  public:
    static constexpr const char* DAILY_BONUS_SCENE = "DailyBonus";
    static constexpr const char* LOBBY_SCENE = "Lobby";

    // The login result: LoginResult::FAILED without a reply, the reply's non-zero retcode, or
    // LoginResult::OK after the reply's player has been stored in `agent`.
    static std::int32_t ReadReply(const std::optional<LoginRes>& reply, DataStoreAgent& agent);

    // What follows a successful login: the streak day (less 1) and the new-user mark.
    static void TakeSessionMarks(const LoginRes& reply, DataStoreAgent& agent,
                                 std::map<std::string, bool>& newUserFlags);

    // The scene after the login: the seven-day bonus on the first load of a launch when the
    // streak day is 0 or more and today's per-day values were only now written, else the lobby.
    static const char* NextScene(std::optional<std::int32_t> loginStreakDay, bool firstLoadInLaunch,
                                 bool dailyResetNow);
};
