// In-game friends: invitations waiting for an answer and the friendships they became.
#include "devserver/PlayerStore.h"

namespace Devserver {

// One direction is enough to look at, because AcceptFriend writes a row for each side and
// RemoveFriend deletes both.
bool PlayerStore::FriendsLocked(int64_t uid, int64_t other) {
    auto s = statements_.Use("SELECT 1 FROM friendships WHERE uid = ?1 AND friend_uid = ?2");
    s->Bind(1, uid).Bind(2, other);
    return s->Step();
}

// The query must take the uid as its only parameter and give one number. No row counts as 0.
int64_t PlayerStore::CountLocked(const char* sql, int64_t uid) {
    auto s = statements_.Use(sql);
    s->Bind(1, uid);
    return s->Step() ? s->Int(0) : 0;
}

// An invitation is filed under the player who receives it, with the sender in from_uid. That is
// why other is bound first in the statements below.
FriendStatus PlayerStore::InviteFriend(int64_t uid, int64_t other) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    SqliteTransaction tx(db_);
    if (!FindLocked(uid) || !FindLocked(other)) return FriendStatus::UnknownPlayer;
    if (uid == other) return FriendStatus::Self;
    if (FriendsLocked(uid, other)) return FriendStatus::AlreadyFriends;
    {
        auto s = statements_.Use("SELECT 1 FROM friend_invites WHERE uid = ?1 AND from_uid = ?2");
        s->Bind(1, other).Bind(2, uid);
        if (s->Step()) return FriendStatus::AlreadyInvited;
    }
    // The receiver's waiting invitations and the sender's friends are limited here. The receiver's
    // own friend count is checked only on acceptance.
    if (CountLocked("SELECT COUNT(*) FROM friend_invites WHERE uid = ?1", other) >= kMaxPendingInvites ||
        CountLocked("SELECT COUNT(*) FROM friendships WHERE uid = ?1", uid) >= kMaxFriends)
        return FriendStatus::Full;
    auto i = statements_.Use("INSERT INTO friend_invites(uid, from_uid, at) VALUES(?1, ?2, ?3)");
    i->Bind(1, other).Bind(2, uid).Bind(3, clock_());
    if (!i->Run() || !tx.Commit()) return FriendStatus::StorageError;
    return FriendStatus::Done;
}

FriendStatus PlayerStore::AcceptFriend(int64_t uid, int64_t other) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    if (!FindLocked(uid) || !FindLocked(other)) return FriendStatus::UnknownPlayer;
    {
        // Deleting the invitation also proves there was one: no changed row means NotInvited.
        auto d = statements_.Use("DELETE FROM friend_invites WHERE uid = ?1 AND from_uid = ?2");
        d->Bind(1, uid).Bind(2, other);
        if (!d->Run()) return FriendStatus::StorageError;
        if (db_.Changes() == 0) return FriendStatus::NotInvited;
    }
    // Both sides need room. This returns before the commit, so the deletion above is not kept and
    // the invitation can still be accepted later.
    if (CountLocked("SELECT COUNT(*) FROM friendships WHERE uid = ?1", uid) >= kMaxFriends ||
        CountLocked("SELECT COUNT(*) FROM friendships WHERE uid = ?1", other) >= kMaxFriends)
        return FriendStatus::Full;
    // An invitation the other way is answered too.
    auto back = statements_.Use("DELETE FROM friend_invites WHERE uid = ?1 AND from_uid = ?2");
    back->Bind(1, other).Bind(2, uid);
    // Unlike the first deletion, this one may match no row.
    if (!back->Run()) return FriendStatus::StorageError;
    // One row for each side lets the counts and the friend list search by uid alone.
    for (const auto& [a, b] : {std::pair{uid, other}, std::pair{other, uid}}) {
        auto i = statements_.Use("INSERT OR IGNORE INTO friendships(uid, friend_uid, at) VALUES(?1, ?2, ?3)");
        i->Bind(1, a).Bind(2, b).Bind(3, clock_());
        if (!i->Run()) return FriendStatus::StorageError;
    }
    return tx.Commit() ? FriendStatus::Done : FriendStatus::StorageError;
}

// Only the invitation from other to uid goes; one sent the other way stays. A single statement
// needs no transaction of its own.
FriendStatus PlayerStore::RefuseFriend(int64_t uid, int64_t other) {
    std::lock_guard lock(mutex_);
    if (!FindLocked(uid) || !FindLocked(other)) return FriendStatus::UnknownPlayer;
    auto d = statements_.Use("DELETE FROM friend_invites WHERE uid = ?1 AND from_uid = ?2");
    d->Bind(1, uid).Bind(2, other);
    if (!d->Run()) return FriendStatus::StorageError;
    return db_.Changes() == 0 ? FriendStatus::NotInvited : FriendStatus::Done;
}

FriendStatus PlayerStore::RemoveFriend(int64_t uid, int64_t other) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    if (!FindLocked(uid) || !FindLocked(other)) return FriendStatus::UnknownPlayer;
    if (!FriendsLocked(uid, other)) return FriendStatus::NotFriends;
    // Either side can end the friendship, and both rows go in one statement.
    auto d = statements_.Use(
        "DELETE FROM friendships WHERE (uid = ?1 AND friend_uid = ?2) OR (uid = ?2 AND friend_uid = ?1)");
    d->Bind(1, uid).Bind(2, other);
    if (!d->Run() || !tx.Commit()) return FriendStatus::StorageError;
    return FriendStatus::Done;
}

// Lists the oldest friendship first, with ties ordered by uid. The ids are collected before the
// players are looked up, and an id without a player is left out. A uid without friendships gets an
// empty list.
std::optional<std::vector<Player>> PlayerStore::Friends(int64_t uid) {
    std::lock_guard lock(mutex_);
    auto s = statements_.Use("SELECT friend_uid FROM friendships WHERE uid = ?1 ORDER BY at, friend_uid");
    s->Bind(1, uid);
    std::vector<int64_t> ids;
    while (s->Step())
        ids.push_back(s->Int(0));
    std::vector<Player> out;
    for (const int64_t id : ids)
        if (auto p = FindLocked(id)) out.push_back(std::move(*p));
    return out;
}

}  // namespace Devserver
