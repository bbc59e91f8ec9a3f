#include "devserver/GameWorld.h"

#include <google/protobuf/message_lite.h>
#include <algorithm>
#include <string>

namespace Devserver {

void GameWorld::AddOnline(const std::weak_ptr<Peer>& peer) {
    std::lock_guard lock(onlineMutex_);
    online_.push_back(peer);
}

void GameWorld::RemoveOnline(const Peer* peer) {
    std::lock_guard lock(onlineMutex_);
    std::erase_if(online_, [peer](const std::weak_ptr<Peer>& w) {
        const auto p = w.lock();
        return !p || p.get() == peer;
    });
}

void GameWorld::Broadcast(uint32_t msgId, const google::protobuf::MessageLite& body) {
    std::vector<std::shared_ptr<Peer>> targets;
    {
        std::lock_guard lock(onlineMutex_);
        for (const auto& w : online_)
            if (auto p = w.lock()) targets.push_back(std::move(p));
    }
    if (targets.empty()) return;
    const std::string serialized = body.SerializeAsString();
    for (const auto& p : targets)
        p->SendNotice(msgId, serialized);
}

}  // namespace Devserver
