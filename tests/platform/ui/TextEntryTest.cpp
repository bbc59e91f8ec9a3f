// Typed text and the editing keys of a frame, from the platform's queue to the field that has the
// keyboard, or to the on-screen keyboard stand-in while a screen has it open.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/KeyboardPanel.h"

namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::KeyCode;
using UI::UICamera;
using UiTesting::UiFixture;

class TextEntry : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        Host::Keyboard::Reset();
    }
    void TearDown() override {
        Host::Keyboard::Reset();
        UiFixture::TearDown();
    }
    // A 300 x 40 field at `y` with its label and placeholder.
    UI::UIInput* Field(const std::string& name, float y, const std::string& placeholder) {
        auto* o = Child(root(), name, {0, y, 0});
        AddWidget(o, 300, 40);
        AddWidget<UI::UILabel>(Child(o, "Label"), 300, 40);
        auto* input = o->AddComponent<UI::UIInput>();
        input->defaultText = placeholder;
        return input;
    }
    static std::string Shown(UI::UIInput* input) {
        return input->gameObject()->FindChild("Label")->GetComponent<UI::UILabel>()->text();
    }
    // A frame with what the platform queued for it (1280 x 720 screen: UI point + (640, 360)).
    void Click(Engine::Vector2 ui) {
        Input::QueuePointer({Engine::PointerEvent::Kind::Down, {ui.x + 640, ui.y + 360}});
        Input::QueuePointer({Engine::PointerEvent::Kind::Up, {ui.x + 640, ui.y + 360}});
        Step();
    }
    void Type(const std::string& text, std::initializer_list<KeyCode> keys = {}) {
        Input::QueueText(text);
        for (KeyCode k : keys)
            Input::QueueKey(k);
        Step();
    }
};

TEST_F(TextEntry, TypedTextReachesTheClickedFieldOnly) {
    UI::UIInput* name = Field("name", 100, "Your name");
    UI::UIInput* mail = Field("mail", 0, "Your e-mail");
    Step();
    EXPECT_EQ(Shown(name), "Your name");
    EXPECT_EQ(Shown(mail), "Your e-mail");
    Type("lost");  // no field has the keyboard yet
    EXPECT_EQ(name->value(), "");

    Click({0, 100});
    EXPECT_TRUE(name->isSelected());
    EXPECT_EQ(Shown(name), "|");  // the caret instead of the placeholder
    Type("Ad\xC3\xA9");           // "Adé", composed by the platform
    Type("x", {KeyCode::Backspace});
    EXPECT_EQ(name->value(), "Ad\xC3\xA9");
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(name->value(), "Ad");
    EXPECT_EQ(Shown(name), "Ad|");

    // Tab goes on to the next field; a click elsewhere lets go of it.
    Type("", {KeyCode::Tab});
    EXPECT_TRUE(mail->isSelected());
    EXPECT_EQ(Shown(name), "Ad");
    Type("ada@example.org");
    EXPECT_EQ(mail->value(), "ada@example.org");
    Click({0, -200});
    EXPECT_EQ(UI::UIInput::selection(), nullptr);
    Type("more");
    EXPECT_EQ(mail->value(), "ada@example.org");
    EXPECT_EQ(Shown(mail), "ada@example.org");
}

TEST_F(TextEntry, ReturnSubmitsAndEscapeLetsGoWithoutReachingTheScreen) {
    UI::UIInput* field = Field("chat", 0, "Say something");
    int submits = 0;
    UI::EventDelegate::Add(field->onSubmit, [&] { ++submits; });
    Step();
    Click({0, 0});
    Type("hi", {KeyCode::Return});
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));  // used by the field
    Type("", {KeyCode::Escape});
    EXPECT_FALSE(field->isSelected());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // Without a field the back key stays the screen's.
    Type("", {KeyCode::Escape});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(TextEntry, OpenKeyboardTakesTheTypingUntilDoneOrCancelled) {
    UI::UIInput* field = Field("name", 0, "Your name");
    Step();
    Click({0, 0});
    Host::Keyboard::Open("", "Enter Gift Code:");
    Type("GIFT1");
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(Host::Keyboard::text(), "GIFT");
    EXPECT_EQ(field->value(), "");  // the field under the keyboard hears none of it
    // The stand-in shows the placeholder and what was typed, over the screen.
    GameObject* shown = root()->FindChild(UI::KeyboardPanel::kName);
    ASSERT_NE(shown, nullptr);
    Step();
    const auto text = [&](const char* path) {
        return shown->FindChild(path)->GetComponent<UI::UILabel>()->text();
    };
    EXPECT_EQ(text("placeholder"), "Enter Gift Code:");
    EXPECT_EQ(text("field/text"), "GIFT|");
    EXPECT_EQ(UICamera::Raycast({0, 0}) != field->gameObject(), true);  // the field lies under it
    Type("", {KeyCode::Return});
    EXPECT_EQ(Host::Keyboard::status(), Host::KeyboardStatus::Done);
    EXPECT_EQ(Host::Keyboard::text(), "GIFT");
    Step();
    EXPECT_EQ(root()->FindChild(UI::KeyboardPanel::kName), nullptr);

    Host::Keyboard::Open("", "Enter Gift Code:");
    Type("x", {KeyCode::Escape});
    EXPECT_EQ(Host::Keyboard::status(), Host::KeyboardStatus::Canceled);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Type("y");  // closed: typing reaches the field again
    EXPECT_EQ(field->value(), "y");
}

}  // namespace
