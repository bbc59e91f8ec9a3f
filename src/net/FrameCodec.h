#pragma once
// The socket frame: a 4-byte big-endian body length, a 4-byte big-endian message id, then the
// Protocol Buffers encoding of one `Message` envelope. The reader side is a pure state machine
// over one receive buffer, so it can be driven by the socket, a fuzzer or a benchmark alike.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace Zeph::Net {

inline constexpr std::int32_t kMsgHeadLen = 8;
inline constexpr std::uint32_t kMaxFrameBody = 65536;
inline constexpr std::size_t kInitialReceiveBuffer = 8192;
inline constexpr std::int32_t kHeadVersion = 1;

// Decodes one record; false when the bytes do not decode or a required field is missing. The
// library's own parse logs a line for every such body, which a bad peer could turn into a flood.
bool DecodeRecord(const std::uint8_t* data, std::size_t size, google::protobuf::MessageLite& record);

// Builds one whole frame into `out` (cleared first): the envelope with head {1, sequence, 0} and,
// when `body` is given, its encoding as `body`. False when a record cannot be encoded.
bool EncodeFrame(std::uint32_t msgId, std::int32_t sequence, const google::protobuf::MessageLite* body,
                 std::vector<std::uint8_t>& out);

// The receive state of one connection.
struct SocketPacket {
    std::int32_t clientNumber = 0;
    std::string Name = "sock_0";
    std::vector<std::uint8_t> Buffer = std::vector<std::uint8_t>(kInitialReceiveBuffer);
    std::uint32_t DataLen = 0;   // 0 while a header is read, else the body length
    std::uint32_t Received = 0;  // bytes so far of the current header or body
    std::uint32_t MsgId = 0;     // id of the frame being read; 0 between frames

    // Where the next read goes: never more than the rest of the current header or body, so two
    // frames that arrive together are read as two. Grows the buffer for a longer body.
    std::span<std::uint8_t> NextRead();

    enum class Step {
        Partial,   // the header or body is still incomplete
        Header,    // a header completed; its body (if any) comes next
        Frame,     // a body completed: MsgId and Body() describe it until the next Consume
        Empty,     // a header declared length 0: no frame, the next bytes are a header
        Oversize,  // a header declared more than kMaxFrameBody bytes; the stream is unusable
    };
    // Accounts for n bytes that were read into NextRead().
    Step Consume(std::size_t n);
    std::span<const std::uint8_t> Body() const { return {Buffer.data(), frameLen_}; }
    // Clears the frame state after a delivered frame, ready for the next header.
    void FinishFrame();
    std::uint32_t DeclaredLength() const { return declared_; }

  private:
    std::uint32_t frameLen_ = 0;
    std::uint32_t declared_ = 0;
};

}  // namespace Zeph::Net
