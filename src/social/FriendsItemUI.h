#pragma once
// One friend of the friends dialog (template "Prefabs/fbFriendInfo"): the picture, the name and
// the invite button "btnInvite", which sends an invitation to this friend alone and pays the
// invitation reward. Children: "head" (picture), "name", "btnInvite".
#include <string>

#include "core/facades/ZephSocialKitFacebook.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
class UITexture;
}  // namespace UI

class FriendsItemUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    FriendsItemUI();
    void Awake() override;

    void SetName(const std::string& name);
    void SetFrindsHeadTexture(const SocialTexture& picture);
    void OnBtnInviteClick();
    void HideInvite();
    bool inviteShown() const;
    const std::string& name() const { return name_; }

    // The friend's place in FacebookOpenGraph's invitable users.
    int index = -1;

  private:
    UI::UILabel* _nameLabel = nullptr;
    UI::UITexture* _userHead = nullptr;
    Engine::GameObject* btnInvite_ = nullptr;
    std::string name_;
};
REGISTER_COMPONENT(FriendsItemUI);
