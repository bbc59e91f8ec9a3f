/*
 * Exercises the event bus, where listeners are registered under a name with a parameter list and a
 * broadcast calls those whose types match its arguments. AddListener returns an id, and removal
 * needs both the name and that id. The tests share one bus through the engine context, so the
 * fixture resets the engine on both sides of each test. That also drops lambdas that refer to a
 * test's local variables once those are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/events/Messenger.h"
#include "support/LogCapture.h"

namespace {

using Events::Messenger;

class MessengerTest : public ::testing::Test {
  protected:
    // The bus lives in the engine context: a reset leaves no listener behind.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(MessengerTest, CallsListenersOfZeroToThreeArgumentsInOrder) {
    std::vector<std::string> heard;
    Messenger::AddListener("tick", [&] { heard.push_back("0"); });
    Messenger::AddListener<int>("one", [&](int a) { heard.push_back(std::to_string(a)); });
    Messenger::AddListener<int, bool>(
        "two", [&](int a, bool b) { heard.push_back(std::to_string(a) + (b ? "T" : "F")); });
    Messenger::AddListener<int, std::string, double>("three", [&](int a, const std::string& b, double c) {
        heard.push_back(std::to_string(a) + b + std::to_string(c));
    });
    Messenger::AddListener("tick", [&] { heard.push_back("0b"); });

    Messenger::Broadcast("tick");
    Messenger::Broadcast("one", 7);
    Messenger::Broadcast("two", 1, true);
    Messenger::Broadcast("three", 2, std::string("x"), 0.5);
    // The order follows the broadcasts, and within "tick" the order of registration, although "0b"
    // was added last of all. std::to_string prints 0.5 with six decimals.
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "0b", "7", "1T", "2x0.500000"}));
}

TEST_F(MessengerTest, ReferenceParametersAndTextLiteralsMeetTheirPlainTypes) {
    // A listener declared with `const std::string&` must be found and called correctly by a
    // raiser passing a std::string, a literal or a view.
    std::vector<std::string> heard;
    Messenger::AddListener<const std::string&, const int&>(
        "named", [&](const std::string& s, const int& n) { heard.push_back(s + std::to_string(n)); });
    Messenger::Broadcast("named", std::string("a"), 1);
    Messenger::Broadcast("named", "b", 2);
    Messenger::Broadcast("named", std::string_view("c"), 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b2", "c3"}));
}

TEST_F(MessengerTest, WrongArgumentTypesAreLoggedAndSkipped) {
    TestSupport::LogCapture log;
    int calls = 0;
    Messenger::AddListener<std::int64_t>("chips", [&](std::int64_t) { ++calls; });
    Messenger::AddListener<int>("chips", [&](int) { ++calls; });
    Messenger::Broadcast("chips", 5);  // an int: only the int listener fits
    // The std::int64_t listener was registered first and does not fit. It is skipped with an
    // error, and the broadcast still goes on to the int listener.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "chips"));
    // The explicit type makes the same 5 a std::int64_t, so now the first listener fits and the
    // other is skipped: calls goes from 1 to 2.
    Messenger::Broadcast<std::int64_t>("chips", 5);
    EXPECT_EQ(calls, 2);
}

TEST_F(MessengerTest, ChangesDuringABroadcastTakeEffectSafely) {
    std::vector<std::string> heard;
    // Declared ahead and captured by reference, because the lambda needs ids that are assigned
    // only after it has been created.
    Events::ListenerId self = 0, later = 0;
    self = Messenger::AddListener("e", [&] {
        heard.push_back("self");
        Messenger::RemoveListener("e", self);   // removing itself inside its own call
        Messenger::RemoveListener("e", later);  // and one that has not run yet
        Messenger::AddListener("e", [&] { heard.push_back("added"); });
    });
    later = Messenger::AddListener("e", [&] { heard.push_back("later"); });
    Messenger::Broadcast("e");
    // The listener removed before its turn is not called, and the one added during the broadcast
    // has to wait for the next.
    EXPECT_EQ(heard, std::vector<std::string>{"self"});
    Messenger::Broadcast("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "added"}));
}

TEST_F(MessengerTest, RemoveAndCleanup) {
    int calls = 0;
    const auto a = Messenger::AddListener("x", [&] { ++calls; });
    Messenger::AddListener("y", [&] { ++calls; });
    // Name and id must belong together: an unknown id under "x" and a valid id under "nope" both
    // leave the count at 1.
    Messenger::RemoveListener("x", a + 100);  // unknown id: nothing happens
    Messenger::RemoveListener("nope", a);
    EXPECT_EQ(Messenger::ListenerCount("x"), 1u);
    Messenger::RemoveListener("x", a);
    EXPECT_FALSE(Messenger::HasListener("x"));
    Messenger::Cleanup();
    Messenger::Broadcast("x");
    Messenger::Broadcast("y");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Messenger::HasListener("y"));
}

TEST_F(MessengerTest, EngineResetStartsAnEmptyBus) {
    int calls = 0;
    const auto before = Messenger::AddListener("x", [&] { ++calls; });
    Engine::Reset();
    EXPECT_FALSE(Messenger::HasListener("x"));
    Messenger::Broadcast("x");
    EXPECT_EQ(calls, 0);
    // An id of the run before names nothing of this one.
    const auto after = Messenger::AddListener("x", [&] { ++calls; });
    // If numbering began again with each bus, the stale id could equal the new one. The removal
    // below would then drop the new listener and leave calls at 0.
    EXPECT_NE(after, before);
    Messenger::RemoveListener("x", before);
    Messenger::Broadcast("x");
    EXPECT_EQ(calls, 1);
}

}  // namespace
