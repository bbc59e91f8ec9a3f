/*
 * Answers reads of the player record from memory and tracks the one change-log upload that may
 * run. A getter reads the record only when its value is not cached; the Wrote methods replace a
 * cached value without a read, so the writer must call them after storing. Uploads pair
 * BeginUpload with EndUpload through a generation number, and ReleaseIfStale covers an answer that
 * never comes.
 */
#include "core/store/PlayerValues.h"

#include <utility>

PlayerValues::PlayerValues(ReadUser readUser) : readUser_(std::move(readUser)) {}

// Leaves the upload state alone, so an upload under way keeps its busy flag and generation.
void PlayerValues::Clear() {
    curChipCached.reset();
    curExpCached.reset();
    shieldTimeIsCached = false;
    shieldTimeCached.reset();
    userExtraConfIsCached = false;
    userExtraConfCached.reset();
}

std::int64_t PlayerValues::Chips() {
    if (!curChipCached) {
        const std::optional<UserData> user = readUser_ ? readUser_() : std::nullopt;
        if (!user) return 0;
        curChipCached = user->chips;
    }
    return *curChipCached;
}

std::int64_t PlayerValues::Exp() {
    if (!curExpCached) {
        const std::optional<UserData> user = readUser_ ? readUser_() : std::nullopt;
        if (!user) return 0;
        curExpCached = user->exp;
    }
    return *curExpCached;
}

std::optional<DateTime> PlayerValues::ShieldTime() {
    if (!shieldTimeIsCached) {
        const std::optional<UserData> user = readUser_ ? readUser_() : std::nullopt;
        // Unlike chips and experience, absence is cached as well: after a read without a record
        // this stays none until Clear().
        shieldTimeCached = user ? user->shieldTime : std::nullopt;
        shieldTimeIsCached = true;
    }
    return shieldTimeCached;
}

const Json* PlayerValues::ExtraConf() {
    if (!userExtraConfIsCached) {
        const std::optional<UserData> user = readUser_ ? readUser_() : std::nullopt;
        userExtraConfCached = user ? user->extraConf : std::nullopt;
        userExtraConfIsCached = true;
    }
    // The pointer leads into the cache itself, so it must not be held across Clear() or
    // WroteExtraConf().
    return userExtraConfCached && userExtraConfCached->is_object() ? &*userExtraConfCached : nullptr;
}

void PlayerValues::WroteExtraConf(std::optional<Json> conf) {
    userExtraConfCached = std::move(conf);
    userExtraConfIsCached = true;
}

std::optional<std::uint64_t> PlayerValues::BeginUpload() {
    if (flushingLogToServer) return std::nullopt;
    flushingLogToServer = true;
    // The first upload gets 1, as the counter starts at 0.
    return ++flushGeneration_;
}

void PlayerValues::EndUpload(std::uint64_t generation) {
    // An answer that arrives after the busy flag was released and a newer upload began must not
    // release the newer upload's flag.
    if (IsLatest(generation)) flushingLogToServer = false;
}

bool PlayerValues::TakeReloadWait() {
    const bool wait = needReloadAfterFlushDone;
    needReloadAfterFlushDone = false;
    return wait;
}

void PlayerValues::ReleaseIfStale(float now, float interval, float requestTimeout) {
    // With the last line sent at 100, an interval of 10 and a time-out of 20, the flag is held
    // through 130 and released after it. The generation stays, so a late answer counts as the
    // latest until another upload begins.
    if (flushingLogToServer && now > lastFlushLogTime + interval + requestTimeout)
        flushingLogToServer = false;
}
