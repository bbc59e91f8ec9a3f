/*
 * Cuts an incoming byte stream into frames, parses payloads, and builds outgoing frames.
 * FrameReader keeps a partial header or body from one Feed to the next, so a frame may arrive in
 * pieces of any size; DecodeMessage takes a completed payload. The encoders all go through
 * WriteHead, so for the same id, sequence and body their bytes agree.
 */
#include "devserver/Frame.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>

#include "net/protocol/protocol.pb.h"

namespace Devserver {
namespace {

uint32_t ReadBigEndian(const char* p) {
    // Where char is signed, a byte of 0x80 or more would sign-extend and spoil the higher bits of
    // the result.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{u[0]} << 24) | (uint32_t{u[1]} << 16) | (uint32_t{u[2]} << 8) | uint32_t{u[3]};
}

}  // namespace

FrameReader::Status FrameReader::Feed(const char* data, size_t size, std::vector<RawFrame>& out) {
    size_t pos = 0;
    while (pos < size) {
        if (!inBody_) {
            const size_t take = std::min(kFrameHeaderBytes - header_.size(), size - pos);
            header_.append(data + pos, take);
            pos += take;
            // The part read so far stays in header_ for the next Feed.
            if (header_.size() < kFrameHeaderBytes) break;
            bodyLength_ = ReadBigEndian(header_.data());
            current_.msgId = ReadBigEndian(header_.data() + 4);
            current_.payload.clear();
            header_.clear();
            // Tested before the reserve below, so a declared length cannot force a large
            // allocation. Frames completed earlier in this call stay in out. Exactly kMaxFrameBody
            // bytes still pass.
            if (bodyLength_ > kMaxFrameBody) return Status::Oversize;
            if (bodyLength_ == 0) {
                // A bodiless header carries no message.
                out.push_back(RawFrame{current_.msgId, {}});
                continue;
            }
            inBody_ = true;
            current_.payload.reserve(bodyLength_);
        }
        // A full body is handed over at once, so fewer than bodyLength_ bytes are held here and
        // the subtraction cannot wrap.
        const size_t take = std::min<size_t>(bodyLength_ - current_.payload.size(), size - pos);
        current_.payload.append(data + pos, take);
        pos += take;
        if (current_.payload.size() == bodyLength_) {
            out.push_back(std::move(current_));
            // A moved-from string has unspecified contents; the next frame needs an empty one.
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

// The frame's message (head and body) is written in protobuf's wire format straight behind the
// header, the body serialized in place: one allocation per frame, no message built or copied.
// The bytes are the ones protobuf writes for the same message.
size_t VarintSize(uint64_t v) {
    // Seven bits go into each byte: 127 takes one, 128 and 300 take two, and 0 still takes one.
    size_t n = 1;
    for (; v >= 0x80; v >>= 7)
        ++n;
    return n;
}

// An int32 field's varint: a negative value is sign-extended to 64 bits, as protobuf does.
uint64_t Int32Wire(int32_t v) {
    return static_cast<uint64_t>(static_cast<int64_t>(v));
}

constexpr char kHeadTag = 0x0A;  // field 1, length-delimited
constexpr char kBodyTag = 0x12;  // field 2, length-delimited
constexpr int32_t kHeadVersion = 1;

// Writes the frame's bytes before the body through put(const char*, size_t).
template <class Put>
void WriteHead(uint32_t msgId, int32_t sequence, bool hasBody, size_t bodySize, Put put) {
    // Three fields of a tag byte and a varint each; the timestamp's varint is the single byte 0.
    // With sequence 1 this is 6, with a negative sequence 15.
    const size_t headSize =
        1 + VarintSize(Int32Wire(kHeadVersion)) + 1 + VarintSize(Int32Wire(sequence)) + 1 + 1;
    // The declared length leaves out the 8 header bytes. Sequence 1 and a 300-byte body give 1 + 1
    // + 6 for the head and 1 + 2 + 300 for the body, 311 in all.
    const size_t size =
        1 + VarintSize(headSize) + headSize + (hasBody ? 1 + VarintSize(bodySize) + bodySize : 0);
    // At most 8 + 2 + 15 + 11 = 36 bytes are written.
    char bytes[40];
    size_t n = 0;
    const auto byte = [&](char c) { bytes[n++] = c; };
    const auto bigEndian = [&](uint32_t v) {
        byte(static_cast<char>(v >> 24));
        byte(static_cast<char>(v >> 16));
        byte(static_cast<char>(v >> 8));
        byte(static_cast<char>(v));
    };
    const auto varint = [&](uint64_t v) {
        while (v >= 0x80) {
            byte(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        byte(static_cast<char>(v));
    };
    bigEndian(static_cast<uint32_t>(size));
    bigEndian(msgId);
    byte(kHeadTag);
    varint(headSize);
    byte(0x08);  // version
    varint(Int32Wire(kHeadVersion));
    byte(0x10);  // sequence
    varint(Int32Wire(sequence));
    byte(0x18);  // timestamp
    byte(0);
    if (hasBody) {
        byte(kBodyTag);
        varint(bodySize);
    }
    put(bytes, n);
}

template <class WriteBody>
std::string FrameOf(uint32_t msgId, int32_t sequence, bool hasBody, size_t bodySize, WriteBody writeBody) {
    std::string frame;
    WriteHead(msgId, sequence, hasBody, bodySize, [&](const char* head, size_t n) {
        frame.reserve(n + (hasBody ? bodySize : 0));
        frame.append(head, n);
    });
    // Skipped without a body, which EncodeFrame relies on: its callback dereferences the pointer.
    if (hasBody) writeBody(frame);
    return frame;
}

}  // namespace

std::string EncodeFrame(uint32_t msgId, const google::protobuf::MessageLite* body, int32_t sequence) {
    // ByteSizeLong also caches the nested sizes that SerializeWithCachedSizesToArray uses, so the
    // body must not change between the two calls.
    const size_t bodySize = body ? body->ByteSizeLong() : 0;
    return FrameOf(msgId, sequence, body != nullptr, bodySize, [&](std::string& frame) {
        const size_t at = frame.size();
        frame.resize(at + bodySize);
        body->SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(frame.data() + at));
    });
}

std::string EncodeFrameOfBody(uint32_t msgId, const std::string& serializedBody, int32_t sequence) {
    return FrameOf(msgId, sequence, true, serializedBody.size(),
                   [&](std::string& frame) { frame.append(serializedBody); });
}

FrameHead EncodeFrameHead(uint32_t msgId, size_t bodySize, int32_t sequence) {
    FrameHead head;
    WriteHead(msgId, sequence, true, bodySize, [&](const char* bytes, size_t n) {
        std::copy(bytes, bytes + n, head.bytes.begin());
        head.size = n;
    });
    return head;
}

}  // namespace Devserver
