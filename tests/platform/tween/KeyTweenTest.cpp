#include "platform/tween/KeyTween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISprite.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using KeyTween::Hash;

struct Listener : Engine::Component {
    int done = 0;
    float param = 0;
    std::vector<std::string> order;
    Listener() {
        RegisterMessage("OnDone", &Listener::OnDone);
        RegisterMessage("OnValue", &Listener::OnValue);
    }
    void OnDone() {
        ++done;
        order.push_back("done");
    }
    void OnValue(float v) {
        param = v;
        order.push_back("value");
    }
};

class KeyTweens : public TestSupport::EngineTest {};

TEST_F(KeyTweens, ScaleToWithCompletionMessageAndDefaultCurve) {
    auto* o = GameObject::Create("dialog");
    auto* l = o->AddComponent<Listener>();
    KeyTween::ScaleTo(o, Hash("scale", Vector3{3, 3, 3}, "time", 1.0f, "oncomplete", "OnDone"));
    Step(5);
    // Ease-out exponential: half the time covers all but 1/32 of the way.
    EXPECT_NEAR(o->transform().localScale().x, 1 + 2 * (1 - 1.f / 32), 1e-4);
    EXPECT_EQ(l->done, 0);
    Step(5);
    EXPECT_EQ(o->transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(l->done, 1);
    Step(5);
    EXPECT_EQ(l->done, 1);
    EXPECT_EQ(KeyTween::Count(o), 0);
}

TEST_F(KeyTweens, CompletionGoesToTheNamedTargetWithItsParams) {
    auto* o = GameObject::Create("mover");
    auto* other = GameObject::Create("other");
    auto* l = other->AddComponent<Listener>();
    KeyTween::MoveTo(
        o, Hash("position", Vector3{0, 10, 0}, "islocal", true, "time", 0.3, "delay", 0.2, "easetype",
                "linear", "oncomplete", "OnValue", "oncompletetarget", other, "oncompleteparams", 7));
    Step(2);
    EXPECT_EQ(o->transform().localPosition().y, 0);  // the delay
    Step(2);
    EXPECT_NEAR(o->transform().localPosition().y, 20.f / 3, 1e-3);
    Step(1);
    EXPECT_EQ(l->param, 7.f);
    EXPECT_EQ(l->order, (std::vector<std::string>{"value"}));
}

TEST_F(KeyTweens, LaterTweenOfTheSameKindTakesOverWhenItStarts) {
    auto* coin = GameObject::Create("coin");
    KeyTween::ScaleTo(coin, Hash("scale", Vector3{2, 2, 2}, "time", 1.0, "easetype", "linear"));
    KeyTween::ScaleTo(
        coin, Hash("scale", Vector3{0.5f, 0.5f, 0.5f}, "time", 0.2, "delay", 0.2, "easetype", "easeInQuad"));
    KeyTween::MoveTo(coin, Hash("x", 50.0, "time", 1.0));  // another kind keeps running
    Step(1);
    EXPECT_NEAR(coin->transform().localScale().x, 1.1f, 1e-4);
    EXPECT_EQ(KeyTween::Count(coin), 3);
    Step(1);  // the second begins: it starts from where the first left the scale, and replaces it
    EXPECT_NEAR(coin->transform().localScale().x, 1.2f, 1e-4);
    EXPECT_EQ(KeyTween::Count(coin), 2);
    Step(2);
    EXPECT_EQ(coin->transform().localScale().x, 0.5f);
    Step(5);
    EXPECT_EQ(coin->transform().localScale().x, 0.5f);  // the first was replaced, not resumed
    EXPECT_GT(coin->transform().position().x, 0);
}

TEST_F(KeyTweens, PathMoveAndGameTime) {
    auto* o = GameObject::Create("o");
    KeyTween::MoveTo(o, Hash("path", std::vector<Vector3>{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, "time", 1.0));
    Engine::Time::SetTimeScale(0);
    Step(5);
    EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));
    Engine::Time::SetTimeScale(1);
    Step(10);
    EXPECT_EQ(o->transform().position(), (Vector3{10, 0, 0}));

    auto* real = GameObject::Create("real");
    Engine::Time::SetTimeScale(0);
    KeyTween::MoveTo(real, Hash("position", Vector3{4, 0, 0}, "time", 0.5, "ignoretimescale", true));
    Step(5);
    EXPECT_EQ(real->transform().position(), (Vector3{4, 0, 0}));
}

TEST_F(KeyTweens, FadeToReachesTheWidgetsOfAContainer) {
    auto* box = GameObject::Create("box");
    auto* a = GameObject::Create("a", box)->AddComponent<UI::UISprite>();
    auto* b = GameObject::Create("b", box)->AddComponent<UI::UISprite>();
    KeyTween::FadeTo(box, Hash("alpha", 0.0, "time", 0.25));
    Step(3);
    EXPECT_EQ(a->alpha(), 0.f);
    EXPECT_EQ(b->alpha(), 0.f);
    KeyTween::FadeTo(a->gameObject(), 1, 0.25f);
    Step(3);
    EXPECT_EQ(a->alpha(), 1.f);
    EXPECT_EQ(b->alpha(), 0.f);

    TestSupport::LogCapture log;
    EXPECT_FALSE(KeyTween::FadeTo(GameObject::Create("empty"), 0, 1).IsActive());
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "no widget"));
}

TEST_F(KeyTweens, BadKeysAreLoggedAndDefaultsUsed) {
    TestSupport::LogCapture log;
    auto* o = GameObject::Create("o");
    KeyTween::ScaleTo(o, Hash("scale", Vector3{2, 2, 2}, "time", "soon", "easetype", "easeSideways"));
    EXPECT_TRUE(log.Contains("\"time\""));
    EXPECT_TRUE(log.Contains("easeSideways"));
    Step(10);  // the default second
    EXPECT_EQ(o->transform().localScale().x, 2.f);
}

TEST_F(KeyTweens, LoopsRunUntilStoppedAndStopReachesChildren) {
    auto* o = GameObject::Create("o");
    auto* child = GameObject::Create("c", o);
    KeyTween::MoveTo(o, Hash("x", 10.0, "time", 0.5, "looptype", "pingPong", "easetype", "linear"));
    KeyTween::ScaleTo(child, Hash("scale", Vector3{2, 2, 2}, "time", 5.0));
    Step(7);  // there in 0.5 s and 0.2 s on the way back
    EXPECT_NEAR(o->transform().position().x, 6, 1e-3);
    EXPECT_EQ(KeyTween::Pause(o), 1);
    Step(2);
    EXPECT_NEAR(o->transform().position().x, 6, 1e-3);
    EXPECT_EQ(KeyTween::Resume(o), 1);
    EXPECT_EQ(KeyTween::Stop(o, true), 2);
    Step(2);
    EXPECT_NEAR(o->transform().position().x, 6, 1e-3);
    EXPECT_EQ(KeyTween::Count(child), 0);
}

TEST_F(KeyTweens, ObjectDestroyedBeforeTheEndGetsNoMessage) {
    auto* o = GameObject::Create("o");
    o->AddComponent<Listener>();
    KeyTween::ScaleTo(o, Hash("scale", Vector3{2, 2, 2}, "time", 1.0, "oncomplete", "OnDone"));
    Step(2);
    Engine::Destroy(o);
    Step(20);
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

}  // namespace
