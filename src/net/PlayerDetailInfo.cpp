/*
 * Manages a single detail pop-up: Instance creates it or returns the open one, Awake resolves its
 * labels from configured child paths, and OnClose gives up the shared reference before destroying
 * the object. The template's buttons reach their handlers through names registered in the
 * constructor. Labels are optional, so code that reads one has to allow for an unset reference.
 */
#include "net/PlayerDetailInfo.h"

#include "core/ui/DrawOrder.h"
#include "net/ChatProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UIRoot.h"

namespace Zeph::Net {

PlayerDetailInfo* PlayerDetailInfo::Instance() {
    if (auto* open = _inst.get()) return open;
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return nullptr;
    Engine::GameObject* object = Engine::Resources::Instantiate(kTemplatePath, root->gameObject());
    if (!object) {
        Engine::Log::Error(std::string("PlayerDetailInfo: no template ") + kTemplatePath);
        return nullptr;
    }
    DrawOrder::RaiseDialog(object);
    auto* popup = object->GetComponent<PlayerDetailInfo>();
    // The template may already carry the component with its label paths set; adding a second one
    // would give a pop-up with empty paths.
    if (!popup) popup = object->AddComponent<PlayerDetailInfo>();
    _inst = popup;
    return popup;
}

// The strings are what the template's buttons refer to, so renaming a method must leave them
// unchanged.
PlayerDetailInfo::PlayerDetailInfo() {
    RegisterMessage("OnClose", &PlayerDetailInfo::OnClose);
    RegisterMessage("OnAddFriendsClick", &PlayerDetailInfo::OnAddFriendsClick);
}

// Message registrations travel with a copy; labels are found again in the copy's Awake.
PlayerDetailInfo::PlayerDetailInfo(const PlayerDetailInfo& other)
    : Component(other),
      userIdPath_(other.userIdPath_),
      namePath_(other.namePath_),
      cashPath_(other.cashPath_),
      levelPath_(other.levelPath_) {}

// The table is built once, on first use. Its keys are the setting names that fill the path
// members, which Awake then reads.
const Engine::FieldTable& PlayerDetailInfo::Fields() {
    static const auto table = Engine::FieldTable::Make<PlayerDetailInfo>({
        Engine::Member("userIdLabel", &PlayerDetailInfo::userIdPath_),
        Engine::Member("nameLabel", &PlayerDetailInfo::namePath_),
        Engine::Member("cashLabel", &PlayerDetailInfo::cashPath_),
        Engine::Member("levelLabel", &PlayerDetailInfo::levelPath_),
    });
    return table;
}

void PlayerDetailInfo::Awake() {
    // An empty path or a child that is not found leaves the reference unset instead of failing, so
    // a template may leave labels out.
    auto bind = [this](Engine::Ref<UI::UILabel>& ref, const std::string& path) {
        if (path.empty()) return;
        if (auto* child = gameObject()->FindChild(path)) ref = child->GetComponent<UI::UILabel>();
    };
    bind(_userId, userIdPath_);
    bind(_nameLabel, namePath_);
    bind(_cashLabel, cashPath_);
    bind(_levelLabel, levelPath_);
}

void PlayerDetailInfo::OnDestroy() {
    // OnClose may already have cleared the reference and a new pop-up taken its place before this
    // one is destroyed; the comparison keeps the new one registered.
    if (_inst.get() == this) _inst.Reset();
}

void PlayerDetailInfo::Show(const Protocol::slot::PlayerInfo& /*playerInfo*/) {
    if (Engine::SceneManager::activeSceneName() != "Lobby") transform().SetLocalScale({3, 3, 1});
    gameObject()->SetActive(true);
}

// Gives an empty string when the label is not bound, so callers need no check of their own.
std::string PlayerDetailInfo::UserIdText() const {
    return _userId ? _userId->text() : std::string();
}

void PlayerDetailInfo::OnClose() {
    Engine::Log::Info("PlayerDetailInfo: OnClose" + UserIdText() +
                      " myNickName: " + StarmoorCasinoSDK::_myNickName());
    // Cleared before the destroy request, so that a call to Instance right after closing builds a
    // new pop-up and does not return the one on its way out.
    _inst.Reset();
    Engine::Destroy(gameObject());
}

void PlayerDetailInfo::OnAddFriendsClick() {
    const std::string userId = UserIdText();
    const std::string nick = StarmoorCasinoSDK::_myNickName();
    Engine::Log::Info("PlayerDetailInfo: userId: " + userId + " myNickName: " + nick);
    ChatProtoHandler::FriendInviteReq(userId, nick);
}

}  // namespace Zeph::Net
