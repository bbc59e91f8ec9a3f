// Arbitrary bytes as the socket stream of a verified player seated at a machine, and as an update
// line: nothing may crash, and the player's balance may change only through played spins.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/ClientSession.h"
#include "devserver/FixedSpinner.h"
#include "devserver/Frame.h"
#include "devserver/GameWorld.h"
#include "devserver/PlayerStore.h"
#include "devserver/UpdateLine.h"
#include "net/protocol/connect.pb.h"
#include "platform/engine/Log.h"

namespace {

using namespace Devserver;

class NullPeer : public Peer {
  public:
    void Send(uint32_t, const google::protobuf::MessageLite*) override {}
    void SendNotice(uint32_t, std::shared_ptr<const std::string>) override {}
    void Close() override {}
};

// Built once and kept for the whole process, so what one input does to the store or world is still
// there for the next, and a failure may depend on earlier inputs.
struct Fixture {
    Fixture()
        : store(":memory:", [] { return int64_t{1766750000}; }),
          spinners({ScriptedSpin{5}, ScriptedSpin{0}, ScriptedSpin{0, 2}, ScriptedSpin{0, 0, 700}}),
          world(store, spinners) {
        Engine::Log::SetMaxChannel(Engine::Log::Channel::Error);
        bool fb = false;
        player = store.LoginGuest("fuzz", &fb)->player;
    }
    // Members are built in this order: the world is constructed from the store and the spinners,
    // so both must stay declared above it.
    PlayerStore store;
    FixedSpinnerFactory spinners;
    GameWorld world;
    // Set once at login and not refreshed here; the inputs use only its uid and session key.
    Player player;
};

// Makes a frame by encoding the body and reading the bytes back, so the session gets it in the
// form the reader yields; at(0) throws if no whole frame came out.
RawFrame FrameOf(uint32_t id, const google::protobuf::MessageLite& body) {
    const std::string bytes = EncodeFrame(id, &body, 1);
    FrameReader reader;
    std::vector<RawFrame> out;
    reader.Feed(bytes.data(), bytes.size(), out);
    return out.at(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    const std::string input(reinterpret_cast<const char*>(data), size);

    if (const auto line = ParseUpdateLine(input)) {
        f.store.ApplyUpdateLine(f.player.uid, *line, input);
    }
    (void)Unscramble(input, f.player.sessionKey);

    // Declared before the session, which also takes it by reference, so it is destroyed after the
    // session.
    auto peer = std::make_shared<NullPeer>();
    // One thread: a frame's remaining work (a spin after its commit) runs at once.
    ClientSession session(f.world, *peer, peer, [](std::function<void()> work) { work(); });
    Zeph::Protocol::connect::VerifyReq verify;
    verify.set_userid(f.player.uidText());
    verify.set_sessionkey(f.player.sessionKey);
    session.OnFrame(FrameOf(11, verify));
    Zeph::Protocol::connect::InitGameReq init;
    init.set_type("slot_" + f.player.uidText());
    init.set_name("s3");
    session.OnFrame(FrameOf(13, init));

    FrameReader reader;
    std::vector<RawFrame> frames;
    const auto status = reader.Feed(input.data(), input.size(), frames);
    // Frames completed by the reader are delivered whatever status it returned.
    for (const auto& frame : frames)
        session.OnFrame(frame);
    (void)status;
    // The store outlives this call but the session does not, so the wait comes before closing.
    f.store.WaitForSpins();
    session.OnClosed();
    return 0;
}
