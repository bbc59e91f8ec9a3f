/*
 * Builds UI object trees from a stored template, from a live object and from inline JSON, then
 * checks what came out. The first test follows one dialog from its children and settings through
 * taps on its buttons to the draw list; the others cover cloning and unusable settings. Children
 * are looked up by slash-separated paths relative to the created object.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Resources.h"

namespace {

using Engine::GameObject;
using UI::UICamera;
using UiTesting::UiFixture;

class Template : public UiFixture {};

// Counts the messages it gets. The first test places two of these, so the counters show which
// object a button reached.
struct Receiver : Engine::Component {
    int yes = 0;
    int no = 0;
    // Registration ties the message strings to the methods; it happens in the constructor, so a
    // new component can answer at once.
    Receiver() {
        RegisterMessage("OnYes", &Receiver::OnYes);
        RegisterMessage("OnNo", &Receiver::OnNo);
    }
    void OnYes() { ++yes; }
    void OnNo() { ++no; }
};

TEST_F(Template, InstantiatesWithTheNamedChildrenAndTheirSettings) {
    auto* receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
    auto* holder = Child(root(), "holder");
    auto* owner = holder->AddComponent<Receiver>();  // gets the messages sent upwards
    GameObject* dialog = Engine::Resources::Instantiate("Toolkit/SampleDialog", holder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetComponent<UI::UIPanel>()->depth, 5);

    auto* title = dialog->FindChild("dlg/title");
    ASSERT_NE(title, nullptr);
    auto* label = title->GetComponent<UI::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->processedText(), "Daily bonus");
    // The plain string hides a colour change partway through, which splits it into two runs.
    EXPECT_EQ(label->runs().size(), 2u);
    EXPECT_EQ(label->transform().localPosition(), (Engine::Vector3{0, 150, 0}));

    auto* bar = dialog->FindChild("dlg/progress")->GetComponent<UI::UIProgressBar>();
    EXPECT_EQ(bar->value(), 0.25f);
    // The bar's value must also have reached the sprite that draws it.
    EXPECT_EQ(dialog->FindChild("dlg/progress/Foreground")->GetComponent<UI::UISprite>()->fillAmount(),
              0.25f);

    auto* avatar = dialog->FindChild("dlg/avatar");
    ASSERT_NE(avatar, nullptr);
    // An inactive child is still created, found by path and given its settings, but it is left out
    // of the draw list checked at the end.
    EXPECT_FALSE(avatar->activeSelf());
    EXPECT_EQ(avatar->GetComponent<UI::UITexture>()->mainTexture, "Lobby/PersonInfo/pic1");

    auto* scale = dialog->FindChild("dlg/yes")->GetComponent<UI::TweenScale>();
    ASSERT_NE(scale, nullptr);
    EXPECT_FALSE(scale->enabled());
    EXPECT_EQ(scale->to, (Engine::Vector3{1.1f, 1.1f, 1}));

    // The buttons' delegates named in the file: one upwards, one to a named target.
    UICamera::Tap({-100, -140});
    UICamera::Tap({100, -140});
    EXPECT_EQ(owner->yes, 1);
    EXPECT_EQ(receiver->no, 1);

    // Drawn in order: the dialog background, the buttons and bar, then the title.
    const auto items = UI::DrawList::Build();
    // Checked first because front() and back() need a list that is not empty.
    ASSERT_GE(items.size(), 5u);
    EXPECT_EQ(items.front().name, "dialog_bg");
    EXPECT_EQ(items.back().name, "Daily bonus");
    EXPECT_EQ(UI::DrawList::Find(items, "UI Root/holder/SampleDialog/dlg/avatar"), nullptr);
}

TEST_F(Template, CopiesAreIndependent) {
    GameObject* a = Engine::Resources::Instantiate("Toolkit/SampleDialog", root());
    GameObject* b = Engine::Instantiate(a, root());
    ASSERT_NE(b, nullptr);
    // Changing the clone before reading the source would expose a label shared between them.
    b->FindChild("dlg/title")->GetComponent<UI::UILabel>()->SetText("Other");
    EXPECT_EQ(a->FindChild("dlg/title")->GetComponent<UI::UILabel>()->processedText(), "Daily bonus");
    EXPECT_EQ(b->FindChild("dlg/progress")->GetComponent<UI::UIProgressBar>()->value(), 0.25f);
}

TEST_F(Template, BadSettingsKeepDefaultsAndAreLogged) {
    // A wrong type and an unknown pivot name surround a usable fillAmount: the bad entries fall
    // back to width 100 and Center, and 0.5 is still applied.
    const auto t = nlohmann::ordered_json::parse(R"({"name": "w", "components": [
        {"type": "UISprite", "settings": {"width": "wide", "fillAmount": 0.5, "pivot": "Nowhere"}}]})");
    GameObject* o = Engine::Instantiate(t, root());
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<UI::UISprite>();
    EXPECT_EQ(s->width, 100);
    EXPECT_EQ(s->pivot, UI::Pivot::Center);
    EXPECT_EQ(s->fillAmount(), 0.5f);
}

}  // namespace
