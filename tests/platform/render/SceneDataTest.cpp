// Scene and template data through the field tables: settings, bad keys and types, template
// instances with overrides, cycles, references, and writing a tree back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TreeData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Toolkit.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using json = nlohmann::ordered_json;

// A holder with a reference field, for the reference cases.
class Pointer : public Engine::Component {
  public:
    // Holds nothing until the loaded tree is complete. The settings give it as {"ref": path}, and
    // a path that leads nowhere leaves it null.
    Engine::ObjectRef target;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields() {
        // A function-local static, so the table is built on the first call and every Pointer
        // shares it.
        static const auto table =
            Engine::FieldTable::Make<Pointer>({Engine::Member("target", &Pointer::target)});
        return table;
    }
};
// Lets the JSON below name this class as a component "type"; the string there must match the
// registered name.
REGISTER_COMPONENT(Pointer);

// Fixture with a content root of its own: a test writes its templates there as files, then
// instantiates them by resource name.
class SceneData : public TestSupport::EngineTest {
  protected:
    // The base set-up comes first, since the content root is placed under the data directory it
    // provides.
    void SetUp() override {
        EngineTest::SetUp();
        root_ = dataDir() / "content";
        std::filesystem::create_directories(root_ / "resources" / "Prefabs");
        Engine::Application::SetContentRoots({root_});
    }
    // The path is the resource name as a "prefab" entry gives it, without root or extension:
    // "Prefabs/Reel" becomes resources/Prefabs/Reel.json under the root.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / "resources" / path).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a template is loaded from it.
        std::ofstream(root_ / "resources" / (path + ".json")) << text;
    }
    std::filesystem::path root_;
};

TEST_F(SceneData, SettingsGoThroughTheFieldTableAndBadOnesKeepTheDefault) {
    // In place before the load, because the complaints are logged while the settings are applied.
    TestSupport::LogCapture log;
    GameObject* o = Engine::Instantiate(json::parse(R"({"name": "tile", "components": [
        {"type": "SpriteRenderer", "settings": {"picture": "s3_wild", "color": "ff000080",
         "sortingLayerName": "Effect", "sortingOrder": "high", "glow": true}}]})"));
    ASSERT_NE(o, nullptr);
    auto* r = o->GetComponent<Render::SpriteRenderer>();
    EXPECT_EQ(r->picture, "s3_wild");
    EXPECT_FLOAT_EQ(r->color.r, 1);
    // Colours are hex in the order red, green, blue, alpha: the last pair, 80, is 128 of 255,
    // about 0.502.
    EXPECT_NEAR(r->color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(r->sortingLayerName, "Effect");
    EXPECT_EQ(r->sortingOrder, 0);  // wrong type: default kept
    EXPECT_TRUE(log.Contains("object 'tile' SpriteRenderer: field \"sortingOrder\" must be an integer"));
    // An unknown field is reported and skipped; the object and its valid settings still load.
    EXPECT_TRUE(log.Contains("object 'tile' SpriteRenderer: has no field \"glow\""));
}

TEST_F(SceneData, FieldsByNameForTweensAndTracks) {
    auto* label = GameObject::Create("l")->AddComponent<UI::UILabel>();
    // "alpha" is a name for one channel of the colour, so setting it shows up in color.a.
    EXPECT_TRUE(Engine::SetField(*label, "alpha", 0.5f));
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    EXPECT_TRUE(Engine::SetField(*label, "text", std::string("hello")));
    EXPECT_EQ(label->text(), "hello");
    EXPECT_FALSE(Engine::SetField(*label, "alpha", std::string("x")));  // wrong type: unchanged
    EXPECT_FALSE(Engine::SetField(*label, "nothing", 1.f));
    // Still the value from the first call, after the refused string. The variant must be read with
    // the field's exact type, as std::get throws on any other.
    EXPECT_FLOAT_EQ(std::get<float>(*Engine::GetField(*label, "alpha")), 0.5f);
    EXPECT_EQ(std::get<int>(*Engine::GetField(*label, "width")), 100);  // the widget's own field
}

TEST_F(SceneData, TemplateInstancesNestWithOverridesAndRefusesCycles) {
    Write("Prefabs/ReelItem", R"({"name": "ReelItem", "children": [
        {"name": "Shape", "components": [{"type": "SpriteRenderer", "settings": {"picture": "s3_a", "sortingOrder": 2}}]},
        {"name": "textAnim", "components": [{"type": "SpriteRenderer", "settings": {"sortingOrder": 3}}]}]})");
    // Overrides are keyed by child path, then component type, then field; "active" belongs to the
    // object itself and so sits directly under the path.
    Write("Prefabs/Reel", R"({"name": "Reel", "children": [
        {"prefab": "Prefabs/ReelItem", "name": "ReelItem01", "position": [0, 1.2, 0]},
        {"prefab": "Prefabs/ReelItem", "name": "ReelItem02",
         "overrides": {"Shape": {"SpriteRenderer": {"picture": "s3_wild"}}, "textAnim": {"active": false}}}]})");
    Write("Prefabs/LoopA", R"({"name": "A", "children": [{"prefab": "Prefabs/LoopB"}]})");
    Write("Prefabs/LoopB", R"({"name": "B", "children": [{"prefab": "Prefabs/LoopA"}]})");

    // The outer override's path reaches through the nested instance ReelItem01 to a child that
    // only the inner template defines.
    GameObject* reel = Engine::Instantiate(json::parse(R"({"prefab": "Prefabs/Reel", "name": "Reel01",
        "overrides": {"ReelItem01/Shape": {"SpriteRenderer": {"sortingOrder": 5}}}})"));
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->name(), "Reel01");
    auto shape = [&](const char* item) {
        return reel->FindChild(std::string(item) + "/Shape")->GetComponent<Render::SpriteRenderer>();
    };
    // An override replaces just the fields it names: the picture still comes from the ReelItem
    // template.
    EXPECT_EQ(shape("ReelItem01")->picture, "s3_a");
    EXPECT_EQ(shape("ReelItem01")->sortingOrder, 5);  // the outer override wins
    EXPECT_EQ(reel->FindChild("ReelItem01")->transform().localPosition(), (Engine::Vector3{0, 1.2f, 0}));
    EXPECT_EQ(shape("ReelItem02")->picture, "s3_wild");
    // The template's own 2: the outer override named ReelItem01 alone, and the second instance of
    // the same template is untouched.
    EXPECT_EQ(shape("ReelItem02")->sortingOrder, 2);
    EXPECT_FALSE(reel->FindChild("ReelItem02/textAnim")->activeSelf());

    TestSupport::LogCapture log;
    GameObject* loop = Engine::Resources::Instantiate("Prefabs/LoopA");
    ASSERT_NE(loop, nullptr);  // the looping instance is refused, the rest stands
    EXPECT_EQ(loop->childCount(), 1);
    // LoopA holds its LoopB instance, but the LoopA inside that one would close the circle, so
    // LoopB ends up with no children.
    EXPECT_EQ(loop->GetChild(0)->childCount(), 0);
    EXPECT_TRUE(log.Contains("template cycle Prefabs/LoopA -> Prefabs/LoopB -> Prefabs/LoopA"));
}

TEST_F(SceneData, ReferencesResolveAfterTheTreeIsBuilt) {
    // Button and Icon come before Panel, so their targets do not exist yet when their settings are
    // read. A path starting with ".." climbs from the object holding the component: from Button to
    // Dialog, then down to Panel/Label.
    Write("Prefabs/Dialog", R"({"name": "Dialog", "children": [
        {"name": "Button", "components": [{"type": "Pointer", "settings": {"target": {"ref": "../Panel/Label"}}}]},
        {"name": "Icon", "components": [{"type": "Pointer", "settings": {"target": {"ref": "/Panel"}}}]},
        {"name": "Panel", "children": [{"name": "Label"}]},
        {"name": "Lost", "components": [{"type": "Pointer", "settings": {"target": {"ref": "../Nowhere"}}}]}]})");
    TestSupport::LogCapture log;
    // Dialog is placed below another object so that its own root and the top of the tree differ.
    GameObject* root =
        Engine::Instantiate(json::parse(R"({"name": "Screen", "children": [{"prefab": "Prefabs/Dialog"}]})"));
    ASSERT_NE(root, nullptr);
    GameObject* dialog = root->FindChild("Dialog");
    EXPECT_EQ(dialog->FindChild("Button")->GetComponent<Pointer>()->target.get(),
              dialog->FindChild("Panel/Label"));
    // A leading slash starts at the template's root, Dialog, and not at Screen, which has no Panel
    // child.
    EXPECT_EQ(dialog->FindChild("Icon")->GetComponent<Pointer>()->target.get(), dialog->FindChild("Panel"));
    EXPECT_EQ(dialog->FindChild("Lost")->GetComponent<Pointer>()->target.get(), nullptr);
    EXPECT_TRUE(log.Contains("refers to '../Nowhere', which does not exist"));

    // Written back, the reference is a relative path again.
    const json written = Engine::WriteTree(*dialog);
    EXPECT_EQ(written["children"][0]["components"][0]["settings"]["target"],
              (json{{"ref", "../Panel/Label"}}));
}

TEST_F(SceneData, WrittenTreeLoadsBackTheSame) {
    GameObject* o = GameObject::Create("box");
    o->transform().SetLocalPosition({1, 2, 0});
    auto* r = GameObject::Create("tile", o)->AddComponent<Render::SpriteRenderer>();
    r->picture = "gem";
    r->sortingOrder = 7;
    auto* label = GameObject::Create("label", o)->AddComponent<UI::UILabel>();
    label->SetText("Hi");
    label->pivot = UI::Pivot::Left;
    const json written = Engine::WriteTree(*o);
    // Only the two fields that were changed are written, not the defaults. The comparison is on
    // ordered JSON, so the order of the keys counts too.
    EXPECT_EQ(written["children"][0]["components"][0]["settings"],
              (json{{"picture", "gem"}, {"sortingOrder", 7}}));
    GameObject* copy = Engine::Instantiate(written);
    ASSERT_NE(copy, nullptr);
    // Compares the written forms, which covers names, positions and children in one step.
    EXPECT_EQ(Engine::WriteTree(*copy), written);
    // Read from the live copy, since two written trees would also agree if both had left the pivot
    // out.
    EXPECT_EQ(copy->FindChild("label")->GetComponent<UI::UILabel>()->pivot, UI::Pivot::Left);
}

}  // namespace
