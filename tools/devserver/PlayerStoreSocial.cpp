// Achievement progress, the inbox and invitation codes: what the player keeps of them, and the
// rewards they pay, each once, through the credit ledger.
#include <algorithm>

#include "devserver/AchievementTable.h"
#include "devserver/PlayerStore.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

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
        r.status = r.star > 0 && s->Int(2) >= r.star ? 1 : 0;
        r.value = s->Int(3);
        out.push_back(r);
    }
    return out;
}

std::optional<std::vector<AchieveClaim>> PlayerStore::StoreAchievements(
    int64_t uid, const std::vector<AchieveRecord>& records) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return std::nullopt;
    std::vector<AchieveClaim> paid;
    for (const AchieveRecord& r : records) {
        const auto entry = FindAchievement(r.achid);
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
        best = std::max(best, r.value);
        const int64_t reached = StarsOf(*entry, best);
        star = std::max(star, std::min<int64_t>(r.star, reached));
        if (r.status == 1 && r.star >= 1) {
            if (r.star > star) {
                Engine::Log::Warning("achievement " + std::to_string(r.achid) + " of uid " +
                                     std::to_string(uid) + ": star " + std::to_string(r.star) +
                                     " claimed, progress reaches " + std::to_string(star));
            } else if (r.star > claimed) {
                const size_t i = static_cast<size_t>(r.star - 1);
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

std::optional<std::vector<InboxMessage>> PlayerStore::Inbox(int64_t uid,
                                                            const std::vector<InboxMessage>& everyone) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    std::vector<InboxMessage> out;
    auto claimedQuery = statements_.Use("SELECT 1 FROM inbox_claims WHERE uid = ?1 AND msg_id = ?2");
    for (const InboxMessage& m : everyone) {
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
    std::string kind = "inbox", ref = id;
    const auto shared =
        std::find_if(everyone.begin(), everyone.end(), [&](const InboxMessage& m) { return m.id == id; });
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
        if (c->Step()) {
            out.status = InboxClaimStatus::AlreadyClaimed;
            return out;
        }
    }
    auto i = statements_.Use("INSERT INTO inbox_claims(uid, msg_id, at) VALUES(?1, ?2, ?3)");
    i->Bind(1, uid).Bind(2, id).Bind(3, clock_());
    if (!i->Run()) return Refused(InboxClaimStatus::StorageError);
    out.paid = out.message.rewardsType == 1 ? std::max<int64_t>(0, out.message.amount) : 0;
    if (!GrantLocked(uid, kind, ref, out.paid) || !tx.Commit())
        return Refused(InboxClaimStatus::StorageError);
    out.status = InboxClaimStatus::Paid;
    return out;
}

InviteStatus PlayerStore::CheckInvite(int64_t uid, int64_t inviter, int64_t chips) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    if (!FindLocked(uid)) return InviteStatus::UnknownPlayer;
    if (inviter == uid || !FindLocked(inviter)) return InviteStatus::Refused;
    {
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

}  // namespace Devserver
