/*
 * Runs the lobby tile as a small state machine: Connect starts a Facebook login, Invite opens the
 * invitation dialog, and Disabled covers the time either is in progress. A tap on an unconnected
 * tile passes from OnClick through OnLogin and ProcessConnect to OnConnected, each step handed on
 * by a callback. Status changes only mark the tile dirty, and Update repaints it later. Callbacks
 * hold the tile through a ComponentRef, so a late answer that finds the tile gone skips it.
 */
#include "social/LobbyItemSocial.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/social/ProtectedStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "social/InviteFriends.h"

namespace {

// Asked when an answer arrives, not when the tap was made, because the player may have changed
// scene while a request was running.
bool InLobby() {
    return Engine::SceneManager::activeSceneName() == "Lobby";
}

// Forgets a login the server did not take, so the next start-up does not reuse it.
void ForgetLogin() {
    // The kit may be absent; the stored traces of the login are cleared either way.
    if (ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst()) kit->Logout();
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::LAST_USER_USE_FB, 0);
    LocalStorageHelper::UpdateMiscStringConf(StoreKeys::LAST_USER_FB_ID, std::string());
    Social::ProtectedStore::Remove(ZephSocialKitFacebook::kStoredTokenKey);
}

}  // namespace

LobbyItemSocial::LobbyItemSocial() {
    RegisterMessage("OnClick", &LobbyItemSocial::OnClick);
    RegisterMessage("OnLobbyBGClick", &LobbyItemSocial::OnLobbyBGClick);
}

void LobbyItemSocial::OnTileAwake() {
    SetType(LobbyItemType::Social);
    _status = LobbyItemSocialStatus::Connect;
    // Makes the first Update paint the tile even if nobody calls SetStatus.
    dirty = true;
    bgSprite = gameObject()->GetComponent<UI::UISprite>();
    button = gameObject()->GetComponent<UI::UIButton>();
    secondaryCollider = gameObject()->FindChild("secondaryCollider");
}

// The new status counts at once for taps, while the look follows on the next Update. Several
// changes before that Update cost one repaint, and the last one wins.
void LobbyItemSocial::SetStatus(LobbyItemSocialStatus status) {
    _status = status;
    dirty = true;
}

void LobbyItemSocial::Update() {
    if (!dirty) return;
    dirty = false;
    const bool busy = _status == LobbyItemSocialStatus::Disabled;
    // A busy tile keeps the sprite it had, so a tile waiting for a login still shows "facebook";
    // only the button and the secondary collider change.
    if (!busy) {
        const char* sprite = _status == LobbyItemSocialStatus::Connect ? "facebook" : "friends";
        if (bgSprite) bgSprite->spriteName = sprite;
        if (button) button->SetNormalSprite(sprite);
    }
    if (button) button->SetIsEnabled(!busy);
    if (secondaryCollider) secondaryCollider->SetActive(busy);
}

void LobbyItemSocial::Prompt(const std::string& text) {
    if (!InLobby()) return;
    if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->SetPromptLabel(text, kPromptSeconds);
}

void LobbyItemSocial::OnLobbyBGClick() {
    if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->SetMenuViewActive(true);
}

void LobbyItemSocial::OnClick() {
    switch (_status) {
        case LobbyItemSocialStatus::Invite: {
            InviteFriends* dialog = InviteFriends::Create();
            // Leaves before the status changes, so the tile stays tappable when no dialog could be
            // made.
            if (!dialog) return;
            // Set before Show, so that a callback run from inside Show would still leave the tile
            // on Invite as the final status.
            SetStatus(LobbyItemSocialStatus::Disabled);
            dialog->Show([self = Engine::ComponentRef<LobbyItemSocial>(this)] {
                if (LobbyItemSocial* tile = self.get()) tile->SetStatus(LobbyItemSocialStatus::Invite);
            });
            return;
        }
        case LobbyItemSocialStatus::Connect: {
            Engine::Log::Info("onClick social will connect");
            ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
            if (!kit) return;
            SetStatus(LobbyItemSocialStatus::Disabled);
            // The status is already Disabled here, so a second tap during the login falls into the
            // empty case below.
            kit->Login([self = Engine::ComponentRef<LobbyItemSocial>(this)](int code) {
                if (LobbyItemSocial* tile = self.get()) tile->OnLogin(code);
            });
            return;
        }
        case LobbyItemSocialStatus::Disabled:
            return;
    }
}

void LobbyItemSocial::OnLogin(int code) {
    // Any code other than 0 ends the attempt here, before the server is contacted.
    if (code != 0) {
        Prompt(kLoginFailed);
        if (InLobby()) SetStatus(LobbyItemSocialStatus::Connect);
        return;
    }
    ProcessConnect([self = Engine::ComponentRef<LobbyItemSocial>(this)](
                       bool ok, std::optional<std::string> message, std::int64_t reward) {
        if (LobbyItemSocial* tile = self.get()) tile->OnConnected(ok, message, reward);
    });
}

// If the kit, store agent, web client, user id or token is missing, done runs before this method
// returns; otherwise it runs from the web reply. Callers must cope with both timings.
void LobbyItemSocial::ProcessConnect(
    std::function<void(bool ok, std::optional<std::string> message, std::int64_t reward)> done) {
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    WebServiceClient* web = WebServiceClient::Instance();
    const auto fbId = kit ? kit->GetMyUid() : std::nullopt;
    const auto token = kit ? kit->getAccessToken() : std::nullopt;
    if (!agent || !web || !fbId || !token) {
        ForgetLogin();
        done(false, std::nullopt, 0);
        return;
    }
    // The token itself stays in the protected store, where the kit put it at login.
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::LAST_USER_USE_FB, 1);
    // Both values are written before the server answers, which is why the failure path below has
    // to undo them with ForgetLogin.
    LocalStorageHelper::UpdateMiscStringConf(StoreKeys::LAST_USER_FB_ID, *fbId);
    web->ConnectSocial(agent->Uid, agent->Skey, *fbId, *token,
                       [done = std::move(done)](std::optional<ConnectResult> reply) {
                           // No reply and a non-zero retcode fail alike, except that only a real
                           // reply can supply a message for the player.
                           if (reply && reply->retcode == 0) {
                               // What the server granted for this connection, credited through the
                               // change log whether or not the tile is still there (nothing on a
                               // reconnect).
                               const std::int64_t reward = reply->reward.value_or(0);
                               // The agent is looked up again because this runs later than the
                               // call. A missing reward counts as 0 and changes nothing, while a
                               // reward of 5000 adds 5000 chips.
                               if (DataStoreAgent* a = DataStoreAgent::Instance(); a && reward > 0)
                                   a->modifyUserChip(reward, true);
                               done(true, std::nullopt, reward);
                               return;
                           }
                           ForgetLogin();
                           done(false, reply ? reply->message : std::nullopt, 0);
                       });
}

// A failure without a message puts the tile back to Connect silently; the prompt appears only when
// the server sent a text.
void LobbyItemSocial::OnConnected(bool ok, const std::optional<std::string>& message, std::int64_t reward) {
    if (!ok) {
        if (InLobby()) SetStatus(LobbyItemSocialStatus::Connect);
        if (message) Prompt(*message);
        return;
    }
    (void)reward;  // credited on the server's answer
    // The chips were changed before done was called, so the header animates after the balance has
    // moved.
    if (InLobby()) {
        SetStatus(LobbyItemSocialStatus::Invite);
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    }
    if (ZephAnalyticsKitBase* analytics = ZephAnalyticsKitBase::Instace()) {
        const ZephAnalyticsKitBase::Parameters params{{"from", "lobby"}};
        analytics->LogEvent("connect_fb_succ", &params);
    }
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    if (!kit) return;
    // This callback captures no tile, so the name is stored even if the tile has gone. An empty or
    // missing name keeps the old nickname.
    kit->GetMyName([](std::optional<std::string> name) {
        DataStoreAgent* a = DataStoreAgent::Instance();
        if (a && name && !name->empty()) a->nickName = *name;
        if (InLobby())
            if (LobbyManager* header = LobbyManager::Instance()) header->UpdateMyName();
    });
    // The picture is stored in any scene, but only the lobby has a view to refresh. Without a
    // picture the current head stays.
    kit->GetMyPicture([](SocialTexture picture) {
        DataStoreAgent* a = DataStoreAgent::Instance();
        if (!a || !picture) return;
        a->UpdateMyHead(*picture);
        if (InLobby())
            if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateMyHead();
    });
}
