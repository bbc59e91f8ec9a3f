// Encode and decode of a spin reply with 25 line wins and 3 bonus results, and one whole frame
// through the reader (header, body, envelope decode).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/FrameCodec.h"
#include "net/SpinResultFromAck.h"
#include "net/protocol/protocol.pb.h"
#include "net/support/SpinReplies.h"

namespace {

const Zeph::Protocol::slot::SlotSpinAck& Reply() {
    static const auto reply = TestSupport::MakeSpinReply(25);
    return reply;
}

void BM_EncodeSpinAck(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        out.clear();
        Reply().SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_EncodeSpinAck);

void BM_DecodeSpinAck(benchmark::State& state) {
    const std::string bytes = Reply().SerializeAsString();
    Zeph::Protocol::slot::SlotSpinAck ack;
    for (auto _ : state) {
        const bool ok = ack.ParseFromString(bytes);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSpinAck);

void BM_EncodeSpinAckFrame(benchmark::State& state) {
    std::vector<std::uint8_t> frame;
    std::int32_t sequence = 1;
    for (auto _ : state) {
        Zeph::Net::EncodeFrame(108, sequence++, &Reply(), frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_EncodeSpinAckFrame);

// The frame arrives in one read per header and body, as on a quiet connection.
void BM_FrameThroughReader(benchmark::State& state) {
    std::vector<std::uint8_t> frame;
    Zeph::Net::EncodeFrame(108, 1, &Reply(), frame);
    Zeph::Net::SocketPacket packet;
    Zeph::Protocol::Message message;
    for (auto _ : state) {
        std::size_t at = 0;
        while (at < frame.size()) {
            const auto span = packet.NextRead();
            std::memcpy(span.data(), frame.data() + at, span.size());
            at += span.size();
            if (packet.Consume(span.size()) == Zeph::Net::SocketPacket::Step::Frame) {
                const auto body = packet.Body();
                const bool ok = message.ParseFromArray(body.data(), static_cast<int>(body.size()));
                benchmark::DoNotOptimize(ok);
                packet.FinishFrame();
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_FrameThroughReader);

// The JSON texts make this the costly step of a spin on the client; for comparison.
void BM_SpinResultFromAck(benchmark::State& state) {
    for (auto _ : state) {
        auto result = Zeph::Net::SpinResultFromAck(Reply(), {.lines = 25, .perLine = 100});
        benchmark::DoNotOptimize(result.get());
    }
}
BENCHMARK(BM_SpinResultFromAck);

}  // namespace
