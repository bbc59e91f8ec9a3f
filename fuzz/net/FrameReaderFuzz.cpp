// Random byte streams, split at random points, through the frame reader, the envelope decode,
// the dispatch table with every handler of the session, and the spin reply conversion.
// Input: one byte that seeds the split points, then the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/FrameCodec.h"
#include "net/ProtoHandler.h"
#include "net/SlotProtoHandler.h"
#include "net/SpinResultFromAck.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "platform/engine/Log.h"

namespace {

bool SetUp() {
    Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {});
    Zeph::Net::StarmoorCasinoSDK::EnsureHandlers();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    if (size == 0) return 0;
    std::uint32_t split = data[0] * 2654435761u + 1;
    const std::uint8_t* stream = data + 1;
    const std::size_t length = size - 1;

    Zeph::Net::SocketPacket packet;
    Zeph::Protocol::Message message;
    std::size_t at = 0;
    while (at < length) {
        const auto span = packet.NextRead();
        if (span.empty()) __builtin_trap();  // the reader must always ask for something
        split = split * 1103515245u + 12345u;
        const std::size_t chunk = 1 + (split >> 16) % span.size();
        const std::size_t n = std::min(chunk, length - at);
        std::memcpy(span.data(), stream + at, n);
        at += n;
        const auto step = packet.Consume(n);
        if (step == Zeph::Net::SocketPacket::Step::Oversize) break;  // the connection closes here
        if (step != Zeph::Net::SocketPacket::Step::Frame) continue;
        const auto body = packet.Body();
        const bool ok = Zeph::Net::DecodeRecord(body.data(), body.size(), message);
        Zeph::Net::ProtoHandler::Dispatch(packet.MsgId, ok ? &message : nullptr);
        packet.FinishFrame();
        // No spin waits here, so the handler drops spin replies: convert them directly.
        if (packet.MsgId == Zeph::Protocol::slot::MSGID_SPIN_ACK && ok && message.has_body()) {
            Zeph::Protocol::slot::SlotSpinAck ack;
            const auto& bytes = message.body();
            if (Zeph::Net::DecodeRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                        ack))
                Zeph::Net::SpinResultFromAck(ack, {.lines = 25, .perLine = 100});
        }
    }
    return 0;
}
