// Engine::Reset swaps in a fresh context: services made in one run are gone in the next, and a
// holder from the old run keeps a valid object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"

namespace {

struct Counter {
    int value = 0;
};

struct Tracked {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};

TEST(ContextTest, ResetGivesFreshServicesAndReleasesTheOldOnes) {
    Engine::Reset();
    Engine::Context::Current().Service<Counter>()->value = 7;
    EXPECT_EQ(Engine::Context::Current().Service<Counter>()->value, 7);  // one per context

    const auto held = Engine::Context::Current().Service<Counter>();
    Engine::Context::Current().Service<Tracked>();
    EXPECT_EQ(Tracked::alive, 1);
    Engine::Reset();

    EXPECT_EQ(Tracked::alive, 0);  // nobody held it: dropped at the reset
    EXPECT_EQ(held->value, 7);     // a holder keeps its object
    EXPECT_FALSE(Engine::Context::Current().HasService<Counter>());
    EXPECT_EQ(Engine::Context::Current().Service<Counter>()->value, 0);
    Engine::Reset();
}

}  // namespace
