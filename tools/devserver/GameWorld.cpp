/*
 * Tracks the connected players and sends messages to one of them or to all. The list holds weak
 * references, so it never keeps a peer alive, and onlineMutex_ guards every access to it. Both
 * senders copy strong references under the lock and send after releasing it.
 */
#include "devserver/GameWorld.h"

#include <google/protobuf/message_lite.h>
#include <algorithm>
#include <string>

namespace Devserver {

void GameWorld::AddOnline(const std::weak_ptr<Peer>& peer, int64_t uid) {
    std::lock_guard lock(onlineMutex_);
    // Duplicates are not checked: a player with two connections has two entries, and SendToPlayer
    // reaches both.
    online_.push_back({peer, uid});
}

void GameWorld::RemoveOnline(const Peer* peer) {
    std::lock_guard lock(onlineMutex_);
    // Entries of peers already gone are swept out on the way.
    std::erase_if(online_, [peer](const Online& o) {
        const auto p = o.peer.lock();
        return !p || p.get() == peer;
    });
}

bool GameWorld::IsOnline(int64_t uid) {
    std::lock_guard lock(onlineMutex_);
    return std::any_of(online_.begin(), online_.end(),
                       [uid](const Online& o) { return o.uid == uid && !o.peer.expired(); });
}

void GameWorld::SendToPlayer(int64_t uid, uint32_t msgId, const google::protobuf::MessageLite& body) {
    std::vector<std::shared_ptr<Peer>> targets;
    {
        std::lock_guard lock(onlineMutex_);
        for (const auto& o : online_)
            if (o.uid == uid)
                if (auto p = o.peer.lock()) targets.push_back(std::move(p));
    }
    // The shared pointers keep each peer alive through its Send.
    for (const auto& p : targets)
        p->Send(msgId, &body);
}

void GameWorld::Broadcast(uint32_t msgId, const google::protobuf::MessageLite& body) {
    std::vector<std::shared_ptr<Peer>> targets;
    {
        std::lock_guard lock(onlineMutex_);
        for (const auto& o : online_)
            if (auto p = o.peer.lock()) targets.push_back(std::move(p));
    }
    if (targets.empty()) return;
    // Serialized once; all receivers share this one body.
    const auto serialized = std::make_shared<const std::string>(body.SerializeAsString());
    for (const auto& p : targets)
        p->SendNotice(msgId, serialized);
}

}  // namespace Devserver
