#include "net/ProtoHandler.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "net/protocol/protocol.pb.h"

namespace Zeph::Net {
namespace {

// Written at set-up only; the lock keeps a late registration (tests, tools) from racing a read.
struct Table {
    std::shared_mutex mutex;
    std::unordered_map<std::uint32_t, std::shared_ptr<const ProtoHandler::Handler>> handlers;
    std::vector<std::shared_ptr<const ProtoHandler::ErrorNotify>> errorNotify;
};

Table& table() {
    static Table t;
    return t;
}

std::shared_ptr<const ProtoHandler::Handler> Find(std::uint32_t msgId) {
    auto& t = table();
    std::shared_lock lock(t.mutex);
    const auto it = t.handlers.find(msgId);
    return it == t.handlers.end() ? nullptr : it->second;
}

}  // namespace

bool ProtoHandler::RegisterHandler(std::uint32_t msgId, Handler handler) {
    auto& t = table();
    std::unique_lock lock(t.mutex);
    return t.handlers.emplace(msgId, std::make_shared<const Handler>(std::move(handler))).second;
}

bool ProtoHandler::UnRegisterHandler(std::uint32_t msgId) {
    auto& t = table();
    std::unique_lock lock(t.mutex);
    return t.handlers.erase(msgId) > 0;
}

bool ProtoHandler::HasHandler(std::uint32_t msgId) {
    return Find(msgId) != nullptr;
}

void ProtoHandler::AddErrorNotify(ErrorNotify listener) {
    auto& t = table();
    std::unique_lock lock(t.mutex);
    t.errorNotify.push_back(std::make_shared<const ErrorNotify>(std::move(listener)));
}

void ProtoHandler::Dispatch(std::uint32_t msgId, const Protocol::Message* message) {
    const auto handler = Find(msgId);
    if (!handler) return;
    // A frame whose envelope did not decode, or one without a body, reaches no handler.
    if (message == nullptr || !message->has_body()) return;
    try {
        (*handler)(msgId, message->body());
    } catch (...) {
        // A failing handler is cut short; later frames are dispatched as usual.
    }
}

void ProtoHandler::OnData(SocketClient& /*sender*/, const DataEventArgs& args) {
    Dispatch(args.MsgId(), args.Data);
}

void ProtoHandler::OnNotify(SocketClient& /*sender*/, const NotifyEventArgs& args) {
    std::vector<std::shared_ptr<const ErrorNotify>> listeners;
    {
        auto& t = table();
        std::shared_lock lock(t.mutex);
        listeners = t.errorNotify;
    }
    for (const auto& listener : listeners) {
        try {
            (*listener)(args.Notify, args.Message);
        } catch (...) {
        }
    }
}

}  // namespace Zeph::Net
