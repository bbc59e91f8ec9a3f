#pragma once
// One connected client as the game logic sees it: frames can be sent to it from any thread.
#include <cstdint>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace Devserver {

class Peer {
  public:
    virtual ~Peer() = default;
    // Queues one frame (body may be null for a bodiless message); thread-safe, never blocks.
    virtual void Send(uint32_t msgId, const google::protobuf::MessageLite* body) = 0;
    // Queues a table notice from its serialized body; thread-safe, never blocks. A notice may be held
    // a few milliseconds to leave in one write with the connection's next frame, so that a busy
    // table's notices do not cost a write and a wake-up each; frames still leave in queued order.
    // The body is shared by every receiver of the notice, never copied per connection.
    virtual void SendNotice(uint32_t msgId, std::shared_ptr<const std::string> serializedBody) = 0;
    // Ends the connection after the frames already queued.
    virtual void Close() = 0;
};

}  // namespace Devserver
