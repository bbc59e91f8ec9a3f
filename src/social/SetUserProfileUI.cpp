/*
 * Fills the profile form from the stored values, tracks the chosen avatar and gender while it is
 * open, and on closing saves the settled form locally and sends it to the server. Inst returns the
 * live editor or creates one, and Show scales and activates it. Clicks arrive as messages
 * registered in the constructor and find their object through the running button. Close gives up
 * _instance at once, so a later Inst builds a fresh editor while the old one waits, hidden, for
 * the server's answer.
 */
#include "social/SetUserProfileUI.h"

#include <charconv>

#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/PrefebFactory.h"

namespace {

constexpr const char* kCheckmark = "Background/Checkmark";

// What the player typed (the label shows a placeholder or a caret besides).
std::string TextOf(const UI::UILabel* label) {
    if (!label) return {};
    if (const auto* input = label->gameObject()->GetComponent<UI::UIInput>()) return input->value();
    return label->text();
}

// Writes to the same place TextOf reads from. Setting only the label of an input field would leave
// the input's value unchanged, and Close would then save that value.
void SetField(UI::UILabel* label, const std::string& text) {
    if (!label) return;
    if (auto* input = label->gameObject()->GetComponent<UI::UIInput>())
        input->SetValue(text);
    else
        label->SetText(text);
}

// Accepts a text only if all of it is a number that fits 32 bits: "12" gives 12, while "", " 12",
// "12a" and "3000000000" give nullopt. A leading minus is accepted, a leading plus is not.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Null outside a button click, which is why CheckBoxClick and buttonClick test their argument.
Engine::GameObject* ClickedObject() {
    return UI::UIButton::current ? UI::UIButton::current->gameObject() : nullptr;
}

}  // namespace

SetUserProfileUI::SetUserProfileUI() {
    // The strings are the names by which the messages are sent, so a handler's string has to
    // change together with its senders.
    RegisterMessage("Close", &SetUserProfileUI::Close);
    RegisterMessage("CheckBoxClick", &SetUserProfileUI::OnCheckBoxClick);
    RegisterMessage("buttonClick", &SetUserProfileUI::OnAvatarClick);
}

// The component is added when the template does not carry it. Null comes back only when the
// template could not be created, so callers must test for it.
SetUserProfileUI* SetUserProfileUI::Inst() {
    if (SetUserProfileUI* editor = _instance.get()) return editor;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    SetUserProfileUI* editor = go->GetComponent<SetUserProfileUI>();
    if (editor == nullptr) editor = go->AddComponent<SetUserProfileUI>();
    _instance = Engine::ComponentRef<SetUserProfileUI>(editor);
    return editor;
}

bool SetUserProfileUI::IsShowing() {
    const SetUserProfileUI* editor = _instance.get();
    return editor != nullptr && editor->gameObject()->activeInHierarchy();
}

std::string SetUserProfileUI::Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks only has no first character to keep; without this return, npos would reach
    // substr, which throws. For " Ann " the first index is 1 and the last 3, which gives a length
    // of 3.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

ProfileForm SetUserProfileUI::Settle(std::int32_t picId, const std::string& name, const std::string& mail,
                                     const std::string& age, const std::optional<std::string>& gender) {
    ProfileForm form;
    form.picId = picId;
    form.name = Trim(name);
    form.mail = Trim(mail);
    form.age = Trim(age);
    // Tested after trimming, so an age of blanks also becomes "0". Close then stores 0, and the
    // next editor shows that as an empty field.
    if (form.age.empty()) form.age = "0";
    form.gender = gender && !gender->empty() ? *gender : "none";
    return form;
}

void SetUserProfileUI::Awake() {
    Engine::GameObject* root = gameObject();
    _labelName = Widget<UI::UILabel>(root, "name");
    _labelAge = Widget<UI::UILabel>(root, "age");
    _labelMail = Widget<UI::UILabel>(root, "mail");
    _maleCheckbox = root->FindChild("male");
    _femaleCheckbox = root->FindChild("female");
    if (Engine::GameObject* pics = root->FindChild("pics"))
        for (int i = 0; i < pics->transform().childCount(); ++i)
            _picGOs.push_back(&pics->transform().GetChild(i)->gameObject());
    // All marks go off first, whatever the template has active, so that only the stored choices
    // light up below.
    SetChecked(_maleCheckbox, false);
    SetChecked(_femaleCheckbox, false);
    for (Engine::GameObject* pic : _picGOs)
        if (Engine::GameObject* sel = pic->FindChild("sel")) sel->SetActive(false);

    // The editor starts from what is stored; blanks are never added to it.
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The stored nickname comes first, then the user name, then a guest name. The field is read
    // back on Close, so a fallback name shown here is saved as the nickname even if the player
    // types nothing.
    std::string name = agent ? agent->nickName : std::string();
    if (name.empty()) name = Utilities::getUsername().value_or("");
    if (name.empty()) name = Utilities::getGuestName();
    SetField(_labelName, name);
    if (!agent) return;
    SetField(_labelAge, agent->userAge > 0 ? std::to_string(agent->userAge) : std::string());
    SetField(_labelMail, agent->userMail);
    _picID = agent->userPicID > 0 ? agent->userPicID : 0;
    // A button whose name is no number yields nullopt and matches nothing. The test for > 0 keeps
    // a button named "0" unmarked when no picture is stored.
    for (Engine::GameObject* pic : _picGOs)
        if (WholeNumber(pic->name()) == _picID && _picID > 0) MarkAvatar(pic);
    // The stored gender must match "MALE" or "FEMALE" exactly. With any other value both boxes
    // stay unchecked and _gender stays unset, which Settle turns into "none".
    if (agent->gender == genderStr[0]) {
        _isMaleChecked = true;
        SetChecked(_maleCheckbox, true);
        _gender = genderStr[0];
    } else if (agent->gender == genderStr[1]) {
        _isfemaleChecked = true;
        SetChecked(_femaleCheckbox, true);
        _gender = genderStr[1];
    }
}

void SetUserProfileUI::OnDestroy() {
    // After Close, _instance may already point to a newer editor. The comparison keeps the late
    // destruction of this one from dropping it.
    if (_instance.get() == this) _instance = {};
}

void SetUserProfileUI::Show() {
    const float scale = Engine::SceneManager::activeSceneName() == "Lobby" ? 1.0f : kInGameScale;
    transform().SetLocalScale({scale, scale, scale});
    gameObject()->SetActive(true);
}

void SetUserProfileUI::SetChecked(Engine::GameObject* box, bool checked) {
    if (Engine::GameObject* mark = box ? box->FindChild(kCheckmark) : nullptr) mark->SetActive(checked);
}

void SetUserProfileUI::OnCheckBoxClick() {
    CheckBoxClick(ClickedObject());
}

// Toggles the clicked box and clears the other, so at most one is checked. With male checked, a
// click on female gives "FEMALE"; a second click on female leaves both boxes empty and _gender
// still "FEMALE".
void SetUserProfileUI::CheckBoxClick(Engine::GameObject* box) {
    if (box == nullptr) return;
    if (box == _maleCheckbox) {
        _isMaleChecked = !_isMaleChecked;
        SetChecked(_maleCheckbox, _isMaleChecked);
        if (_isMaleChecked && _isfemaleChecked) {
            _isfemaleChecked = false;
            SetChecked(_femaleCheckbox, false);
        }
    } else if (box == _femaleCheckbox) {
        _isfemaleChecked = !_isfemaleChecked;
        SetChecked(_femaleCheckbox, _isfemaleChecked);
        if (_isMaleChecked && _isfemaleChecked) {
            _isMaleChecked = false;
            SetChecked(_maleCheckbox, false);
        }
    } else {
        return;
    }
    // Neither checked: the last choice stands.
    if (_isMaleChecked) _gender = genderStr[0];
    if (_isfemaleChecked) _gender = genderStr[1];
}

void SetUserProfileUI::OnAvatarClick() {
    buttonClick(ClickedObject());
}

// Moves the highlight from the previous avatar to this one, which must not be null. It leaves
// _picID alone: Awake has set it already, and buttonClick sets it afterwards.
void SetUserProfileUI::MarkAvatar(Engine::GameObject* button) {
    if (_lastPicGO) {
        if (Engine::GameObject* sel = _lastPicGO->FindChild("sel")) sel->SetActive(false);
        if (auto* sprite = _lastPicGO->GetComponent<UI::UISprite>()) sprite->SetAlpha(1);
    }
    if (auto* sprite = button->GetComponent<UI::UISprite>()) sprite->SetAlpha(kChosenAlpha);
    if (Engine::GameObject* sel = button->FindChild("sel")) sel->SetActive(true);
    _lastPicGO = button;
}

void SetUserProfileUI::buttonClick(Engine::GameObject* button) {
    if (button == nullptr || button == _lastPicGO) return;
    // The name is parsed before anything is marked, so the highlight and _picID cannot drift apart
    // on a button without a number.
    const auto number = WholeNumber(button->name());
    if (!number) {
        Engine::Log::Warning("avatar button '" + button->name() + "' names no picture; the choice stands");
        return;
    }
    MarkAvatar(button);
    _picID = *number;
}

void SetUserProfileUI::Close() {
    if (_instance.get() == this) _instance = {};
    gameObject()->SetActive(false);
    const ProfileForm form =
        Settle(_picID, TextOf(_labelName), TextOf(_labelMail), TextOf(_labelAge), _gender);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const bool inLobby = Engine::SceneManager::activeSceneName() == "Lobby";
    if (agent) {
        agent->userPicID = form.picId;
        // An empty name keeps the stored nickname, whereas an empty mail replaces the stored one.
        // An age such as "abc" fails WholeNumber and leaves the stored age, and "none" leaves the
        // stored gender.
        if (!form.name.empty()) agent->nickName = form.name;
        agent->userMail = form.mail;
        if (const auto age = WholeNumber(form.age)) agent->userAge = *age;
        if (form.gender != "none") agent->gender = form.gender;
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateMyHead();
        if (auto user = agent->GetLocalUserData()) {
            // Taken from the agent and not from the form, so a cleared name field does not blank
            // the nickname in the user record.
            user->nick = agent->nickName;
            agent->UpdateUserData(*user);
        }
    }
    if (!form.name.empty() && inLobby)
        if (LobbyManager* header = LobbyManager::Instance()) header->UpdateMyName();
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        Engine::Log::Error("profile not sent: no web client");
        return;
    }
    // Sends the nickname the agent ended up with, so the server gets the kept name when the field
    // was cleared. The hidden editor is destroyed once the server confirms, and the ref covers the
    // case that it has gone before then.
    web->SetUserProfile(form.picId, agent ? agent->nickName : form.name, form.mail, form.age, form.gender,
                        [self = Engine::ComponentRef<SetUserProfileUI>(this)](bool ok) {
                            if (SetUserProfileUI* editor = self.get(); editor && ok)
                                Engine::Destroy(editor->gameObject());
                        });
}
