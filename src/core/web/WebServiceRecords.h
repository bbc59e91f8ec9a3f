#pragma once
// Result records of the session calls of WebServiceClient: plain values, all fields public.
#include <cstdint>
#include <optional>
#include <string>

#include "core/lobby/UserData.h"

struct VersionCheckRes {
    bool needPrompt = false;
    std::optional<std::string> newVer;
    std::optional<std::string> prompt;
    bool isForce = false;
    std::optional<std::string> uri;
};

struct LoginRes {
    std::int32_t retcode = 0;
    std::optional<std::string> errMessage;
    std::string uid;
    std::string skey;
    std::optional<UserData> userData;
    std::optional<std::int32_t> loginStreakDay;
    bool isNewUser = false;
    std::int32_t vipPoints = 0;
};

struct UpdateChipExpResStatus {
    static constexpr std::int32_t SUCC = 0;
    static constexpr std::int32_t FAILED = -1;
};

struct UpdateChipExpRes {
    std::int32_t status = UpdateChipExpResStatus::FAILED;
    // With status FAILED: the server's non-zero reply code, a definite refusal of the line.
    std::int32_t refusedCode = 0;
    std::int64_t newChip = 0;
    std::int64_t newExp = 0;
};
