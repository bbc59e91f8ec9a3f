/*
 * Fills one row of the friends list and handles its invite button: the list sets the name, picture
 * and index, and a press turns that index into a user id, sends one app request and asks for the
 * reward once the request went out.
 */
#include "social/FriendsItemUI.h"

#include <memory>
#include <vector>

#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "social/FacebookOpenGraph.h"

FriendsItemUI::FriendsItemUI() {
    RegisterMessage("OnBtnInviteClick", &FriendsItemUI::OnBtnInviteClick);
}

void FriendsItemUI::Awake() {
    _nameLabel = Widget<UI::UILabel>(gameObject(), "name");
    _userHead = Widget<UI::UITexture>(gameObject(), "head");
    btnInvite_ = gameObject()->FindChild("btnInvite");
}

void FriendsItemUI::SetName(const std::string& name) {
    name_ = name;
    if (_nameLabel) _nameLabel->SetText(name);
    if (FacebookOpenGraph::IsExcludedName(name)) HideInvite();
}

void FriendsItemUI::SetFrindsHeadTexture(const SocialTexture& picture) {
    if (!_userHead || !picture) return;
    // The texture key is built from name_, so SetName has to run before this.
    _userHead->SetTexture("friend/" + name_,
                          std::make_shared<const std::string>(picture->begin(), picture->end()));
}

void FriendsItemUI::HideInvite() {
    if (btnInvite_) btnInvite_->SetActive(false);
}

bool FriendsItemUI::inviteShown() const {
    return btnInvite_ && btnInvite_->activeSelf();
}

void FriendsItemUI::OnBtnInviteClick() {
    Engine::Log::Info("index: " + std::to_string(index) + " name: " + name_);
    const auto& users = FacebookOpenGraph::Inst().invitableUsers;
    // index stays -1 until the list sets it; with 50 users, 49 is the last index accepted.
    if (!users || index < 0 || static_cast<std::size_t>(index) >= users->size()) return;
    std::vector<std::string> ids{(*users)[static_cast<std::size_t>(index)].userId};
    // The callback holds copies and no pointer to the row, so the row may be destroyed before the
    // answer arrives.
    const std::string name = name_;
    FacebookOpenGraph::SendInvitation(ids, [name, ids](int code, const std::optional<std::string>& raw) {
        if (code == -1 || !raw) return;
        FacebookOpenGraph::InviteFriendsRewards(name, *raw, &ids);
    });
}
