#include "devserver/Frame.h"

#include <google/protobuf/message_lite.h>

#include "net/protocol/protocol.pb.h"

namespace Devserver {
namespace {

uint32_t ReadBigEndian(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{u[0]} << 24) | (uint32_t{u[1]} << 16) | (uint32_t{u[2]} << 8) | uint32_t{u[3]};
}

void WriteBigEndian(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

}  // namespace

FrameReader::Status FrameReader::Feed(const char* data, size_t size, std::vector<RawFrame>& out) {
    size_t pos = 0;
    while (pos < size) {
        if (!inBody_) {
            const size_t take = std::min(kFrameHeaderBytes - header_.size(), size - pos);
            header_.append(data + pos, take);
            pos += take;
            if (header_.size() < kFrameHeaderBytes) break;
            bodyLength_ = ReadBigEndian(header_.data());
            current_.msgId = ReadBigEndian(header_.data() + 4);
            current_.payload.clear();
            header_.clear();
            if (bodyLength_ > kMaxFrameBody) return Status::Oversize;
            if (bodyLength_ == 0) {
                // A bodiless header carries no message.
                out.push_back(RawFrame{current_.msgId, {}});
                continue;
            }
            inBody_ = true;
            current_.payload.reserve(bodyLength_);
        }
        const size_t take = std::min<size_t>(bodyLength_ - current_.payload.size(), size - pos);
        current_.payload.append(data + pos, take);
        pos += take;
        if (current_.payload.size() == bodyLength_) {
            out.push_back(std::move(current_));
            current_ = RawFrame{};
            inBody_ = false;
        }
    }
    return Status::Ok;
}

std::optional<DecodedMessage> DecodeMessage(const std::string& payload) {
    Zeph::Protocol::Message message;
    if (payload.empty() || !message.ParseFromString(payload)) return std::nullopt;
    DecodedMessage decoded;
    decoded.hasBody = message.has_body();
    decoded.body = message.body();
    return decoded;
}

namespace {

// The message is serialized straight behind the header: one allocation per frame.
std::string FrameOf(uint32_t msgId, const Zeph::Protocol::Message& message) {
    const size_t size = message.ByteSizeLong();
    std::string frame;
    frame.reserve(kFrameHeaderBytes + size);
    WriteBigEndian(frame, static_cast<uint32_t>(size));
    WriteBigEndian(frame, msgId);
    message.AppendToString(&frame);
    return frame;
}

Zeph::Protocol::Message MessageWithHead(int32_t sequence) {
    Zeph::Protocol::Message message;
    auto* head = message.mutable_head();
    head->set_version(1);
    head->set_sequence(sequence);
    head->set_timestamp(0);
    return message;
}

}  // namespace

std::string EncodeFrame(uint32_t msgId, const google::protobuf::MessageLite* body, int32_t sequence) {
    Zeph::Protocol::Message message = MessageWithHead(sequence);
    if (body) message.set_body(body->SerializeAsString());
    return FrameOf(msgId, message);
}

std::string EncodeFrameOfBody(uint32_t msgId, const std::string& serializedBody, int32_t sequence) {
    Zeph::Protocol::Message message = MessageWithHead(sequence);
    message.set_body(serializedBody);
    return FrameOf(msgId, message);
}

}  // namespace Devserver
