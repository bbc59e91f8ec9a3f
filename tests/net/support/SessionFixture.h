/*
 * Puts a session under test control: SetUp replaces the facade's clock and identity with fixture
 * fields and records three messenger events, but does not connect. A test can therefore script
 * peer_ before StartSession points the facade at its port. After that PumpUntil runs Update on the
 * calling thread, while Advance moves the clock separately.
 */
#pragma once
// A session facade on a hand-driven engine clock and a fixed login, against a test peer.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "net/SessionSource.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/support/TestPeer.h"
#include "platform/engine/Engine.h"
#include "platform/events/Messenger.h"

namespace TestSupport {

class SessionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The facade's check time survives between tests of one process: start well after it.
        clock_ = Zeph::Net::StarmoorCasinoSDK::SocketStartTime() + 100.0;
        Zeph::Net::SetClockSource([this] { return clock_.load(); });
        // The identity is copied under its lock, so a test that changes identity_ while a session
        // runs must hold identityMutex_ too.
        Zeph::Net::SetIdentitySource([this] {
            std::lock_guard lock(identityMutex_);
            return identity_;
        });
        Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR", [this](std::int32_t code) {
            std::lock_guard lock(eventsMutex_);
            errors_.push_back(code);
        });
        Events::Messenger::AddListener<>("JoinTableAck", [this] { ++joinTableAckEvents_; });
        Events::Messenger::AddListener<>("UpdateNetNTF", [this] { ++updateNetEvents_; });
    }
    void TearDown() override {
        // The session ends while peer_ still exists: members are destroyed only after TearDown.
        Zeph::Net::StarmoorCasinoSDK::CloseSocket();
        Zeph::Net::SlotProtoHandler::ResetState();
        Engine::Reset();
    }

    void StartSession() {
        Zeph::Net::StarmoorCasinoSDK::SetServer("127.0.0.1", peer_.Port());
        Zeph::Net::StarmoorCasinoSDK::Init();
    }
    // Runs main-thread frames (clock unchanged) until `condition` holds or the deadline passes.
    bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 3s) {
        // Update runs before the first check, so even a zero deadline gives one frame.
        return WaitUntil(
            [&] {
                Zeph::Net::StarmoorCasinoSDK::Update();
                return condition();
            },
            deadline);
    }
    void Advance(double seconds) { clock_ = clock_ + seconds; }
    std::vector<std::int32_t> Errors() {
        std::lock_guard lock(eventsMutex_);
        return errors_;
    }

    std::atomic<double> clock_{0.0};
    std::mutex identityMutex_;
    Zeph::Net::SessionIdentity identity_{"1234", "secret-key-77", "Tester"};
    std::mutex eventsMutex_;
    std::vector<std::int32_t> errors_;
    std::atomic<int> joinTableAckEvents_{0};
    std::atomic<int> updateNetEvents_{0};
    // Declared last and so destroyed first: its thread is joined while the fields above still
    // exist.
    TestPeer peer_;
};

}  // namespace TestSupport
