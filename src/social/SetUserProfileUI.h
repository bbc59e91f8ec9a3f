#pragma once
// The profile editor (template "setUserProfileUI"): name, mail, age, gender and the built-in
// avatar. It starts from the stored values, saves them locally when it closes (trimmed) and
// sends them to the server. Children: "name", "age", "mail" (input labels), "male" and
// "female" (check boxes, each with "Background/Checkmark"), "pics/<n>" (avatar buttons named
// by their picture number, each with a "sel" marker), "btnClose".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI

// What the editor saves and sends, from what its fields hold.
struct ProfileForm {
    std::int32_t picId = 0;
    std::string name, mail, age, gender;
};

class SetUserProfileUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "setUserProfileUI";
    static constexpr float kInGameScale = 3.0f;
    static constexpr float kChosenAlpha = 0.6f;
    static constexpr const char* genderStr[2] = {"MALE", "FEMALE"};

    SetUserProfileUI();
    static SetUserProfileUI* Inst();
    static bool IsShowing();

    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Close();
    // The clicked check box / avatar button (the running button when called from a click).
    void CheckBoxClick(Engine::GameObject* box);
    void buttonClick(Engine::GameObject* button);

    // The fields trimmed, an empty age as "0", no gender as "none".
    static ProfileForm Settle(std::int32_t picId, const std::string& name, const std::string& mail,
                              const std::string& age, const std::optional<std::string>& gender);
    static std::string Trim(const std::string& text);

    std::int32_t picID() const { return _picID; }
    const std::optional<std::string>& gender() const { return _gender; }

  private:
    void OnCheckBoxClick();
    void OnAvatarClick();
    void SetChecked(Engine::GameObject* box, bool checked);
    void MarkAvatar(Engine::GameObject* button);

    UI::UILabel* _labelName = nullptr;
    UI::UILabel* _labelAge = nullptr;
    UI::UILabel* _labelMail = nullptr;
    Engine::GameObject* _maleCheckbox = nullptr;
    Engine::GameObject* _femaleCheckbox = nullptr;
    std::vector<Engine::GameObject*> _picGOs;
    std::int32_t _picID = 0;
    std::optional<std::string> _gender;
    bool _isMaleChecked = false;
    bool _isfemaleChecked = false;
    Engine::GameObject* _lastPicGO = nullptr;
    static inline Engine::ComponentRef<SetUserProfileUI> _instance;
};
REGISTER_COMPONENT(SetUserProfileUI);
