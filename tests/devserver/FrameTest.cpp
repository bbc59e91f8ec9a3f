/*
 * Checks the wire format of the server's frames in both directions: an eight-byte header, made of
 * a big-endian payload length and message id, followed by a protobuf message. The encoder tests
 * compare its output with hand-written bytes and with what protobuf serializes itself. The reader
 * tests feed frames in pieces, and the decoder has to turn a payload into a message or refuse it.
 */
#include "devserver/Frame.h"

#include <gtest/gtest.h>

#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {
namespace {

// Takes ints so that bytes above 127, such as 0xff, can be listed plainly; the cast keeps the low
// eight bits of each.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

TEST(FrameEncode, BodilessHeartbeatIsTheDocumentedSixteenBytes) {
    // The length field says 8, not 16, because it leaves out the eight header bytes. The payload
    // is a head of six bytes (0x0a 0x06) with version 1, sequence 1 and a timestamp that is
    // written although it is zero.
    EXPECT_EQ(EncodeFrame(10, nullptr, 1),
              Bytes({0, 0, 0, 8, 0, 0, 0, 10, 0x0a, 0x06, 0x08, 0x01, 0x10, 0x01, 0x18, 0x00}));
    const Zeph::Protocol::slot::SlotQuitTableReq empty;
    // A record without fields still carries a present, empty body.
    EXPECT_EQ(EncodeFrame(19, &empty, 5), Bytes({0, 0, 0, 10, 0, 0, 0, 0x13, 0x0a, 0x06, 0x08, 0x01, 0x10,
                                                 0x05, 0x18, 0x00, 0x12, 0x00}));
}

// The frame as protobuf itself would write its message: sequences that need long varints (a
// negative one takes ten bytes) and bodies whose length needs more than one byte.
TEST(FrameEncode, MatchesTheMessageProtobufWrites) {
    Zeph::Protocol::slot::SlotSpinAck big;
    big.set_result(0);
    big.set_playercoins(1000000);
    big.set_paytoken(25);
    big.set_matrix(std::string(300, '7'));
    big.set_longwins("[0]");
    const Zeph::Protocol::slot::SlotQuitTableReq empty;
    // 127 is the last sequence that fits a one-byte varint, 128 the first that takes two.
    const struct {
        int32_t sequence;
        const google::protobuf::MessageLite* body;
    } cases[] = {{1, nullptr}, {127, &empty}, {128, &big}, {1 << 30, &big}, {-1, &big}, {INT32_MIN, nullptr}};
    for (const auto& c : cases) {
        Zeph::Protocol::Message message;
        message.mutable_head()->set_version(1);
        message.mutable_head()->set_sequence(c.sequence);
        message.mutable_head()->set_timestamp(0);
        if (c.body) message.set_body(c.body->SerializeAsString());
        const std::string payload = message.SerializeAsString();
        // Id 267 is 1 * 256 + 11, hence 0x01 0x0b; the first four zeros only hold the place of the
        // length.
        std::string expected = Bytes({0, 0, 0, 0, 0, 0, 0x01, 0x0b}) + payload;
        // Highest byte first: a payload of 300 bytes would give 0, 0, 1, 44.
        for (int i = 0; i < 4; ++i)
            expected[static_cast<size_t>(i)] = static_cast<char>(payload.size() >> (24 - 8 * i));
        EXPECT_EQ(EncodeFrame(267, c.body, c.sequence), expected) << c.sequence;
        if (c.body) {
            const std::string body = c.body->SerializeAsString();
            EXPECT_EQ(EncodeFrameOfBody(267, body, c.sequence), expected) << c.sequence;
            // A shared notice body goes out behind a head of its own.
            const FrameHead head = EncodeFrameHead(267, body.size(), c.sequence);
            EXPECT_EQ(std::string(head.bytes.data(), head.size) + body, expected) << c.sequence;
        }
    }
}

TEST(FrameReader, ReassemblesSplitHeadersAndBodiesAndSeparatesBursts) {
    Zeph::Protocol::slot::SlotSpinReq spin;
    spin.set_betlines(25);
    spin.set_betunit(100);
    const std::string a = EncodeFrame(107, &spin, 1);
    const std::string b = EncodeFrame(10, nullptr, 2);
    const std::string stream = a + b;

    // Every split point of the two-frame stream gives the same two frames.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        // A new reader for each cut keeps out bytes of the previous round. At cut 0 and at the
        // full length one of the two calls gets no bytes and still has to return Ok.
        FrameReader reader;
        std::vector<RawFrame> out;
        ASSERT_EQ(reader.Feed(stream.data(), cut, out), FrameReader::Status::Ok);
        ASSERT_EQ(reader.Feed(stream.data() + cut, stream.size() - cut, out), FrameReader::Status::Ok);
        ASSERT_EQ(out.size(), 2u) << cut;
        EXPECT_EQ(out[0].msgId, 107u);
        EXPECT_EQ(out[1].msgId, 10u);
        EXPECT_FALSE(reader.MidFrame());
        const auto m = DecodeMessage(out[0].payload);
        ASSERT_TRUE(m && m->hasBody);
        Zeph::Protocol::slot::SlotSpinReq back;
        ASSERT_TRUE(back.ParseFromString(m->body));
        EXPECT_EQ(back.betunit(), 100);
    }
}

TEST(FrameReader, AcceptsTheLimitAndRefusesOneByteMore) {
    for (const uint32_t length : {kMaxFrameBody, kMaxFrameBody + 1, 0xffffffffu}) {
        std::string header =
            Bytes({static_cast<int>(length >> 24) & 255, static_cast<int>(length >> 16) & 255,
                   static_cast<int>(length >> 8) & 255, static_cast<int>(length) & 255, 0, 0, 0, 107});
        FrameReader reader;
        std::vector<RawFrame> out;
        // Only the header is fed, so a length over the limit has to be refused before any body
        // byte arrives.
        const auto status = reader.Feed(header.data(), header.size(), out);
        EXPECT_EQ(status == FrameReader::Status::Ok, length <= kMaxFrameBody) << length;
        if (status == FrameReader::Status::Ok) {
            EXPECT_TRUE(reader.MidFrame());  // waiting for the body
            const std::string body(length, 'x');
            reader.Feed(body.data(), body.size(), out);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0].payload.size(), length);
        }
    }
}

TEST(FrameDecode, GarbageAndEmptyPayloadsAreNotMessages) {
    EXPECT_FALSE(DecodeMessage(""));
    // Each 0xff byte has its continuation bit set, so the first varint never ends.
    EXPECT_FALSE(DecodeMessage("\xff\xff\xff"));
    EXPECT_FALSE(DecodeMessage(Bytes({0x12, 0x00})));  // a body without the required head
}

}  // namespace
}  // namespace Devserver
