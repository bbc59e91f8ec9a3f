#pragma once
// The message dispatcher: one handler per message id, filled once before the first connection
// and only read afterwards. It receives every frame on the transport's receive thread and calls
// the handler of its id with the envelope's body; whatever fails inside is dropped, so reading
// goes on. It also passes the transport's notifications to its error listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/FrameCodec.h"
#include "net/SocketClient.h"

namespace Zeph::Net {

class ProtoHandler {
  public:
    using Handler = std::function<void(std::uint32_t msgId, const std::string& body)>;
    using ErrorNotify = std::function<void(std::int32_t code, const std::string& message)>;

    // False, and nothing changes, when the id already has a handler.
    static bool RegisterHandler(std::uint32_t msgId, Handler handler);
    static bool UnRegisterHandler(std::uint32_t msgId);
    static bool HasHandler(std::uint32_t msgId);
    static void AddErrorNotify(ErrorNotify listener);

    // Transport subscribers.
    static void OnData(SocketClient& sender, const DataEventArgs& args);
    static void OnNotify(SocketClient& sender, const NotifyEventArgs& args);
    // The dispatch step of OnData: calls the handler of `msgId` with the envelope's body.
    static void Dispatch(std::uint32_t msgId, const Protocol::Message* message);

    // Decodes one record from buffer[offset, offset + length); length -1 means to the end.
    // None when the range is bad or the bytes do not decode.
    template <class T>
    static std::shared_ptr<T> ReadMessage(const std::string& buffer, std::int32_t offset = 0,
                                          std::int32_t length = -1) {
        if (offset < 0 || static_cast<std::size_t>(offset) > buffer.size()) return nullptr;
        const std::size_t rest = buffer.size() - static_cast<std::size_t>(offset);
        const std::size_t count = length < 0 ? rest : static_cast<std::size_t>(length);
        if (count > rest) return nullptr;
        auto record = std::make_shared<T>();
        if (!DecodeRecord(reinterpret_cast<const std::uint8_t*>(buffer.data()) + offset, count, *record))
            return nullptr;
        return record;
    }
};

}  // namespace Zeph::Net
