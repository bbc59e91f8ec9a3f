// The frame format byte for byte, and the reader's state machine over arbitrary splits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/FrameCodec.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"

namespace {

using Zeph::Net::EncodeFrame;
using Zeph::Net::SocketPacket;
using Step = SocketPacket::Step;

// Checks the encoder against literal bytes and the reader against hand-built streams, so a mistake
// shared by both cannot hide. A frame is a big-endian body length, a big-endian message id and the
// body; the length leaves out the 8 header bytes. Reading is a loop: NextRead offers the space
// still wanted, the caller fills some of it, and Consume reports how far the frame has come. After
// a completed frame the caller takes the body and calls FinishFrame before reading on.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<std::uint8_t> out;
    for (int b : list)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// Header(10000, 1) gives 00 00 27 10 00 00 00 01. The length is unsigned, so values from
// 0x80000000 up can be written too.
std::vector<std::uint8_t> Header(std::uint32_t len, std::uint32_t id) {
    return Bytes({int(len >> 24), int((len >> 16) & 255), int((len >> 8) & 255), int(len & 255),
                  int(id >> 24), int((id >> 16) & 255), int((id >> 8) & 255), int(id & 255)});
}

// Feeds `stream` to the reader in chunks of at most `chunk` bytes, never more than it asks for,
// and collects the frames it completes as (id, body).
struct Feed {
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> frames;
    // Sizes as offered by NextRead, noted before the chunk limit trims them.
    std::vector<std::size_t> asked;
    bool oversize = false;
};
Feed FeedStream(SocketPacket& packet, const std::vector<std::uint8_t>& stream, std::size_t chunk) {
    Feed feed;
    std::size_t at = 0;
    while (at < stream.size() && !feed.oversize) {
        const auto span = packet.NextRead();
        feed.asked.push_back(span.size());
        // The chunk plays a short receive, the span size keeps the copy inside the reader's
        // buffer, and the remainder ends the stream. With chunk 5 a header arrives as 5 bytes and
        // then 3.
        const std::size_t n = std::min({chunk, span.size(), stream.size() - at});
        std::memcpy(span.data(), stream.data() + at, n);
        at += n;
        switch (packet.Consume(n)) {
            case Step::Frame: {
                const auto body = packet.Body();
                // The body is copied out before FinishFrame because the same buffer serves the
                // next frame.
                feed.frames.emplace_back(packet.MsgId, std::vector<std::uint8_t>(body.begin(), body.end()));
                packet.FinishFrame();
                break;
            }
            case Step::Oversize:
                feed.oversize = true;
                break;
            // Partial and Header need no action: the next NextRead asks for what is still missing.
            default:
                break;
        }
    }
    return feed;
}

TEST(FrameCodec, WorkedExamplesByteForByte) {
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(EncodeFrame(10, 1, nullptr, out));
    // The body 0a 06 08 01 10 01 18 00 holds only the head: version 1, sequence 1, timestamp 0.
    // That is 8 bytes, the declared length. The id 10 appears in the frame header alone.
    EXPECT_EQ(out, Bytes({0, 0, 0, 8, 0, 0, 0, 0x0a, 0x0a, 0x06, 0x08, 0x01, 0x10, 0x01, 0x18, 0x00}));
    ASSERT_TRUE(EncodeFrame(10, 300, nullptr, out));
    // Sequence 300 is 2 * 128 + 44, so its varint is ac 02. The extra byte lifts the head to 7 and
    // the frame length to 9. The buffer still holds the first frame before this call, so equality
    // also shows that it is replaced, not appended to.
    EXPECT_EQ(out, Bytes({0, 0, 0, 9, 0, 0, 0, 0x0a, 0x0a, 0x07, 0x08, 0x01, 0x10, 0xac, 0x02, 0x18, 0x00}));
    // A record with no fields still carries a present, empty body.
    const Zeph::Protocol::connect::GetDailyWinReq empty;
    ASSERT_TRUE(EncodeFrame(19, 5, &empty, out));
    EXPECT_EQ(out, Bytes({0, 0, 0, 0x0a, 0, 0, 0, 0x13, 0x0a, 0x06, 0x08, 0x01, 0x10, 0x05, 0x18, 0x00, 0x12,
                          0x00}));
}

TEST(FrameCodec, RecordMissingARequiredFieldIsNotEncoded) {
    Zeph::Protocol::connect::VerifyReq incomplete;
    incomplete.set_userid("1234");  // no session key
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(EncodeFrame(11, 1, &incomplete, out));
}

TEST(FrameReader, DeliversEachFrameOnceWhateverTheSplit) {
    // Two frames back to back, then a bodiless header, then a third frame.
    std::vector<std::uint8_t> stream = Header(3, 108);
    for (int b : {1, 2, 3})
        stream.push_back(std::uint8_t(b));
    auto second = Header(2, 163);
    stream.insert(stream.end(), second.begin(), second.end());
    stream.push_back(9);
    stream.push_back(8);
    auto empty = Header(0, 10);
    stream.insert(stream.end(), empty.begin(), empty.end());
    auto third = Header(1, 12);
    stream.insert(stream.end(), third.begin(), third.end());
    stream.push_back(7);

    // Chunk 1 stops at every byte, 3 and 5 cut across the 8-byte header, and 4096 leaves the
    // reader's own requests as the only limit.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{4096}}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        SocketPacket packet;
        const auto feed = FeedStream(packet, stream, chunk);
        // Four headers give three frames: the one with id 10 and length 0 completes nothing, so
        // FinishFrame is not called for it and the reader must return to the header state by
        // itself.
        ASSERT_EQ(feed.frames.size(), 3u);
        EXPECT_EQ(feed.frames[0].first, 108u);
        EXPECT_EQ(feed.frames[0].second, Bytes({1, 2, 3}));
        EXPECT_EQ(feed.frames[1].first, 163u);
        EXPECT_EQ(feed.frames[2].first, 12u);
        // No read asks past the current header or body, so a burst is split at frame borders.
        for (auto asked : feed.asked)
            EXPECT_LE(asked, 8u);
        EXPECT_EQ(packet.DataLen, 0u);
        EXPECT_EQ(packet.MsgId, 0u);
    }
}

TEST(FrameReader, HeaderInThreeThenFiveBytes) {
    SocketPacket packet;
    const auto header = Header(1, 102);
    auto span = packet.NextRead();
    ASSERT_EQ(span.size(), 8u);
    std::memcpy(span.data(), header.data(), 3);
    EXPECT_EQ(packet.Consume(3), Step::Partial);
    // The span is fetched again because it now starts behind the 3 bytes already stored; writing
    // to the old one would overwrite them.
    span = packet.NextRead();
    ASSERT_EQ(span.size(), 5u);
    std::memcpy(span.data(), header.data() + 3, 5);
    EXPECT_EQ(packet.Consume(5), Step::Header);
    EXPECT_EQ(packet.DataLen, 1u);
    EXPECT_EQ(packet.MsgId, 102u);
}

TEST(FrameReader, BufferGrowsForALongerBodyAndIsKept) {
    SocketPacket packet;
    ASSERT_EQ(packet.Buffer.size(), 8192u);
    std::vector<std::uint8_t> stream = Header(10000, 1);
    stream.resize(stream.size() + 10000, 0x55);
    auto second = Header(9000, 2);
    stream.insert(stream.end(), second.begin(), second.end());
    stream.resize(stream.size() + 9000, 0x66);
    // 65536 is the longest body accepted; one byte more is refused in the next test.
    auto big = Header(65536, 3);
    stream.insert(stream.end(), big.begin(), big.end());
    stream.resize(stream.size() + 65536, 0x77);

    std::vector<std::size_t> sizes;
    std::size_t at = 0;
    while (at < stream.size()) {
        const auto span = packet.NextRead();
        const std::size_t n = std::min(span.size(), stream.size() - at);
        std::memcpy(span.data(), stream.data() + at, n);
        at += n;
        if (packet.Consume(n) == Step::Frame) {
            // The size is read before FinishFrame, which resets the length.
            sizes.push_back(packet.Body().size());
            // The 10000-byte buffer serves the 9000-byte body too: reused, not shrunk.
            if (sizes.size() <= 2) {
                EXPECT_EQ(packet.Buffer.size(), 10000u);
            }
            packet.FinishFrame();
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10000, 9000, 65536}));
    EXPECT_EQ(packet.Buffer.size(), 65536u);
}

TEST(FrameReader, LengthAboveTheLimitIsRefusedWithoutAllocating) {
    // The first value is one above the limit. The last two would be negative as signed 32-bit
    // numbers and would slip under a signed comparison with 65536.
    for (std::uint32_t declared : {65537u, 0x7fffffffu, 0x80000000u, 0xffffffffu}) {
        SCOPED_TRACE(declared);
        SocketPacket packet;
        // Only the 8 header bytes are supplied, so the refusal must come from the declared length
        // alone.
        const auto feed = FeedStream(packet, Header(declared, 108), 8);
        EXPECT_TRUE(feed.oversize);
        EXPECT_EQ(packet.DeclaredLength(), declared);
        // The buffer keeps its starting size, so the declared length was checked before any
        // growth.
        EXPECT_EQ(packet.Buffer.size(), 8192u);
    }
}

}  // namespace
