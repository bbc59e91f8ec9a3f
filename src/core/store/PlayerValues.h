#pragma once
// The player values the data agent keeps between reads of the player record (conf "usr"): chips,
// experience, the shield time and the extra configuration as last read or written, and the state
// of the change-log upload (one at a time). The record is read through the function given at
// construction, so a test builds this class alone; writing the record and the change logs stays
// with the agent.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/lobby/UserData.h"
#include "core/util/DateTime.h"

class PlayerValues {
  public:
    using ReadUser = std::function<std::optional<UserData>()>;
    explicit PlayerValues(ReadUser readUser);

    // Forgets every cached value: the next read takes the record afresh.
    void Clear();
    // The cached value, else the record's (cached from then on); 0 without a record (nothing cached).
    std::int64_t Chips();
    std::int64_t Exp();
    // The record's shield time, read once; none without a record.
    std::optional<DateTime> ShieldTime();
    // The record's extra configuration, read once; null unless it is a JSON object.
    const Json* ExtraConf();
    // What the agent has just written to the record, cached as such.
    void WroteChips(std::int64_t chips) { curChipCached = chips; }
    void WroteExp(std::int64_t exp) { curExpCached = exp; }
    void WroteExtraConf(std::optional<Json> conf);

    // --- The change-log upload: one at a time.
    // Starts an upload: its generation, or none while one runs.
    std::optional<std::uint64_t> BeginUpload();
    // A line of the upload leaves at `now` (game time, seconds).
    void LineSent(float now) { lastFlushLogTime = now; }
    // Whether `generation` is the latest upload started.
    bool IsLatest(std::uint64_t generation) const { return generation == flushGeneration_; }
    // Ends upload `generation`: the busy flag is released unless a newer upload holds it.
    void EndUpload(std::uint64_t generation);
    // Whether a reload waits for the end of an upload; the wait is cleared.
    bool TakeReloadWait();
    // Releases the busy flag once no answer can come: `now` past the last line's time plus the
    // upload interval and the request's time-out (seconds).
    void ReleaseIfStale(float now, float interval, float requestTimeout);

    // The values as the agent shows them (its fields of the same names refer to these).
    std::optional<std::int64_t> curChipCached;
    std::optional<std::int64_t> curExpCached;
    bool shieldTimeIsCached = false;
    std::optional<DateTime> shieldTimeCached;
    bool userExtraConfIsCached = false;
    std::optional<Json> userExtraConfCached;
    bool flushingLogToServer = false;
    float lastFlushLogTime = 0;
    bool needReloadAfterFlushDone = false;

  private:
    ReadUser readUser_;
    // Counts uploads, so that a late answer can tell whether it still owns the busy flag.
    std::uint64_t flushGeneration_ = 0;
};
