#pragma once
// The settings dialog (template "settingUI", opened from the lobby's settings button): the
// version, the sound switch, the store page, an invitation to friends and the contact page.
// Children: "MessageBox/versionLabel", "MessageBox/btnSound" (the switch, sprite "on"/"off"),
// "MessageBox/btnRate", "MessageBox/btnInvite", "MessageBox/btnContact", "MessageBox/btnBoard",
// "MessageBox/btnFriends" (the friends dialog),
// "MessageBox/socialTile" (the social-connect tile, LobbyItemSocial), "btnClose".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace UI {
class UISprite;
}

class SettingUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "settingUI";
    static constexpr const char* kVersionText = "Version: 3.1.9";
    static constexpr float kCloseDelay = 0.4f;

    SettingUI();
    static SettingUI* Inst();
    static bool IsShowing();

    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Close();
    void BtnSoundClick();
    void BtnRateClick();
    void OnInviteFriends();
    void BtnContectUSClick();
    // The ranking dialog, in place of this one.
    void OnLeaderBoard();
    void OnFriends();
    bool isSoundOn = true;

  private:
    void SendInvitation();
    void ShowSwitch();
    UI::UISprite* btnSound = nullptr;
    bool closing_ = false;
    static inline Engine::ComponentRef<SettingUI> _instance;
};
REGISTER_COMPONENT(SettingUI);
