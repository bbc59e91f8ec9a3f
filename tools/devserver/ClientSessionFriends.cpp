// In-game friends over the socket: search, invitation, acceptance, refusal, the list and
// removal. The acting player is always the connection's verified one; the message names only the
// other player. Notices to the other player carry the name this server keeps, never the one the
// message claims.
#include <charconv>

#include "devserver/ClientSession.h"
#include "net/protocol/friend.pb.h"
#include "net/protocol/protocol.pb.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

namespace pf = Zeph::Protocol::friend_;
using Zeph::Protocol::ErrorCode;

// The whole text must be one positive decimal number: from_chars skips no spaces, takes no plus
// sign and reports a value beyond int64_t as an error. "42" gives 42 and "007" gives 7, while
// "42a" stops before the end and "-5" parses but fails the sign check.
std::optional<int64_t> UidOf(const std::string& text) {
    int64_t uid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || uid <= 0)
        return std::nullopt;
    return uid;
}

// The switch has no default, so each status is mapped by name; a value outside the enumerators
// falls through to ERR_SERVER.
int32_t ResultOf(FriendStatus status) {
    switch (status) {
        case FriendStatus::Done:
            return ErrorCode::SUCCESS;
        case FriendStatus::UnknownPlayer:
            return ErrorCode::ERR_INVALID_USER;
        case FriendStatus::Self:
            return pf::FRIEND_ERR_SELF;
        case FriendStatus::AlreadyFriends:
            return pf::FRIEND_ERR_ALREADY_FRIENDS;
        case FriendStatus::AlreadyInvited:
            return pf::FRIEND_ERR_ALREADY_INVITED;
        case FriendStatus::NotInvited:
            return pf::FRIEND_ERR_NOT_INVITED;
        case FriendStatus::NotFriends:
            return pf::FRIEND_ERR_NOT_FRIENDS;
        case FriendStatus::Full:
            return pf::FRIEND_ERR_FULL;
        case FriendStatus::StorageError:
            return ErrorCode::ERR_STORAGE;
    }
    return ErrorCode::ERR_SERVER;
}

// Works for a record type that has a `result` field, and fills nothing else.
template <class Ack>
void Reply(Peer& peer, uint32_t msgId, int32_t result) {
    Ack ack;
    ack.set_result(result);
    peer.Send(msgId, &ack);
}

// The other player's id of a request with a `dstuserid`; none when the body does not decode.
template <class Req>
std::optional<std::string> Target(const std::string& body) {
    // A body that decodes without the field yields an empty text, not nullopt. The caller then
    // answers ERR_INVALID_USER through UidOf, and keeps ERR_PROTOCOL for bytes that do not parse.
    Req req;
    if (!req.ParseFromString(body)) return std::nullopt;
    return req.dstuserid();
}

}  // namespace

// Everything but the online flag comes from the record passed in; that flag is asked of the world
// at the moment of the call, so it can differ between two replies built from the same record.
void ClientSession::FillPlayerInfo(const Player& p, pf::PlayerInfo& out) {
    out.set_userid(p.uidText());
    out.set_nickname(p.nick);
    out.set_avatartype(0);
    out.set_avatarid(std::to_string(p.picId));
    out.set_chips(p.chips);
    out.set_exp(p.exp);
    out.set_vippoints(p.vipPoints);
    out.set_online(world_.IsOnline(p.uid) ? 1 : 0);
}

// Needs player_ to be set, since it is dereferenced at once. Search and list build their own
// replies and return early; the four actions that change a friendship share the path below the
// switch.
void ClientSession::Friend(uint32_t msgId, const std::string& body) {
    PlayerStore& store = world_.store();
    const int64_t me = player_->uid;
    if (msgId == pf::MSGID_FRIEND_SEARCH_REQ) {
        pf::FriendSearchAck ack;
        const auto target = Target<pf::FriendSearchReq>(body);
        const auto uid = target ? UidOf(*target) : std::nullopt;
        const auto found = uid ? store.Find(*uid) : std::nullopt;
        // Undecodable bytes are a protocol error; an id that is malformed and one that no player
        // has both give ERR_INVALID_USER.
        ack.set_result(!target ? ErrorCode::ERR_PROTOCOL
                       : found ? ErrorCode::SUCCESS
                               : ErrorCode::ERR_INVALID_USER);
        if (found) FillPlayerInfo(*found, *ack.mutable_user());
        peer_.Send(pf::MSGID_FRIEND_SEARCH_ACK, &ack);
        return;
    }
    if (msgId == pf::MSGID_FRIEND_LIST_REQ) {
        // The list asked for is always the connection's own player's, whatever id the body names.
        pf::FriendListAck ack;
        pf::FriendSearchReq req;
        // The body must still decode, or the store is not asked at all. The optional is tested
        // rather than its size, so a player without friends gets SUCCESS and an empty list.
        const auto friends = req.ParseFromString(body) ? store.Friends(me) : std::nullopt;
        ack.set_result(friends ? ErrorCode::SUCCESS : ErrorCode::ERR_PROTOCOL);
        if (friends)
            for (const Player& p : *friends)
                FillPlayerInfo(p, *ack.add_users());
        peer_.Send(pf::MSGID_FRIEND_LIST_ACK, &ack);
        return;
    }
    std::optional<std::string> target;
    uint32_t ackId = 0;
    int32_t notice = 0;
    // The four store calls share one signature, acting player first and other player second, so
    // the switch only picks the call, its ack id and the notice. A new action needs all of these
    // set, because act is called without a null check.
    FriendStatus (PlayerStore::*act)(int64_t, int64_t) = nullptr;
    switch (msgId) {
        case pf::MSGID_FRIEND_INVITE_REQ:
            target = Target<pf::FriendInviteReq>(body);
            ackId = pf::MSGID_FRIEND_INVITE_ACK;
            notice = pf::FRIEND_MSG_INVITED;
            act = &PlayerStore::InviteFriend;
            break;
        case pf::MSGID_FRIEND_ACCEPT_REQ:
            target = Target<pf::FriendAcceptReq>(body);
            ackId = pf::MSGID_FRIEND_ACCEPT_ACK;
            notice = pf::FRIEND_MSG_ACCEPTED;
            act = &PlayerStore::AcceptFriend;
            break;
        case pf::MSGID_FRIEND_REFUSE_REQ:
            target = Target<pf::FriendRefuseReq>(body);
            ackId = pf::MSGID_FRIEND_REFUSE_ACK;
            notice = pf::FRIEND_MSG_REFUSED;
            act = &PlayerStore::RefuseFriend;
            break;
        case pf::MSGID_FRIEND_REMOVE_REQ:
            target = Target<pf::FriendRemoveReq>(body);
            ackId = pf::MSGID_FRIEND_REMOVE_ACK;
            notice = pf::FRIEND_MSG_REMOVED;
            act = &PlayerStore::RemoveFriend;
            break;
        // An id outside the friend requests handled here gets no reply.
        default:
            return;
    }
    // Every one of these acknowledgements is {result}: one record type serves them all.
    if (!target) return Reply<pf::FriendInviteAck>(peer_, ackId, ErrorCode::ERR_PROTOCOL);
    const auto other = UidOf(*target);
    // A text that is no valid id never reaches the store and is answered like an unknown player.
    // It also keeps *other valid further down, since only Done passes the check there.
    const FriendStatus status = other ? (store.*act)(me, *other) : FriendStatus::UnknownPlayer;
    // The acting player is answered whatever the status, but only Done goes on to the notice: a
    // repeated invitation, for example, tells the other player nothing.
    Reply<pf::FriendInviteAck>(peer_, ackId, ResultOf(status));
    if (status != FriendStatus::Done) return;
    Engine::Log::Info("socket: uid " + player_->uidText() + " friend message " + std::to_string(msgId) +
                      " to uid " + std::to_string(*other));
    pf::FriendMessageNtf ntf;
    ntf.mutable_info()->set_userid(player_->uidText());
    // The name is read afresh because player_ holds the record this connection keeps; that copy
    // serves only when the store returns no record.
    const auto stored = store.Find(me);
    ntf.mutable_info()->set_nickname(stored ? stored->nick : player_->nick);
    ntf.mutable_info()->set_msgtype(notice);
    world_.SendToPlayer(*other, pf::MSGID_FRIEND_MSG_NTF, ntf);
}

}  // namespace Devserver
