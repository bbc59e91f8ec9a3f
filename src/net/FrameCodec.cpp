/*
 * Turns protobuf records into socket frames and tracks the reading of frames from a byte stream. A
 * reader loops over NextRead(), fills some of that span and reports the byte count to Consume(),
 * which moves from header to body. After Step::Frame it uses MsgId and Body(), then calls
 * FinishFrame() before reading on.
 */
#include "net/FrameCodec.h"

#include <google/protobuf/message_lite.h>

#include <limits>

#include "net/protocol/protocol.pb.h"

namespace Zeph::Net {
namespace {

void PutBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

std::uint32_t GetBigEndian(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

}  // namespace

bool DecodeRecord(const std::uint8_t* data, std::size_t size, google::protobuf::MessageLite& record) {
    // The protobuf call takes an int length, so a larger size must be refused before the cast.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    return record.ParsePartialFromArray(data, static_cast<int>(size)) && record.IsInitialized();
}

bool EncodeFrame(std::uint32_t msgId, std::int32_t sequence, const google::protobuf::MessageLite* body,
                 std::vector<std::uint8_t>& out) {
    Protocol::Message message;
    auto* head = message.mutable_head();
    head->set_version(kHeadVersion);
    head->set_sequence(sequence);
    head->set_timestamp(0);
    // Serializing a record that misses a required field is a fatal check inside the library, not
    // a false return: test first.
    if (body != nullptr && (!body->IsInitialized() || !body->SerializeToString(message.mutable_body())))
        return false;
    const std::size_t size = message.ByteSizeLong();
    out.resize(kMsgHeadLen + size);
    PutBigEndian(out.data(), static_cast<std::uint32_t>(size));
    PutBigEndian(out.data() + 4, msgId);
    // Size and payload go in one buffer so that the frame leaves with one send.
    return message.SerializeToArray(out.data() + kMsgHeadLen, static_cast<int>(size));
}

std::span<std::uint8_t> SocketPacket::NextRead() {
    if (DataLen == 0) return {Buffer.data() + Received, kMsgHeadLen - Received};
    // Replacing the buffer discards its bytes, which is harmless only before the first body byte,
    // when the header is already parsed. A 20000-byte body grows the initial 8192 to 20000; the
    // buffer does not shrink again.
    if (Received == 0 && DataLen > Buffer.size()) Buffer = std::vector<std::uint8_t>(DataLen);
    return {Buffer.data() + Received, DataLen - Received};
}

SocketPacket::Step SocketPacket::Consume(std::size_t n) {
    Received += static_cast<std::uint32_t>(n);
    if (DataLen == 0) {
        if (Received < kMsgHeadLen) return Step::Partial;
        // Most significant byte first: 00 00 01 2C declares 300 bytes.
        declared_ = GetBigEndian(Buffer.data());
        MsgId = GetBigEndian(Buffer.data() + 4);
        // The body is written from the start of the buffer, over the parsed header.
        Received = 0;
        // A body of exactly 65536 bytes is accepted. DataLen stays 0 on refusal, and
        // DeclaredLength() still reports the refused size.
        if (declared_ > kMaxFrameBody) return Step::Oversize;
        if (declared_ == 0) {
            MsgId = 0;
            return Step::Empty;
        }
        DataLen = declared_;
        return Step::Header;
    }
    if (Received < DataLen) return Step::Partial;
    frameLen_ = DataLen;
    return Step::Frame;
}

// Until this runs, DataLen equals Received and NextRead() returns an empty span. Body() is empty
// afterwards, so the frame must be used first.
void SocketPacket::FinishFrame() {
    DataLen = 0;
    Received = 0;
    MsgId = 0;
    frameLen_ = 0;
}

}  // namespace Zeph::Net
