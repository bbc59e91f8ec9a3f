#pragma once
// The player's pending changes on their way to the server: the change log "chip_exp" (one record
// per chip or experience change, and one per change of the extra configuration), the
// extra-configuration log "extra_conf" (read and emptied, no longer written: its records now lie
// in the change log, so that the changes of one spin reach the disk with one flush of one file)
// and the merged update line awaiting the server's confirmation, log "merged". Every record names its owner
// (the player's uid), so that a player who logs in on the same device never uploads another's changes; the
// others' records are kept for their owners.
//
// Records (each one Base64 line of its log):
//   change        "<chip delta>;<exp delta>;<owner>;<seq>"
//   extra conf    "@<owner>;<seq>;<the whole extra configuration as JSON>"
//   merged line   "@<owner>;<upto>;<the line>"
// seq numbers the change and extra-conf records in the order they were made (the latest
// extra-conf record is the one with the highest seq, wherever it lies); a merged line holds
// every record of its owner up to and including `upto`. Storing a merged line is therefore the
// one step that moves records from the logs into the line: records up to `upto` that a crash left
// in the logs are no longer counted, and are removed with the next rewrite. Records written by
// the previous version (no owner, no seq: "<chip>;<exp>", a bare JSON text, a bare line) belong
// to the player of the stored record and count as not merged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ChangeLog {
  public:
    struct Sums {
        std::int64_t chips = 0;
        std::int64_t exp = 0;
    };
    // The line to store for the pending sums and last extra configuration (none when none).
    using LineBuilder = std::function<std::string(const Sums& sums, const std::optional<std::string>& extra)>;

    // `legacyOwner` names the owner of records without one (the stored player's uid).
    explicit ChangeLog(std::function<std::string()> legacyOwner);

    bool AppendChange(std::string_view owner, std::int64_t chipDelta, std::int64_t expDelta);
    bool AppendExtraConf(std::string_view owner, std::string_view json);

    // The owner's change records not yet in a merged line; unparsable ones are skipped (with
    // their errors when `logErrors`).
    Sums PendingSums(std::string_view owner, bool logErrors) const;
    std::optional<std::string> PendingExtraConf(std::string_view owner) const;
    // Rewrites the owner's extra-configuration records not yet in a merged line through `edit`
    // (a change made here only, that a later read must not undo).
    void EditPendingExtraConf(std::string_view owner,
                              const std::function<std::string(const std::string&)>& edit);
    // The owner's stored line, when there is one.
    std::optional<std::string> StoredLine(std::string_view owner) const;
    // Anything of the owner's waiting for upload.
    bool NeedsUpload(std::string_view owner) const;

    // Builds the owner's line from what is pending. When it carries changes it is stored (the
    // atomic step) and the records it holds leave the logs; a line without changes is built but
    // not stored. None, with nothing changed, when the line cannot be stored.
    std::optional<std::string> Merge(std::string_view owner, const LineBuilder& build, bool* stored);
    // The server confirmed or refused the owner's stored `line`: it leaves log "merged" (after the
    // records it held, so that none can count twice). Another text stored meanwhile stays.
    void Settle(std::string_view owner, const std::string& line);

    // Called at each step of Merge and Settle (tests cut the process there).
    static inline std::function<void(std::string_view step)> stepHook;

  private:
    struct Change;
    struct Merged;
    std::int64_t NextSeq();
    void Compact(std::string_view owner, std::int64_t upto);

    std::function<std::string()> legacyOwner_;
    std::optional<std::int64_t> lastSeq_;  // read from the logs on first use
};
