#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;

std::vector<std::string> g_calls;

// Records every lifecycle call as "<tag>.<hook>".
class Recorder : public Engine::Component {
  public:
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void Configure(const nlohmann::json& s) override { tag = s.value("tag", tag); }
};
REGISTER_COMPONENT(Recorder);

class Lifecycle : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, RunsInOrderFromAddToDestroy) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (V{"r.Awake", "r.OnEnable"}));  // inside AddComponent
    Step();
    EXPECT_EQ(Take(), (V{"r.Start", "r.Update", "r.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (V{"r.Update", "r.LateUpdate"}));
    Engine::Destroy(o);
    EXPECT_TRUE(Take().empty());  // deferred
    Step();
    EXPECT_EQ(Take(), (V{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

}  // namespace
