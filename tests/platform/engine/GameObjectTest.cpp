/*
 * Drives the object tree through lookup, reparenting, world transforms, destruction, cloning,
 * messages and class registration. Tests build objects in code or from JSON, attach small
 * components that hold or record values, and compare what the engine did with them. Where an
 * object is destroyed, the test watches it through an ObjectRef or ComponentRef, because the raw
 * pointer may not be used afterwards. Step runs frames of 0.1 s, which is what deferred and
 * delayed destruction count in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Objects : public TestSupport::EngineTest {};

// Root/Panel/Label, Root/Hidden(inactive)/Deep, Other
struct Tree {
    // Members are initialised in the order they are declared, so a parent has to stand above its
    // children here.
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* label = GameObject::Create("Label", panel);
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* deep = GameObject::Create("Deep", hidden);
    GameObject* other = GameObject::Create("Other");
    // Only Hidden is switched off. Deep is inactive just through its parent, which is the case the
    // global search has to notice.
    Tree() { hidden->SetActive(false); }
};

TEST_F(Objects, FindWalksChildNamesAndSearchesActiveObjects) {
    Tree t;
    EXPECT_EQ(t.root->FindChild("Panel/Label"), t.label);
    EXPECT_EQ(t.root->FindChild("Hidden/Deep"), t.deep);  // inactive children are found
    EXPECT_EQ(t.root->FindChild("Panel/Nope"), nullptr);
    // An empty path names the object itself.
    EXPECT_EQ(t.root->FindChild(""), t.root);
    EXPECT_EQ(&t.root->transform().Find("Panel/Label")->gameObject(), t.label);

    // A name without a slash matches at any depth. With a slash the search walks down from a root,
    // and a leading slash is optional.
    EXPECT_EQ(GameObject::Find("Label"), t.label);
    EXPECT_EQ(GameObject::Find("Other"), t.other);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);  // the global search sees active objects only
    EXPECT_EQ(GameObject::Find("Root/Panel/Label"), t.label);
    EXPECT_EQ(GameObject::Find("/Root/Panel"), t.panel);
    EXPECT_EQ(GameObject::Find("Panel/Label"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::Find("Root/Hidden/Deep"), nullptr);
    EXPECT_EQ(t.label->path(), "Root/Panel/Label");
}

TEST_F(Objects, ReparentingKeepsOrderAndActivityAndRefusesCycles) {
    Tree t;
    TestSupport::LogCapture log;
    // Both refused moves would close a loop: Root under its own descendant, and Root under itself.
    // A refusal returns false, logs an error and leaves the parent as it was.
    EXPECT_FALSE(t.root->SetParent(t.label));
    EXPECT_FALSE(t.root->SetParent(t.root));
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "cannot be moved"));
    EXPECT_EQ(t.root->parent(), nullptr);

    // Label is appended after Deep, so it gets index 1, and it turns inactive at once because
    // Hidden is off.
    ASSERT_TRUE(t.label->SetParent(t.hidden));
    EXPECT_FALSE(t.label->activeInHierarchy());
    EXPECT_EQ(t.hidden->GetChild(1), t.label);
    // Moving Label to the front pushes Deep from index 0 to 1; the siblings keep a gapless order.
    t.label->SetSiblingIndex(0);
    EXPECT_EQ(t.hidden->GetChild(0), t.label);
    EXPECT_EQ(t.deep->GetSiblingIndex(), 1);
    // A null parent is allowed and makes the object the last root. Label is active again, since
    // its own flag was never changed.
    ASSERT_TRUE(t.label->SetParent(nullptr));
    EXPECT_TRUE(t.label->activeInHierarchy());
    EXPECT_EQ(GameObject::Roots().back(), t.label);
}

TEST_F(Objects, WorldPositionFollowsParentsScaleAndRotation) {
    Tree t;
    t.root->transform().SetLocalPosition({10, 0, 0});
    t.panel->transform().SetLocalScale({2, 2, 1});
    t.panel->transform().SetLocalEulerAngles({0, 0, 90});
    t.label->transform().SetLocalPosition({1, 0, 0});
    // Scale is applied first, then rotation, then the parent's position: (1, 0, 0) doubles to (2,
    // 0, 0), turns 90 degrees about z to (0, 2, 0), and Root adds 10 to x, giving (10, 2, 0).
    const Vector3 p = t.label->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The same steps backwards: (12, 0, 5) less Root's 10 is (2, 0, 5), turned back by 90 degrees
    // it is (0, -2, 5), and divided by the scale (2, 2, 1) it is (0, -1, 5).
    t.label->transform().SetPosition({12, 0, 5});
    const Vector3 local = t.label->transform().localPosition();
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, -1, 1e-5);
    EXPECT_NEAR(local.z, 5, 1e-5);
    EXPECT_EQ(t.label->transform().lossyScale(), (Vector3{2, 2, 1}));
}

class Plain : public Engine::Component {
  public:
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(Objects, DestroyIsDeferredToTheEndOfTheFrameOrItsDelay) {
    Tree t;
    // The refs are taken while the objects still exist; after the frame they are the only valid
    // way to ask whether Panel and Label are gone.
    Engine::ObjectRef panel(t.panel), label(t.label);
    Engine::Destroy(t.panel);
    EXPECT_TRUE(t.panel->IsDestroying());
    EXPECT_TRUE(t.label->IsDestroying());  // through its parent
    EXPECT_TRUE(panel);
    Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(label);  // children go with it
    EXPECT_EQ(t.root->childCount(), 1);

    Engine::ObjectRef other(t.other);
    // The delay runs out in the fifth frame: 4 x 0.1 s is still short of 0.5 s.
    Engine::Destroy(t.other, 0.5f);
    Step(4);  // 0.4 s
    EXPECT_TRUE(other);
    Step();
    EXPECT_FALSE(other);

    // A delay is game time: a stopped clock holds it.
    GameObject* held = GameObject::Create("held");
    Engine::ObjectRef held_ref(held);
    Engine::Destroy(held, 0.1f);
    // Ten frames at scale 0 add no game time, so the 0.1 s delay is still whole when the clock
    // restarts, and one frame uses it up.
    Engine::Time::SetTimeScale(0);
    Step(10);
    EXPECT_TRUE(held_ref);
    Engine::Time::SetTimeScale(1);
    Step();
    EXPECT_FALSE(held_ref);

    auto* c = t.root->AddComponent<Plain>();
    Engine::ComponentRef<Plain> cref(c);
    // Destroying a component takes only that component; its object stays and can still be queried.
    Engine::Destroy(c);
    Step();
    EXPECT_FALSE(cref);
    EXPECT_EQ(t.root->GetComponent<Plain>(), nullptr);
    // The cast picks the GameObject overload, since a bare nullptr would fit a component pointer
    // as well.
    Engine::Destroy(static_cast<GameObject*>(nullptr));  // ignored
}

// Copyable component: cloned with its values. Non-copyable registered one: re-created by name
// with its settings.
class Counter : public Engine::Component {
  public:
    int count = 0;
    std::vector<std::string>* seen = nullptr;
    void Awake() override {
        // The original wakes inside AddComponent, when seen is still null, and so records nothing.
        // A copy gets the pointer along with the other values before it wakes and writes into the
        // same vector.
        if (seen)
            seen->push_back(gameObject()->path() +
                            " child=" + (gameObject()->FindChild("Kid") ? "yes" : "no"));
    }
};

// The unique_ptr member removes the copy constructor, so a clone cannot be made by copying this
// class.
class Unique : public Engine::Component {
  public:
    std::unique_ptr<int> data = std::make_unique<int>(0);
    void Configure(const nlohmann::ordered_json& s) override { *data = s.value("data", 0); }
};
// Registration is what lets both the JSON below and the cloning code build the class from its
// name.
REGISTER_COMPONENT(Unique);

// A component whose fields point at other objects, as a template's parts do.
class Pointing : public Engine::Component {
  public:
    Engine::ObjectRef own, outside;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields() {
        static const auto table = Engine::FieldTable::Make<Pointing>({
            Engine::Member("own", &Pointing::own),
            Engine::Member("outside", &Pointing::outside),
        });
        return table;
    }
};

// A copy's references to parts of the copied tree point at the copy's parts; references out
// of the tree keep their target.
TEST_F(Objects, InstantiateRetargetsReferencesInsideTheCopiedTree) {
    GameObject* stage = GameObject::Create("Stage");
    GameObject* original = GameObject::Create("Tpl");
    GameObject* kid = GameObject::Create("Kid", original);
    auto* self = original->AddComponent<Pointing>();
    self->own = kid;
    self->outside = stage;
    auto* inner = kid->AddComponent<Pointing>();
    // This reference points upwards, from a child to the root of the copied tree, so the root
    // needs retargeting as well as the parts below it.
    inner->own = original;

    // Stage is the parent of the copy but not part of the copied tree, so outside must still point
    // at it.
    GameObject* copy = Engine::Instantiate(original, stage);
    ASSERT_NE(copy, nullptr);
    GameObject* copiedKid = copy->FindChild("Kid");
    ASSERT_NE(copiedKid, nullptr);
    EXPECT_EQ(copy->GetComponent<Pointing>()->own.get(), copiedKid);
    EXPECT_EQ(copy->GetComponent<Pointing>()->outside.get(), stage);
    EXPECT_EQ(copiedKid->GetComponent<Pointing>()->own.get(), copy);
    // The original is left as it was.
    EXPECT_EQ(self->own.get(), kid);
    EXPECT_EQ(inner->own.get(), original);
}

TEST_F(Objects, InstantiateCopiesTheTreeAndItsComponents) {
    std::vector<std::string> seen;
    auto source = nlohmann::ordered_json::parse(R"({"name": "Tpl", "position": [1, 2],
        "components": [{"type": "Unique", "settings": {"data": 7}}],
        "children": [{"name": "Kid", "active": false}]})");
    GameObject* original = Engine::Instantiate(source);
    auto* counter = original->AddComponent<Counter>();
    counter->count = 5;
    counter->seen = &seen;
    GameObject* parent = GameObject::Create("Parent");

    GameObject* copy = Engine::Instantiate(original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Tpl");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 0}));
    ASSERT_NE(copy->FindChild("Kid"), nullptr);
    EXPECT_FALSE(copy->FindChild("Kid")->activeSelf());
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 5);
    EXPECT_NE(copy->GetComponent<Counter>(), counter);
    ASSERT_NE(copy->GetComponent<Unique>(), nullptr);
    EXPECT_EQ(*copy->GetComponent<Unique>()->data, 7);
    // The copy wakes once its whole tree exists.
    EXPECT_EQ(seen, std::vector<std::string>{"Parent/Tpl child=yes"});

    // With the original gone at once, a copy that merely shared its component could not still give
    // 5.
    Engine::DestroyImmediate(original);
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 5);  // independent of the original
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Engine::Instantiate(nlohmann::ordered_json::array()), nullptr);
    // Each of the two refused calls, the null object and the JSON array, returns null and logs one
    // line.
    EXPECT_EQ(log.Lines().size(), 2u);
}

class Receiver : public Engine::Component {
  public:
    std::vector<std::string> got;
    // Names are registered in the constructor, so each instance can receive messages as soon as it
    // exists. The parameter type of the method decides which argument fits.
    Receiver() {
        RegisterMessage("OnShowEnd", &Receiver::OnShowEnd);
        RegisterMessage("SetCount", &Receiver::SetCount);
        RegisterMessage("SetText", &Receiver::SetText);
    }
    void OnShowEnd() { got.push_back("show-end"); }
    void SetCount(int n) { got.push_back("count " + std::to_string(n)); }
    void SetText(const std::string& s) { got.push_back("text " + s); }
};

TEST_F(Objects, SendMessageReachesRegisteredMethodsAndIgnoresTheRest) {
    GameObject* o = GameObject::Create("o");
    auto* a = o->AddComponent<Receiver>();
    auto* b = o->AddComponent<Receiver>();
    o->AddComponent<Plain>();
    GameObject* child = GameObject::Create("child", o);
    auto* c = child->AddComponent<Receiver>();

    // The result counts the components that took the message: a and b, but not Plain, which
    // registered nothing, nor the child's receiver.
    EXPECT_EQ(o->SendMessage("OnShowEnd"), 2);
    EXPECT_EQ(o->SendMessage("SetCount", 3), 2);
    EXPECT_EQ(o->SendMessage("SetText", "hi"), 2);
    EXPECT_EQ(o->SendMessage("Nobody"), 0);  // ignored, nothing logged
    EXPECT_EQ(a->got, (std::vector<std::string>{"show-end", "count 3", "text hi"}));
    EXPECT_EQ(b->got, a->got);
    EXPECT_TRUE(c->got.empty());  // SendMessage stays on the object

    TestSupport::LogCapture log;
    // A known name with a wrong or absent argument is not delivered, so it counts 0, but unlike an
    // unknown name it logs an error.
    EXPECT_EQ(o->SendMessage("SetCount", std::string("three")), 0);
    EXPECT_EQ(o->SendMessage("SetCount"), 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "does not fit"));
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "needs an argument"));
    EXPECT_EQ(a->got.size(), 3u);

    // Broadcasting also goes down the tree: two receivers on o and one on the child make 3.
    EXPECT_EQ(o->BroadcastMessage("OnShowEnd"), 3);
    EXPECT_EQ(c->got, std::vector<std::string>{"show-end"});
}

// Exists only to claim a name that another class already holds.
class Impostor : public Engine::Component {};

TEST_F(Objects, TheRegistryKeepsOneClassPerName) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(Engine::ComponentRegistry::Register<Unique>("Unique"));  // same type again: fine
    EXPECT_FALSE(Engine::ComponentRegistry::Register<Impostor>("Unique"));
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "already registered"));
    // After the refused registration the name must still build the first class, not Impostor.
    auto made = Engine::ComponentRegistry::Create("Unique");
    EXPECT_NE(dynamic_cast<Unique*>(made.get()), nullptr);
    EXPECT_EQ(made->className(), "Unique");
    EXPECT_EQ(Engine::ComponentRegistry::Create("Nope"), nullptr);

    GameObject* o = GameObject::Create("o");
    EXPECT_EQ(o->AddComponent("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no component class named 'Nope'"));
    // Adding by type gives the same class name as creation through the registry, so lookup by name
    // and by type meet at one component.
    EXPECT_EQ(o->AddComponent<Unique>()->className(), "Unique");
    EXPECT_EQ(o->GetComponent("Unique"), o->GetComponent<Unique>());
}

}  // namespace
