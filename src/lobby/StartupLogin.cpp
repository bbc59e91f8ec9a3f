/*
 * Turns a login reply into stored player data and a scene name, keeping no state of its own.
 * ReadReply turns away a missing, refused or record-less reply before it writes anything to the
 * agent.
 */
#include "lobby/StartupLogin.h"

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "platform/engine/Log.h"

std::int32_t StartupLogin::ReadReply(const std::optional<LoginRes>& reply, DataStoreAgent& agent) {
    if (!reply) {
        Engine::Log::Info("login failed");
        return LoginResult::FAILED;
    }
    if (reply->retcode != 0) return reply->retcode;
    if (!reply->userData) {
        Engine::Log::Error("login reply without a player record");
        return LoginResult::FAILED;
    }
    // Works on a copy because the reply is const: a nickname the agent already holds replaces the
    // server's, while an empty one leaves the server's in place.
    UserData user = *reply->userData;
    if (!agent.nickName.empty()) user.nick = agent.nickName;
    agent.UpdateUserData(user);
    agent.userCoins = user.chips;
    agent.userExp = user.exp;
    agent.Uid = reply->uid;
    agent.Skey = reply->skey;
    agent.shortID = user.shortId;
    return LoginResult::OK;
}

void StartupLogin::TakeSessionMarks(const LoginRes& reply, DataStoreAgent& agent,
                                    std::map<std::string, bool>& newUserFlags) {
    // A streak of 1 is stored as 0; a reply without one leaves the stored day alone.
    if (reply.loginStreakDay) agent.LoginStreakDay = *reply.loginStreakDay - 1;
    if (reply.isNewUser) newUserFlags[reply.uid] = true;
}

const char* StartupLogin::NextScene(std::optional<std::int32_t> loginStreakDay, bool firstLoadInLaunch,
                                    bool dailyResetNow) {
    if (loginStreakDay && firstLoadInLaunch && *loginStreakDay >= 0 && dailyResetNow)
        return DAILY_BONUS_SCENE;
    return LOBBY_SCENE;
}
