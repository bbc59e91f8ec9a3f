#pragma once
// Socket frames: a 4-byte big-endian length of the serialized Message, a 4-byte big-endian message
// id, then the Message. The reader is incremental and never trusts a declared length above the limit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace Devserver {

inline constexpr size_t kFrameHeaderBytes = 8;
inline constexpr uint32_t kMaxFrameBody = 65536;

struct RawFrame {
    uint32_t msgId = 0;
    std::string payload;  // the serialized Message
};

class FrameReader {
  public:
    enum class Status { Ok, Oversize };

    // Appends every frame completed by these bytes to out. Oversize: a header declared more than
    // kMaxFrameBody bytes; the stream cannot be trusted after that and the caller should close it.
    Status Feed(const char* data, size_t size, std::vector<RawFrame>& out);
    // Bytes of an unfinished header or body are held (a close now truncates a frame).
    bool MidFrame() const { return !header_.empty() || inBody_; }

  private:
    std::string header_;
    bool inBody_ = false;
    uint32_t bodyLength_ = 0;
    RawFrame current_;
};

// The body of a received Message (nullopt when the payload is not a Message).
struct DecodedMessage {
    bool hasBody = false;
    std::string body;
};
std::optional<DecodedMessage> DecodeMessage(const std::string& payload);

// One frame with head {version 1, sequence, timestamp 0}; body may be null (no body).
std::string EncodeFrame(uint32_t msgId, const google::protobuf::MessageLite* body, int32_t sequence);
// The same frame from a body serialized already, so a notice to many is serialized once.
std::string EncodeFrameOfBody(uint32_t msgId, const std::string& serializedBody, int32_t sequence);
// The bytes of such a frame that come before its body: a notice to many keeps one body, and each
// connection writes its own head (its sequence) in front of it. Needs no allocation.
struct FrameHead {
    std::array<char, 40> bytes{};  // the widest head: a 10-byte sequence and body length
    size_t size = 0;
};
FrameHead EncodeFrameHead(uint32_t msgId, size_t bodySize, int32_t sequence);

}  // namespace Devserver
