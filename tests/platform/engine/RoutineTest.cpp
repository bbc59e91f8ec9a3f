#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Routine;
using Engine::Time;

class Host : public Engine::Component {
  public:
    std::vector<std::string> log;
    std::int64_t done_frame = -1;

    Routine WaitScaled(double seconds) {
        co_await Engine::WaitForSeconds(seconds);
        done_frame = Time::frameCount();
    }
    Routine WaitReal(double seconds) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        done_frame = Time::frameCount();
    }
    Routine Steps(std::string tag, int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back(tag + std::to_string(i));
            co_await Engine::NextFrame();
        }
        log.push_back(tag + "-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        auto child = Steps("c", 2);
        co_await child;
        log.push_back("parent-end@" + std::to_string(Time::frameCount()));
    }
};

class Routines : public TestSupport::EngineTest {};

struct ScaleCase {
    float scale;
    double seconds;
    std::int64_t frame;  // frame in which a wait started before frame 1 ends, at dt 0.1
};

TEST_F(Routines, WaitForSecondsFollowsTheTimeScale) {
    for (const ScaleCase c : {ScaleCase{1.0f, 1.0, 10}, ScaleCase{0.5f, 1.0, 20}, ScaleCase{2.0f, 1.0, 5},
                              ScaleCase{1.0f, 0.0, 1}}) {
        Engine::Reset();
        Time::SetTimeScale(c.scale);
        auto* host = GameObject::Create("h")->AddComponent<Host>();
        host->StartCoroutine(host->WaitScaled(c.seconds));
        Step(c.frame - 1);
        EXPECT_EQ(host->done_frame, -1) << "scale " << c.scale;
        Step();
        EXPECT_EQ(host->done_frame, c.frame) << "scale " << c.scale;
    }
}

TEST_F(Routines, ScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0);
    auto* scaled = GameObject::Create("a")->AddComponent<Host>();
    auto* real = GameObject::Create("b")->AddComponent<Host>();
    scaled->StartCoroutine(scaled->WaitScaled(0.5));
    real->StartCoroutine(real->WaitReal(0.5));
    Step(100);
    EXPECT_EQ(scaled->done_frame, -1);
    EXPECT_EQ(real->done_frame, 5);
}

TEST_F(Routines, AwaitingAChildResumesTheParentWhenTheChildEnds) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "c0"}));
    Step(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "c0", "c1", "c-end", "parent-end@2"}));
}

TEST_F(Routines, StopWithTheirObject) {
    GameObject* o = GameObject::Create("h");
    auto* host = o->AddComponent<Host>();
    auto ref = host->StartCoroutine(host->Steps("s", 100));
    Step(2);
    o->SetActive(false);
    EXPECT_FALSE(ref.IsRunning());
    const auto seen = host->log.size();
    o->SetActive(true);
    Step(3);
    EXPECT_EQ(host->log.size(), seen);
}

}  // namespace
