/*
 * Drives the settings dialog, of which Inst keeps one shared instance, created on demand. Show
 * takes over the current sound state, and button clicks reach their handlers as messages
 * registered in the constructor. The sound switch leaves the dialog open, the handlers that lead
 * to another page or dialog end in Close, and an invitation closes it once the sending is
 * answered. Close releases the instance at once and destroys the object a little later.
 */
#include "social/SettingUI.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/sound/SoundManager.h"
#include "social/OpenInvitation.h"

namespace {

std::string Chips() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return std::to_string(agent ? agent->getUserChip() : 0);
}

}  // namespace

SettingUI::SettingUI() {
    RegisterMessage("Close", &SettingUI::Close);
    RegisterMessage("BtnSoundClick", &SettingUI::BtnSoundClick);
    RegisterMessage("BtnRateClick", &SettingUI::BtnRateClick);
    RegisterMessage("OnInviteFriends", &SettingUI::OnInviteFriends);
    RegisterMessage("BtnContectUSClick", &SettingUI::BtnContectUSClick);
    RegisterMessage("OnLeaderBoard", &SettingUI::OnLeaderBoard);
    RegisterMessage("OnFriends", &SettingUI::OnFriends);
}

// Returns the live dialog or builds one from the template, adding the component if the template
// lacks it. Null means that the template could not be created.
SettingUI* SettingUI::Inst() {
    if (SettingUI* dialog = _instance.get()) return dialog;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    SettingUI* dialog = go->GetComponent<SettingUI>();
    if (dialog == nullptr) dialog = go->AddComponent<SettingUI>();
    _instance = Engine::ComponentRef<SettingUI>(dialog);
    return dialog;
}

bool SettingUI::IsShowing() {
    const SettingUI* dialog = _instance.get();
    return dialog != nullptr && dialog->gameObject()->activeInHierarchy();
}

void SettingUI::Awake() {
    if (auto* version = Widget<UI::UILabel>(gameObject(), "MessageBox/versionLabel"))
        version->SetText(kVersionText);
    btnSound = Widget<UI::UISprite>(gameObject(), "MessageBox/btnSound");
}

void SettingUI::OnDestroy() {
    // A closed dialog is destroyed with a delay, when _instance may already hold its successor;
    // the comparison leaves that one in place.
    if (_instance.get() == this) _instance = {};
}

void SettingUI::ShowSwitch() {
    if (btnSound) btnSound->spriteName = isSoundOn ? "on" : "off";
}

void SettingUI::Show() {
    // Read anew at each showing, since the flag in SoundManager can change while this dialog keeps
    // its own copy.
    isSoundOn = SoundManager::Inst().isSoundOn;
    ShowSwitch();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Flips the local flag, redraws the switch and passes the new value on. Outside the lobby there
// may be no LobbyManager, and then SoundManager alone is updated.
void SettingUI::BtnSoundClick() {
    isSoundOn = !isSoundOn;
    ShowSwitch();
    SoundManager::Inst().isSoundOn = isSoundOn;
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->SetAudio(isSoundOn);
}

void SettingUI::BtnRateClick() {
    SendUsage("settsRate coin " + Chips());
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace())
        kit->BeginLogEvent("rateDlgPopup_onRate");
    Host::OpenUrl(StoreKeys::appURL);
    Close();
}

// A player who is logged in sends at once; otherwise the login comes first and the invitation
// follows from its callback. Code 0 is the success case, and any other code leaves the dialog
// open.
void SettingUI::OnInviteFriends() {
    SendUsage("settsInviteFrind coin " + Chips());
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    if (kit == nullptr) return;
    if (kit->hasLoggedIn()) {
        SendInvitation();
        return;
    }
    kit->Login([self = Engine::ComponentRef<SettingUI>(this)](int code) {
        if (code != 0) return;
        if (SettingUI* dialog = self.get()) dialog->SendInvitation();
    });
}

// Closes the dialog whether or not the sending failed; an error is only logged.
void SettingUI::SendInvitation() {
    OpenInvitation::Send(
        [self = Engine::ComponentRef<SettingUI>(this)](const std::optional<std::string>& error) {
            if (error) Engine::Log::Warning("send invitation err " + *error);
            if (SettingUI* dialog = self.get()) dialog->Close();
        });
}

void SettingUI::BtnContectUSClick() {
    SendUsage("settsContectUS coin " + Chips());
    // Without a contact address no page is opened, but the dialog still closes.
    if (!StoreKeys::contectUS_Url.empty()) Host::OpenUrl(StoreKeys::contectUS_Url);
    Close();
}

void SettingUI::OnLeaderBoard() {
    if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->LeaderBoardOnClick();
    Close();
}

void SettingUI::OnFriends() {
    if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->FriendsOnClick();
    Close();
}

// The object lives on for kCloseDelay seconds, so closing_ stops a second click in that time from
// closing it again. _instance is cleared right away, so that Inst builds a new dialog and does not
// return one about to vanish.
void SettingUI::Close() {
    if (closing_) return;
    closing_ = true;
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject(), kCloseDelay);
}
