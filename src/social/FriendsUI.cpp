/*
 * Shows the invitable friends as a two-column grid and sends invitations to them all at once.
 * Start brings the Facebook kit through init and login as far as needed, then queries the friends;
 * a good answer hides the loading text and builds the rows. Pictures come from the shared cache or
 * are downloaded one by one into it. Since these steps answer later, their callbacks hold
 * component references and check them before touching the dialog or a row.
 */
#include "social/FriendsUI.h"

#include <memory>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/image/Picture.h"
#include "platform/social/FacebookClient.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"
#include "presentation/effects/PrefebFactory.h"
#include "social/FacebookOpenGraph.h"
#include "social/FriendsItemUI.h"

FriendsUI::FriendsUI() {
    RegisterMessage("Close", &FriendsUI::Close);
    RegisterMessage("OnClickBtnInviteAll", &FriendsUI::OnClickBtnInviteAll);
}

// Hands back the living dialog or builds one from the template, and returns null when the template
// cannot be created. The component is added only if the template does not carry it already.
FriendsUI* FriendsUI::Inst() {
    if (FriendsUI* dialog = _instance.get()) return dialog;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    FriendsUI* dialog = go->GetComponent<FriendsUI>();
    if (dialog == nullptr) dialog = go->AddComponent<FriendsUI>();
    _instance = Engine::ComponentRef<FriendsUI>(dialog);
    return dialog;
}

bool FriendsUI::IsShowing() {
    const FriendsUI* dialog = _instance.get();
    return dialog != nullptr && dialog->gameObject()->activeInHierarchy();
}

void FriendsUI::Awake() {
    Engine::GameObject* root = gameObject();
    _viewRoot = root->FindChild("list/viewRoot");
    _loading = root->FindChild("loading");
    _btnInviteAll = root->FindChild("btnInviteAll");
    // The flag is 1 once an invitation to all has gone out; a missing value counts as 0. With it
    // set, the button is disabled here and ListFriends hides the invite button of each row.
    if (LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_ALL).value_or(0) == 1) {
        _isInvitedAll = true;
        if (auto* button = _btnInviteAll ? _btnInviteAll->GetComponent<UI::UIButton>() : nullptr)
            button->SetIsEnabled(false);
    }
}

void FriendsUI::Start() {
    RequestFriends();
}

void FriendsUI::OnDestroy() {
    // Close has already dropped the reference, and Inst may have registered a new dialog during
    // the close delay, so only a reference to this very dialog is cleared.
    if (_instance.get() == this) _instance = {};
}

void FriendsUI::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// The object lives on for kCloseDelay, but the reference goes at once, so Inst builds a fresh
// dialog in that time instead of returning the dying one. closing_ makes a second press do
// nothing.
void FriendsUI::Close() {
    if (closing_) return;
    closing_ = true;
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject(), kCloseDelay);
}

void FriendsUI::RequestFriends() {
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    if (kit == nullptr) return;
    Engine::ComponentRef<FriendsUI> self(this);
    // The reference is checked twice, before the query and again on its answer, because login and
    // query can each outlast the dialog.
    auto request = [self] {
        if (!self) return;
        FacebookOpenGraph::Inst().GetInvitableFriends([self](bool ok) {
            if (FriendsUI* dialog = self.get()) dialog->OnFriends(ok);
        });
    };
    // The order is init, app activation, login, query. A failed init ends the chain, and the
    // loading text stays.
    if (!kit->hasInited()) {
        kit->Init([kit = Engine::ComponentRef<ZephSocialKitFacebook>(kit), request](bool ok) {
            if (!ok || !kit) return;
            Social::FacebookClient::Instance().ActivateApp();
            Engine::Log::Info("InitSdk sk.Init,result: true");
            kit->Login([request](int result) {
                Engine::Log::Info("InitSdk sk.Login,result: " + std::to_string(result));
                request();
            });
        });
        return;
    }
    Engine::Log::Info(std::string("InitSdk sk.hasLoggedIn,hasLoggedIn: ") +
                      (kit->hasLoggedIn() ? "True" : "False"));
    if (kit->hasLoggedIn()) {
        request();
        return;
    }
    // The login result is not looked at here: the query runs either way, and its own answer
    // decides whether rows appear.
    kit->Login([request](int) { request(); });
}

void FriendsUI::OnFriends(bool ok) {
    // A failed query keeps the loading text: closing and opening again asks once more.
    if (!ok) return;
    if (_loading) _loading->SetActive(false);
    ListFriends();
}

void FriendsUI::ListFriends() {
    FacebookOpenGraph& graph = FacebookOpenGraph::Inst();
    if (!graph.invitableUsers || !_viewRoot) return;
    // Rows of an earlier listing are destroyed first, so listing again does not stack a second set
    // on top.
    for (auto& row : _friendTrans)
        if (row) Engine::Destroy(row->gameObject());
    _friendTrans.clear();
    graph.invitFriendIds.clear();
    const auto& users = *graph.invitableUsers;
    // The ids are gathered before any row is built, so inviting all covers the whole list even if
    // a row cannot be created below.
    for (const auto& user : users)
        graph.invitFriendIds.push_back(user.userId);
    for (std::size_t i = 0; i < users.size(); ++i) {
        Engine::GameObject* go = Engine::Resources::Instantiate(kRowTemplate, _viewRoot);
        if (go == nullptr) return;
        go->SetName(std::to_string(i));
        // Even places go left, odd ones right, and i / 2 is the row: place 3 lands at x 220, y
        // -105, and place 4 at x -220, y -210.
        const float x = i % 2 == 0 ? -_row2StartX : _row2StartX;
        const float y = -static_cast<float>(i / 2) * _itemHeight;
        go->transform().SetLocalPosition({x, y, 0});
        go->transform().SetLocalScale({1, 1, 1});
        FriendsItemUI* row = go->GetComponent<FriendsItemUI>();
        if (row == nullptr) row = go->AddComponent<FriendsItemUI>();
        if (_isInvitedAll) row->HideInvite();
        _friendTrans.emplace_back(row);
        row->SetName(users[i].userName);
        go->SetActive(true);
        // The row's invite button looks its friend up by this index, so rows must keep the order
        // of invitableUsers.
        row->index = static_cast<int>(i);
        if (const auto cached = graph.invitableUserHead.find(users[i].userName);
            cached != graph.invitableUserHead.end()) {
            row->SetFrindsHeadTexture(cached->second);
        } else if (!users[i].picUrl.empty()) {
            ShowPicture(row, users[i].userName, users[i].picUrl);
        }
    }
    if (auto* scroll = _viewRoot->GetComponentInParent<UI::UIScrollView>()) scroll->ResetPosition();
}

void FriendsUI::ShowPicture(FriendsItemUI* row, const std::string& name, const std::string& address) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) return;
    auto done = [ref = Engine::ComponentRef<FriendsItemUI>(row), name](const std::string& error,
                                                                       const std::optional<Bytes>& bytes,
                                                                       const std::optional<HeaderMap>&) {
        if (!error.empty()) {
            Engine::Log::Error("GetFriendPic  failed " + error);
            return;
        }
        // Only a picture that decodes is shown and kept.
        if (!bytes || !Image::Decode(*bytes)) {
            Engine::Log::Error("GetFriendPic  failed the download is no picture");
            return;
        }
        auto picture = std::make_shared<const Bytes>(*bytes);
        // The picture is stored under the friend's name before the row is checked, so an answer
        // for a destroyed row still serves the next listing.
        FacebookOpenGraph::Inst().invitableUserHead[name] = picture;
        if (FriendsItemUI* item = ref.get()) item->SetFrindsHeadTexture(picture);
    };
    StartCoroutine(web->GetBinary(address, std::nullopt, std::nullopt, kPictureTimeout, nullptr, done));
}

void FriendsUI::OnClickBtnInviteAll() {
    if (_isInvitedAll) return;
    // A copy, because the callback needs the same ids later as the limit for the reward. The list
    // is empty until the friends have been listed, and then a press does nothing.
    const std::vector<std::string> ids = FacebookOpenGraph::Inst().invitFriendIds;
    if (ids.empty()) return;
    FacebookOpenGraph::SendInvitation(ids, [ids](int code, const std::optional<std::string>& raw) {
        if (code == -1 || !raw) return;
        // Written only after the request went out, so a failed or cancelled one leaves the button
        // usable; Awake reads it the next time the dialog is built.
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_ALL, 1);
        FacebookOpenGraph::InviteFriendsRewards("", *raw, &ids);
    });
}
