/*
 * Keeps each player's pending changes in append-only text logs and folds them into one merged line
 * for upload. Appending gives every record a rising number; the readers skip a record whose number
 * is not above the `upto` of its owner's merged line. Merge stores that line first and only then
 * compacts the logs, and Settle compacts again before it removes the line, so an interruption
 * between two steps leaves records that are either still pending or already covered. Nearly every
 * operation reads the logs afresh; only the last number given out is kept in memory.
 */
#include "core/store/ChangeLog.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/TextSplit.h"
#include "platform/engine/Log.h"

namespace {

// The whole text has to be one number: "12x", "+5", an empty text and a value beyond 64 bits all
// give none.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

using TextSplit::Split;

// A log that cannot be read and a log without records both come back as an empty list.
std::vector<std::string> Records(const char* key) {
    std::vector<std::string> out;
    if (const auto records = LocalStorageHelper::readLog(key)) {
        // An undecodable line keeps its place as an empty record (it counts for nothing).
        for (const auto& record : *records)
            out.push_back(record.value_or(""));
    }
    return out;
}

// "@<owner>;<number>;<rest>"; none for a record in the previous version's form.
struct Tagged {
    std::string owner;
    std::int64_t number = 0;
    std::string rest;
};
// Only the first two semicolons separate fields, so the rest may contain more of them: "@u1;7;a;b"
// gives owner "u1", number 7 and rest "a;b". An empty owner or a number that does not parse makes
// the record untagged.
std::optional<Tagged> ParseTagged(std::string_view record) {
    if (!record.starts_with('@')) return std::nullopt;
    const auto first = record.find(';');
    // Without a first semicolon the search must not run: npos + 1 wraps to 0 and would start again
    // at the beginning.
    const auto second = first == std::string_view::npos ? first : record.find(';', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto number = ParseInt64(record.substr(first + 1, second - first - 1));
    if (!number || first == 1) return std::nullopt;
    return Tagged{std::string(record.substr(1, first - 1)), *number, std::string(record.substr(second + 1))};
}

}  // namespace

struct ChangeLog::Change {
    std::string owner;
    std::int64_t seq = 0;  // 0: the previous version's record
    std::string text;      // "<chip>;<exp>" as the reader of the sums sees it
    std::string raw;

    // "50;3;u1;8" reads as owner "u1", seq 8 and text "50;3". A record that does not have exactly
    // four fields, a number above 0 and an owner is taken whole as the legacy owner's, with seq 0.
    static Change Read(const std::string& record, const std::string& legacy) {
        const auto parts = Split(record, ';');
        if (parts.size() == 4) {
            const auto seq = ParseInt64(parts[3]);
            if (seq && *seq > 0 && !parts[2].empty()) {
                return {std::string(parts[2]), *seq, std::string(parts[0]) + ";" + std::string(parts[1]),
                        record};
            }
        }
        return {legacy, 0, record, record};
    }
};

struct ChangeLog::Merged {
    std::string owner;
    std::int64_t upto = -1;  // -1: holds no record (the previous version's line)
    std::string line;
    std::string raw;

    static Merged Read(const std::string& record, const std::string& legacy) {
        if (auto tagged = ParseTagged(record)) return {tagged->owner, tagged->number, tagged->rest, record};
        // -1 lies below the 0 of unnumbered records, so beside such a line they still pass the
        // readers' `seq <= upto` test and count as pending.
        return {legacy, -1, record, record};
    }
};

namespace {

struct Extra {
    std::string owner;
    std::int64_t seq = 0;
    std::string json;
    std::string raw;
};
Extra ReadExtra(const std::string& record, const std::string& legacy) {
    if (auto tagged = ParseTagged(record)) return {tagged->owner, tagged->number, tagged->rest, record};
    return {legacy, 0, record, record};
}

// The change log holds the extra-configuration records made since they moved there beside the
// change records; they are the ones that open with "@".
bool IsExtra(std::string_view record) {
    // A change record opens with its chip delta, a digit or a minus sign, so it can never be
    // mistaken for a tagged one.
    return ParseTagged(record).has_value();
}

// Every extra-configuration record: those of log "extra_conf" (written before the move), then
// those of the change log, each in its order.
std::vector<Extra> Extras(const std::string& legacy) {
    // The order matters to PendingExtraConf, which settles a tie between unnumbered records by
    // position.
    std::vector<Extra> out;
    for (const auto& r : Records(StoreKeys::LOG_KEY_EXTRA_CONF))
        out.push_back(ReadExtra(r, legacy));
    for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
        if (IsExtra(r)) out.push_back(ReadExtra(r, legacy));
    }
    return out;
}

void Step(std::string_view name) {
    if (ChangeLog::stepHook) ChangeLog::stepHook(name);
}

}  // namespace

ChangeLog::ChangeLog(std::function<std::string()> legacyOwner) : legacyOwner_(std::move(legacyOwner)) {}

// Numbers are shared by all owners and both kinds of record. The first call scans the logs for the
// highest one, later calls just count on, and empty logs start at 1, since 0 means unnumbered.
std::int64_t ChangeLog::NextSeq() {
    if (!lastSeq_) {
        const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
        std::int64_t last = 0;
        for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
            if (!IsExtra(r)) last = std::max(last, Change::Read(r, legacy).seq);
        }
        for (const Extra& extra : Extras(legacy))
            last = std::max(last, extra.seq);
        // Compaction may have removed the records a line holds, leaving its `upto` as the only
        // trace of their numbers. With a line up to 9 and empty logs the next number must be 10; a
        // reused 5 would be taken as already merged.
        for (const auto& r : Records(StoreKeys::LOG_KEY_MERGED))
            last = std::max(last, Merged::Read(r, legacy).upto);
        lastSeq_ = last;
    }
    return ++*lastSeq_;
}

// The owner must be non-empty and free of semicolons, or Change::Read would not find its four
// fields and would credit the record to the legacy owner. Chips -100 and experience 20 for "u1" as
// number 8 become "-100;20;u1;8".
bool ChangeLog::AppendChange(std::string_view owner, std::int64_t chipDelta, std::int64_t expDelta) {
    const std::string record = std::to_string(chipDelta) + ";" + std::to_string(expDelta) + ";" +
                               std::string(owner) + ";" + std::to_string(NextSeq());
    return LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, record);
}

// The JSON goes last because it may contain semicolons itself; the owner may not.
bool ChangeLog::AppendExtraConf(std::string_view owner, std::string_view json) {
    const std::string record =
        "@" + std::string(owner) + ";" + std::to_string(NextSeq()) + ";" + std::string(json);
    // Beside the change records, so that a spin's changes reach the disk with one flush of one file.
    return LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, record);
}

namespace {

// The owner's stored line: its record, when there is one.
template <class M>
std::optional<M> FindMerged(std::string_view owner, const std::string& legacy) {
    // The first record of this owner with a non-empty line wins; an owner whose line is empty is
    // treated as having none.
    for (const auto& r : Records(StoreKeys::LOG_KEY_MERGED)) {
        if (r.empty()) continue;
        M merged = M::Read(r, legacy);
        if (merged.owner == owner && !merged.line.empty()) return merged;
    }
    return std::nullopt;
}

}  // namespace

// With a merged line up to 8, "100;5;u1;8" is skipped and "-30;2;u1;9" counts, giving chips -30
// and exp 2.
ChangeLog::Sums ChangeLog::PendingSums(std::string_view owner, bool logErrors) const {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    const auto merged = FindMerged<Merged>(owner, legacy);
    const std::int64_t upto = merged ? merged->upto : -1;
    Sums sums;
    for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
        if (IsExtra(r)) continue;
        const Change change = Change::Read(r, legacy);
        if (change.owner != owner || change.seq <= upto || change.text.empty()) continue;
        const auto parts = Split(change.text, ';');
        if (parts.size() < 2) continue;
        const auto chip = ParseInt64(parts[0]);
        if (!chip) {
            if (logErrors) Engine::Log::Error("parse int64 from chip log failed " + change.text);
            continue;
        }
        const auto exp = ParseInt64(parts[1]);
        if (!exp) {
            if (logErrors) Engine::Log::Error("parse int64 from exp log failed " + change.text);
            continue;
        }
        // Both fields have been parsed by now, so a record counts completely or not at all.
        sums.chips += *chip;
        sums.exp += *exp;
    }
    return sums;
}

std::optional<std::string> ChangeLog::PendingExtraConf(std::string_view owner) const {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    const auto merged = FindMerged<Merged>(owner, legacy);
    const std::int64_t upto = merged ? merged->upto : -1;
    // The latest in the order of changes; among equals (records without a number) the last one.
    const Extra* last = nullptr;
    // Held in a local because `last` points into it until the JSON is copied out.
    const std::vector<Extra> extras = Extras(legacy);
    for (const Extra& extra : extras) {
        if (extra.owner != owner || extra.seq <= upto || extra.json.empty()) continue;
        // Each record holds the whole configuration, so the newest replaces the others instead of
        // being combined with them. With >= the later of two records numbered 0 wins.
        if (!last || extra.seq >= last->seq) last = &extra;
    }
    if (!last) return std::nullopt;
    return last->json;
}

// `edit` runs on every pending record of the owner, not just the latest, so it has to cope with
// older configurations too. Records of other owners, and those already in a merged line, are
// written back unchanged.
void ChangeLog::EditPendingExtraConf(std::string_view owner,
                                     const std::function<std::string(const std::string&)>& edit) {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    const auto merged = FindMerged<Merged>(owner, legacy);
    const std::int64_t upto = merged ? merged->upto : -1;
    const struct {
        const char* key;
        bool changeLog;  // holds change records too
    } logs[] = {{StoreKeys::LOG_KEY_EXTRA_CONF, false}, {StoreKeys::LOG_KEY_CHIP_EXP, true}};
    for (const auto& [key, changeLog] : logs) {
        std::vector<std::string> records = Records(key);
        bool edited = false;
        for (std::string& r : records) {
            if (changeLog && !IsExtra(r)) continue;
            const Extra extra = ReadExtra(r, legacy);
            if (extra.owner != owner || extra.seq <= upto || extra.json.empty()) continue;
            const std::string json = edit(extra.json);
            // An edit that changes nothing does not mark the log, which spares rewriting the file.
            if (json == extra.json) continue;
            // A record without a number keeps none, so that it stays older than every numbered one.
            r = extra.seq > 0 ? "@" + extra.owner + ";" + std::to_string(extra.seq) + ";" + json : json;
            edited = true;
        }
        if (edited && !LocalStorageHelper::writeLog(key, records))
            Engine::Log::Error("edit extra conf log failed");
    }
}

std::optional<std::string> ChangeLog::StoredLine(std::string_view owner) const {
    const auto merged = FindMerged<Merged>(owner, legacyOwner_ ? legacyOwner_() : std::string());
    if (!merged) return std::nullopt;
    return merged->line;
}

bool ChangeLog::NeedsUpload(std::string_view owner) const {
    // A stored line counts only with at least three fields; a shorter one leaves the decision to
    // the records below.
    if (const auto line = StoredLine(owner); line && Split(*line, ';').size() >= 3) return true;
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
        if (IsExtra(r)) continue;
        const Change change = Change::Read(r, legacy);
        // The number of fields decides, not their values, so a change of "0;0" also asks for an
        // upload.
        if (change.owner == owner && Split(change.text, ';').size() >= 2) return true;
    }
    return PendingExtraConf(owner).has_value();
}

// Drops the owner's records numbered up to `upto` from both logs, and empty records whoever they
// belonged to. Higher numbers and other owners' records stay in their order. A log from which
// nothing is dropped is not rewritten, and a failed rewrite is only logged.
void ChangeLog::Compact(std::string_view owner, std::int64_t upto) {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    std::vector<std::string> changes;
    bool dropped = false;
    for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
        std::string mine;
        std::int64_t seq = 0;
        if (IsExtra(r)) {
            Extra extra = ReadExtra(r, legacy);
            mine = std::move(extra.owner);
            seq = extra.seq;
        } else {
            Change change = Change::Read(r, legacy);
            mine = std::move(change.owner);
            seq = change.seq;
        }
        if (r.empty() || (mine == owner && seq <= upto)) {
            dropped = true;
            continue;
        }
        changes.push_back(r);
    }
    if (dropped && !LocalStorageHelper::writeLog(StoreKeys::LOG_KEY_CHIP_EXP, changes))
        Engine::Log::Error("compact chip log failed");
    Step("change log compacted");
    std::vector<std::string> extras;
    dropped = false;
    for (const auto& r : Records(StoreKeys::LOG_KEY_EXTRA_CONF)) {
        const Extra extra = ReadExtra(r, legacy);
        if (r.empty() || (extra.owner == owner && extra.seq <= upto)) {
            dropped = true;
            continue;
        }
        extras.push_back(r);
    }
    if (dropped && !LocalStorageHelper::writeLog(StoreKeys::LOG_KEY_EXTRA_CONF, extras))
        Engine::Log::Error("compact extra conf log failed");
}

std::optional<std::string> ChangeLog::Merge(std::string_view owner, const LineBuilder& build, bool* stored) {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    // A stored line goes first, unchanged: a new one would replace it and lose what it holds.
    if (const auto merged = FindMerged<Merged>(owner, legacy)) {
        *stored = true;
        return merged->line;
    }
    // Stays -1 when the owner has no record at all, which skips the compaction below; unnumbered
    // records alone raise it to 0 and are compacted.
    std::int64_t upto = -1;
    for (const auto& r : Records(StoreKeys::LOG_KEY_CHIP_EXP)) {
        if (IsExtra(r)) continue;
        const Change change = Change::Read(r, legacy);
        // Change records that PendingSums skips as unparsable raise `upto` as well, so they leave
        // the log with the others.
        if (change.owner == owner) upto = std::max(upto, change.seq);
    }
    for (const Extra& extra : Extras(legacy)) {
        if (extra.owner == owner) upto = std::max(upto, extra.seq);
    }
    const Sums sums = PendingSums(owner, true);
    const std::optional<std::string> extra = PendingExtraConf(owner);
    const std::string line = build(sums, extra);
    *stored = extra || sums.chips != 0 || sums.exp != 0;
    // Changes of +50 and -50 chips with no experience and no extra configuration cancel out: no
    // line is stored, yet their records are compacted below because they add nothing.
    if (*stored) {
        std::vector<std::string> merged;
        // The log is rewritten as a whole, so the other owners' lines have to be carried over.
        // This owner has no line with content here, as the search at the top found none.
        for (const auto& r : Records(StoreKeys::LOG_KEY_MERGED)) {
            if (!r.empty() && Merged::Read(r, legacy).owner != owner) merged.push_back(r);
        }
        merged.push_back("@" + std::string(owner) + ";" + std::to_string(upto) + ";" + line);
        // The one step: from here the line holds the records, wherever they still lie.
        if (!LocalStorageHelper::writeLog(StoreKeys::LOG_KEY_MERGED, merged)) {
            Engine::Log::Error("store merged log failed");
            // The logs are still untouched, so a later Merge starts from the same records. Callers
            // have to test the result before `*stored`, which is already true here.
            return std::nullopt;
        }
        Step("merged line stored");
    }
    // Must follow the store: a crash in between leaves records that the line's `upto` already
    // excludes, while the reverse order would lose them.
    if (upto >= 0) Compact(owner, upto);
    Step("logs compacted");
    return line;
}

// Does nothing unless the owner's stored line has exactly this text, so a late answer about an
// earlier line cannot remove a newer one.
void ChangeLog::Settle(std::string_view owner, const std::string& line) {
    const std::string legacy = legacyOwner_ ? legacyOwner_() : std::string();
    const auto mine = FindMerged<Merged>(owner, legacy);
    if (!mine || mine->line != line) return;
    // Records a crash left behind go before the line that holds them.
    if (mine->upto >= 0) Compact(owner, mine->upto);
    // Removing the line first would take its `upto` away: after a crash at that point, a leftover
    // record 7 under a line up to 9 would be pending again and upload twice.
    Step("settle compacted");
    std::vector<std::string> rest;
    for (const auto& r : Records(StoreKeys::LOG_KEY_MERGED)) {
        if (r.empty()) continue;
        const Merged merged = Merged::Read(r, legacy);
        if (merged.owner == owner && merged.line == line) continue;
        rest.push_back(r);
    }
    // Written even when `rest` is empty, since that is how the last line leaves the log.
    if (!LocalStorageHelper::writeLog(StoreKeys::LOG_KEY_MERGED, rest))
        Engine::Log::Error("settle merged log failed");
    Step("line settled");
}
