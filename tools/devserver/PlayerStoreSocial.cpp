// Achievement progress, the inbox and invitation codes: what the player keeps of them, and the
// rewards they pay, each once, through the credit ledger.
#include <algorithm>
#include <set>

#include "devserver/AchievementTable.h"
#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

// Builds an outcome that carries only a status, so a claim that fails late does not return the
// message and amount it had already filled in.
InboxClaimOutcome Refused(InboxClaimStatus status) {
    InboxClaimOutcome out;
    out.status = status;
    return out;
}

}  // namespace

std::optional<std::vector<AchieveRecord>> PlayerStore::Achievements(int64_t uid) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use(
        "SELECT achid, star, claimed_star, value FROM achievements WHERE uid = ?1 ORDER BY achid");
    s->Bind(1, uid);
    std::vector<AchieveRecord> out;
    while (s->Step()) {
        AchieveRecord r;
        r.achid = static_cast<int32_t>(s->Int(0));
        r.star = static_cast<int32_t>(s->Int(1));
        // Status 1 means the highest star reached is claimed. Star 3 with 2 claimed gives 0, star
        // 3 with 3 claimed gives 1, and no star at all gives 0.
        r.status = r.star > 0 && s->Int(2) >= r.star ? 1 : 0;
        r.value = s->Int(3);
        out.push_back(r);
    }
    return out;
}

// Merges the reported records into the stored progress and returns only the claims paid by this
// call. All records share one transaction, so a storage failure at any of them keeps none. An
// achievement listed twice is read again the second time and sees what the first record stored.
std::optional<std::vector<AchieveClaim>> PlayerStore::StoreAchievements(
    int64_t uid, const std::vector<AchieveRecord>& records) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return std::nullopt;
    std::vector<AchieveClaim> paid;
    for (const AchieveRecord& r : records) {
        const auto entry = FindAchievement(r.achid);
        // An id the table does not know is skipped without storing anything, and the rest go on.
        if (!entry) continue;
        int64_t star = 0, claimed = 0, best = 0;
        {
            auto s = statements_.Use(
                "SELECT star, claimed_star, best FROM achievements WHERE uid = ?1 AND achid = ?2");
            s->Bind(1, uid).Bind(2, int64_t{r.achid});
            if (s->Step()) {
                star = s->Int(0);
                claimed = s->Int(1);
                best = s->Int(2);
            }
        }
        // The best value only rises, while the last reported value is stored beside it. After a
        // best of 80, a report of 20 still counts its stars from 80.
        best = std::max(best, r.value);
        const int64_t reached = StarsOf(*entry, best);
        // The reported star is capped by what the progress reaches, and the stored star never
        // drops. Stored 1, reported 3 and reached 2 gives max(1, min(3, 2)) = 2.
        star = std::max(star, std::min<int64_t>(r.star, reached));
        if (r.status == 1 && r.star >= 1) {
            // A claim beyond the progress is logged and not paid, but the record's progress is
            // still stored below.
            if (r.star > star) {
                Engine::Log::Warning("achievement " + std::to_string(r.achid) + " of uid " +
                                     std::to_string(uid) + ": star " + std::to_string(r.star) +
                                     " claimed, progress reaches " + std::to_string(star));
            } else if (r.star > claimed) {
                // Stars count from 1 and the reward lists from 0.
                const size_t i = static_cast<size_t>(r.star - 1);
                // Each star has a ref of its own, such as 7:2 for star 2 of achievement 7, so the
                // ledger pays it once even if it is claimed again.
                const std::string ref = std::to_string(r.achid) + ":" + std::to_string(r.star);
                if (!GrantLocked(uid, "achievement", ref, entry->coins[i])) return std::nullopt;
                claimed = r.star;
                paid.push_back({r.achid, r.star, entry->coins[i], entry->free[i]});
            }
        }
        auto u = statements_.Use(
            "INSERT INTO achievements(uid, achid, star, claimed_star, value, best) VALUES(?1, ?2, ?3, ?4, "
            "?5, ?6) "
            "ON CONFLICT(uid, achid) DO UPDATE SET star = ?3, claimed_star = ?4, value = ?5, best = ?6");
        u->Bind(1, uid)
            .Bind(2, int64_t{r.achid})
            .Bind(3, star)
            .Bind(4, claimed)
            .Bind(5, r.value)
            .Bind(6, best);
        if (!u->Run()) return std::nullopt;
    }
    if (!tx.Commit()) return std::nullopt;
    return paid;
}

// Gives the unclaimed messages: first those for everyone, in the order passed in, then the
// player's own, oldest first.
std::optional<std::vector<InboxMessage>> PlayerStore::Inbox(int64_t uid,
                                                            const std::vector<InboxMessage>& everyone) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    std::vector<InboxMessage> out;
    auto claimedQuery = statements_.Use("SELECT 1 FROM inbox_claims WHERE uid = ?1 AND msg_id = ?2");
    for (const InboxMessage& m : everyone) {
        // The statement is used again for each message, and SQLite takes no new bindings on a
        // stepped statement until it is reset.
        claimedQuery->Reset();
        claimedQuery->Bind(1, uid).Bind(2, m.id);
        if (!claimedQuery->Step()) out.push_back(m);
    }
    auto s = statements_.Use(
        "SELECT msg_id, message, rewards_type, amount, at FROM inbox_messages m WHERE uid = ?1 AND NOT "
        "EXISTS "
        "(SELECT 1 FROM inbox_claims c WHERE c.uid = m.uid AND c.msg_id = m.msg_id) ORDER BY at, msg_id");
    s->Bind(1, uid);
    while (s->Step())
        out.push_back({s->Text(0), s->Text(1), static_cast<int>(s->Int(2)), s->Int(3), s->Int(4)});
    return out;
}

// A message already stored under this id is left unchanged, and the call still returns true. The
// grant kind and ref are kept with the message because ClaimInbox pays under them: an event
// already granted under the same pair is not granted a second time.
bool PlayerStore::AddInboxMessage(int64_t uid, const InboxMessage& m, const std::string& grantKind,
                                  const std::string& grantRef) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto i = statements_.Use(
        "INSERT OR IGNORE INTO inbox_messages(uid, msg_id, message, rewards_type, amount, at, grant_kind, "
        "grant_ref) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    i->Bind(1, uid).Bind(2, m.id).Bind(3, m.message).Bind(4, int64_t{m.rewardsType}).Bind(5, m.amount);
    i->Bind(6, m.at).Bind(7, grantKind).Bind(8, grantRef);
    return i->Run();
}

InboxClaimOutcome PlayerStore::ClaimInbox(int64_t uid, const std::string& id,
                                          const std::vector<InboxMessage>& everyone) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return Refused(InboxClaimStatus::UnknownPlayer);
    InboxClaimOutcome out;
    // These name the grant of a message for everyone. A message of the player's own replaces them
    // with the pair stored beside it.
    std::string kind = "inbox", ref = id;
    const auto shared =
        std::find_if(everyone.begin(), everyone.end(), [&](const InboxMessage& m) { return m.id == id; });
    // Messages for everyone are looked at first, so one of them hides a message of the player's
    // own with the same id.
    if (shared != everyone.end()) {
        out.message = *shared;
    } else {
        auto s = statements_.Use(
            "SELECT message, rewards_type, amount, at, grant_kind, grant_ref FROM inbox_messages "
            "WHERE uid = ?1 AND msg_id = ?2");
        s->Bind(1, uid).Bind(2, id);
        if (!s->Step()) return Refused(InboxClaimStatus::NoMessage);
        out.message = {id, s->Text(0), static_cast<int>(s->Int(1)), s->Int(2), s->Int(3)};
        kind = s->Text(4);
        ref = s->Text(5);
    }
    {
        auto c = statements_.Use("SELECT 1 FROM inbox_claims WHERE uid = ?1 AND msg_id = ?2");
        c->Bind(1, uid).Bind(2, id);
        // Checked after the message is found, so the answer to a repeated claim still carries the
        // message.
        if (c->Step()) {
            out.status = InboxClaimStatus::AlreadyClaimed;
            return out;
        }
    }
    // The claim and its grant are committed together: if the grant fails, the message stays
    // claimable.
    auto i = statements_.Use("INSERT INTO inbox_claims(uid, msg_id, at) VALUES(?1, ?2, ?3)");
    i->Bind(1, uid).Bind(2, id).Bind(3, clock_());
    if (!i->Run()) return Refused(InboxClaimStatus::StorageError);
    // Only rewards type 1 pays chips. Other types are marked as claimed with 0 paid, which
    // GrantLocked accepts without a ledger entry.
    out.paid = out.message.rewardsType == 1 ? std::max<int64_t>(0, out.message.amount) : 0;
    if (!GrantLocked(uid, kind, ref, out.paid) || !tx.Commit())
        return Refused(InboxClaimStatus::StorageError);
    out.status = InboxClaimStatus::Paid;
    return out;
}

// Pays the player who enters the code, not the inviter. The inviter's uid serves as the code.
InviteStatus PlayerStore::CheckInvite(int64_t uid, int64_t inviter, int64_t chips) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return InviteStatus::UnknownPlayer;
    // Refused before anything is stored, so a player who entered a wrong code can try another.
    if (inviter == uid || !FindLocked(inviter)) return InviteStatus::Refused;
    {
        // The search is by player alone, so one accepted code uses up the player's only check,
        // whoever the inviter was.
        auto s = statements_.Use("SELECT 1 FROM invite_checks WHERE uid = ?1");
        s->Bind(1, uid);
        if (s->Step()) return InviteStatus::AlreadyChecked;
    }
    auto i = statements_.Use("INSERT INTO invite_checks(uid, code, inviter, at) VALUES(?1, ?2, ?3, ?4)");
    i->Bind(1, uid).Bind(2, std::to_string(inviter)).Bind(3, inviter).Bind(4, clock_());
    if (!i->Run() || !GrantLocked(uid, "invite", std::to_string(inviter), chips) || !tx.Commit())
        return InviteStatus::StorageError;
    return InviteStatus::Paid;
}

bool PlayerStore::RecordBigWin(int64_t uid, const std::string& machine, int64_t win, int64_t lineWin) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    const int64_t now = clock_();
    auto old = statements_.Use("DELETE FROM big_wins WHERE uid = ?1 AND at < ?2");
    // Wins too old to share are dropped whenever a new one is recorded. A win exactly at the age
    // limit stays, which agrees with the at >= ?2 of the queries that look for one.
    old->Bind(1, uid).Bind(2, now - Rules::kBigWinShareSeconds);
    auto i =
        statements_.Use("INSERT INTO big_wins(uid, machine, win, line_win, at) VALUES(?1, ?2, ?3, ?4, ?5)");
    i->Bind(1, uid).Bind(2, machine).Bind(3, win).Bind(4, lineWin).Bind(5, now);
    return old->Run() && i->Run();
}

// Pays for the friends not yet paid for today, within the rule's limits, as one grant. With a big
// win given, the share must also match a recent win that no earlier share used.
InviteRewardOutcome PlayerStore::PayInviteReward(int64_t uid, const InviteRewardRule& rule,
                                                 const std::vector<std::string>& friends,
                                                 std::optional<int64_t> bigWin) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return {InviteRewardStatus::UnknownPlayer};
    const int64_t today = Today();
    std::string ref = std::to_string(today);
    if (bigWin) {
        // The amount may match either the whole win or the line win. Of several equal wins the
        // newest is taken, so each share uses up one row.
        auto s = statements_.Use(
            "SELECT id FROM big_wins WHERE uid = ?1 AND shared = 0 AND at >= ?2 AND (win = ?3 OR line_win = "
            "?3) "
            "ORDER BY id DESC LIMIT 1");
        s->Bind(1, uid).Bind(2, clock_() - Rules::kBigWinShareSeconds).Bind(3, *bigWin);
        if (!s->Step()) return {InviteRewardStatus::NoBigWin};
        const int64_t id = s->Int(0);
        // Ends the read before the same table is updated.
        s->Reset();
        auto u = statements_.Use("UPDATE big_wins SET shared = 1 WHERE id = ?1");
        u->Bind(1, id);
        if (!u->Run()) return {InviteRewardStatus::StorageError};
        // The win's id names the event in place of the day, so two shares on one day have
        // different refs.
        ref = "bigwin:" + std::to_string(id);
    }
    {
        // Only today's friends count: earlier days' are forgotten.
        auto old = statements_.Use("DELETE FROM invited_friends WHERE uid = ?1 AND kind = ?2 AND day < ?3");
        old->Bind(1, uid).Bind(2, rule.kind).Bind(3, today);
        if (!old->Run()) return {InviteRewardStatus::StorageError};
    }
    int64_t used = 0;
    {
        auto n =
            statements_.Use("SELECT COUNT(*) FROM invited_friends WHERE uid = ?1 AND kind = ?2 AND day = ?3");
        n->Bind(1, uid).Bind(2, rule.kind).Bind(3, today);
        if (!n->Step()) return {InviteRewardStatus::StorageError};
        used = n->Int(0);
    }
    // With 10 a day, 8 used and at most 5 a call, min(5, 10 - 8) allows 2. The inner max gives 0
    // if the daily limit is now below what was used.
    const int64_t allowed = std::min<int64_t>(rule.most, std::max<int64_t>(0, rule.perDay - used));
    int rewarded = 0;
    auto add = statements_.Use(
        "INSERT OR IGNORE INTO invited_friends(uid, kind, day, friend) VALUES(?1, ?2, ?3, ?4)");
    std::set<std::string> seen;
    for (const std::string& id : friends) {
        if (rewarded >= allowed) break;
        // An id repeated within this call is skipped here; one from an earlier call today is
        // caught by the ignored insert below.
        if (!seen.insert(id).second) continue;
        add->Reset();
        add->Bind(1, uid).Bind(2, rule.kind).Bind(3, today).Bind(4, id);
        if (!add->Run()) return {InviteRewardStatus::StorageError};
        // Such a friend takes no place, so a later one in the list can still be paid for.
        if (db_.Changes() == 0) continue;               // paid for earlier today
        // On day 20000 a first new friend abc gives the ref 20000:abc. A later call that day
        // starts with another new friend, so its grant is not taken for a repeat.
        if (rewarded == 0 && !bigWin) ref += ":" + id;  // a friend is paid for once a day: a ref of its own
        ++rewarded;
    }
    const int left = static_cast<int>(std::max<int64_t>(0, rule.perDay - used - rewarded));
    const int64_t paid = rule.perFriend * rewarded;
    // A share that pays nothing still uses its big win up.
    if (!GrantLocked(uid, rule.kind, ref, paid) || !tx.Commit()) return {InviteRewardStatus::StorageError};
    // Also the answer when the list was empty or everyone in it was already paid for today, so
    // left may still be above zero.
    if (rewarded == 0) return {InviteRewardStatus::QuotaUsed, 0, 0, left};
    return {InviteRewardStatus::Paid, paid, rewarded, left};
}

// Pays for posting a recent big win, once for each win.
InviteRewardOutcome PlayerStore::PayFeedReward(int64_t uid, int64_t bigWin, int64_t chips) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return {InviteRewardStatus::UnknownPlayer};
    // Posted wins are kept in feed_posts, apart from the shared mark PayInviteReward sets. One win
    // can therefore serve both an invitation share and a post.
    auto s = statements_.Use(
        "SELECT id FROM big_wins WHERE uid = ?1 AND at >= ?2 AND (win = ?3 OR line_win = ?3) AND id NOT IN "
        "(SELECT big_win FROM feed_posts) ORDER BY id DESC LIMIT 1");
    s->Bind(1, uid).Bind(2, clock_() - Rules::kBigWinShareSeconds).Bind(3, bigWin);
    if (!s->Step()) return {InviteRewardStatus::NoBigWin};
    const int64_t id = s->Int(0);
    s->Reset();
    auto i = statements_.Use("INSERT INTO feed_posts(big_win, uid) VALUES(?1, ?2)");
    i->Bind(1, id).Bind(2, uid);
    // The post's row and its grant are committed together, so a failed grant does not use the win
    // up.
    if (!i->Run() || !GrantLocked(uid, "feed_post", "bigwin:" + std::to_string(id), chips) || !tx.Commit())
        return {InviteRewardStatus::StorageError};
    return {InviteRewardStatus::Paid, chips, 0, 0};
}

}  // namespace Devserver
