/*
 * Pins the order in which the engine calls component hooks: on adding, activating, updating,
 * destroying, building from JSON and application events. Recorders append each call to one global
 * list, a test performs an action, and Take() returns the calls made since the last Take() and
 * empties the list. An expected list therefore covers only the actions after the previous Take(),
 * and a forgotten Take() would add earlier calls to the next comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;

// Shared by all recorders, so the order of calls across different objects can be seen, not just
// within one.
std::vector<std::string> g_calls;

// Records every lifecycle call as "<tag>.<hook>".
class Recorder : public Engine::Component {
  public:
    // The default tag allows creation by name without arguments; Configure then supplies the tag
    // from the settings.
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { g_calls.push_back(tag + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
    // Without a "tag" key the current tag stays.
    void Configure(const nlohmann::ordered_json& s) override { tag = s.value("tag", tag); }
};
REGISTER_COMPONENT(Recorder);

// The tag goes in as a constructor argument because Awake already runs inside AddComponent; set
// afterwards, it would miss the first two entries.
Recorder* AddRecorder(GameObject* o, std::string tag) {
    return o->AddComponent<Recorder>(std::move(tag));
}

class Lifecycle : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and outlives each test, so calls left over from the one before are
        // dropped here.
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
    // The object still gets its updates in the frame that ends with its destruction; OnDisable
    // comes before OnDestroy.
    Engine::Destroy(o);
    EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
    Step();
    EXPECT_EQ(Take(), (V{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDisablingStopsUpdates) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    AddRecorder(child, "c");
    EXPECT_TRUE(Take().empty());  // no Awake while inactive in the hierarchy
    Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.Awake", "c.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (V{"c.Start", "c.Update", "c.LateUpdate"}));

    // Switching the parent off reaches the child's component at once, although the child's own
    // flag stays set.
    parent->SetActive(false);
    EXPECT_EQ(Take(), V{"c.OnDisable"});
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (V{"c.OnEnable", "c.Update", "c.LateUpdate"}));  // no second Awake/Start

    auto* r = child->GetComponent<Recorder>();
    // Disabling the component has the same effect as deactivating its object: one OnDisable and no
    // updates in the frame that follows.
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), V{"c.OnDisable"});
    r->SetEnabled(true);
    EXPECT_EQ(Take(), V{"c.OnEnable"});
}

// A component added during Update starts in the next frame; one destroyed during another's
// Update is skipped safely for the rest of the walk.
class Spawner : public Engine::Component {
  public:
    GameObject* victim = nullptr;
    bool spawned = false;
    void Update() override {
        g_calls.push_back("spawner.Update");
        // Without this guard each frame would add another "late" object.
        if (!spawned) {
            spawned = true;
            AddRecorder(GameObject::Create("late"), "late");
        }
        // The pointer is cleared because DestroyImmediate ends the object on the spot; the next
        // Update must not touch it again.
        if (victim) {
            Engine::DestroyImmediate(victim);
            victim = nullptr;
        }
    }
};

TEST_F(Lifecycle, UpdateListSurvivesAddsAndRemovalsDuringTheWalk) {
    auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
    GameObject* victim = GameObject::Create("v");
    AddRecorder(victim, "v");
    Take();
    Step();
    // "late" is created inside the walk: awake at once, no Update in this frame.
    EXPECT_EQ(Take(),
              (V{"v.Start", "spawner.Update", "late.Awake", "late.OnEnable", "v.Update", "v.LateUpdate"}));
    // In the next frame "late" gets its pending Start before the updates begin. The spawner then
    // destroys "v", whose OnDisable and OnDestroy run inside that Update, and the walk goes on to
    // "late".
    spawner->victim = victim;
    Step();
    // "v" (after the spawner in the walk) is destroyed under it and skipped.
    EXPECT_EQ(Take(), (V{"late.Start", "spawner.Update", "v.OnDisable", "v.OnDestroy", "late.Update",
                         "late.LateUpdate"}));
}

TEST_F(Lifecycle, BuiltTreesWakeAfterTheWholeTreeExistsParentsFirst) {
    // Two branches must stay partly silent: "off" is inactive and gets no call at all, while "b"
    // has a disabled component on an active object and gets Awake without OnEnable.
    const auto tree = nlohmann::ordered_json::parse(R"({
        "name": "root", "components": [{"type": "Recorder", "settings": {"tag": "root"}}],
        "children": [
            {"name": "a", "components": [{"type": "Recorder", "settings": {"tag": "a"}}],
             "children": [{"name": "a1", "components": [{"type": "Recorder", "settings": {"tag": "a1"}}]}]},
            {"name": "off", "active": false, "components": [{"type": "Recorder", "settings": {"tag": "off"}}]},
            {"name": "b", "components": [{"type": "Recorder", "enabled": false, "settings": {"tag": "b"}}]}
        ]})");
    // The calls come depth first: root, then a, then a1 below it, and only then a's sibling b.
    GameObject* root = Engine::Instantiate(tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Take(), (V{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable",
                         "b.Awake"}));
    EXPECT_NE(root->FindChild("a/a1"), nullptr);
}

class Thrower : public Engine::Component {
  public:
    void Update() override { throw std::runtime_error("update broke"); }
};

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    TestSupport::LogCapture log;
    // The failing object is created first, so its exception comes before the good recorder's turn
    // and would cut off that update if it escaped.
    GameObject::Create("bad")->AddComponent<Thrower>();
    AddRecorder(GameObject::Create("good"), "good");
    Take();
    Step();
    EXPECT_EQ(Take(), (V{"good.Start", "good.Update", "good.LateUpdate"}));
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "update broke"));
    EXPECT_TRUE(log.Contains("Update of component on bad failed"));
}

TEST_F(Lifecycle, ApplicationNotificationsReachComponentsOfActiveObjects) {
    AddRecorder(GameObject::Create("on"), "on");
    GameObject* off = GameObject::Create("off");
    AddRecorder(off, "off");
    // "off" is deactivated only after it has woken, so its missing notifications come from being
    // inactive, not from never having started.
    off->SetActive(false);
    Take();
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(true);  // no change, no notification
    Engine::Application::SetPaused(false);
    Engine::Application::SetFocused(false);
    Engine::NotifyQuit();
    EXPECT_EQ(Take(), (V{"on.Pause", "on.Resume", "on.Blur", "on.Quit"}));
}

}  // namespace
