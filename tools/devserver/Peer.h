#pragma once
// One connected client as the game logic sees it: frames can be sent to it from any thread.
#include <cstdint>

namespace google::protobuf {
class MessageLite;
}

namespace Devserver {

class Peer {
  public:
    virtual ~Peer() = default;
    // Queues one frame (body may be null for a bodiless message); thread-safe, never blocks.
    virtual void Send(uint32_t msgId, const google::protobuf::MessageLite* body) = 0;
    // Ends the connection after the frames already queued.
    virtual void Close() = 0;
};

}  // namespace Devserver
