/*
 * Turns the big-win event into a visible share panel. Awake registers the listener and a scene
 * hook that registers it again after each load; OnShare then finds or creates the panel and passes
 * the win on by a second event. The callbacks hold component references and do nothing once the
 * manager is gone.
 */
#include "social/SNSShareManger.h"

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/runtime/GameMessageType.h"
#include "core/runtime/GameSingleton.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

// The machine scene's mini-game layer: the panel shows over the reels and under nothing else.
Engine::GameObject* PanelParent() {
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (!root) return nullptr;
    Engine::GameObject* ui = &root->gameObject();
    // The first layer found wins; without either, the panel goes directly under the UI root.
    for (const char* layer : {"mainCamera/MiniGame", "miniGame"})
        if (Engine::GameObject* found = ui->FindChild(layer)) return found;
    return ui;
}

}  // namespace

SNSShareManger* SNSShareManger::Instance() {
    // An object already being destroyed may still be reachable, so it is passed over and a manager
    // is requested anew.
    if (SNSShareManger* manager = _instance.get(); manager && !manager->IsDestroying()) return manager;
    _instance = GameSingleton::GetInstance<SNSShareManger>(kName);
    return _instance.get();
}

void SNSShareManger::Awake() {
    _instance = this;
    Listen();
    Engine::ComponentRef<SNSShareManger> self(this);
    sceneListener_ = Engine::SceneManager::AddSceneLoadedListener([self](const std::string&) {
        if (SNSShareManger* manager = self.get()) manager->Listen();
    });
}

void SNSShareManger::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_ON_MORE_THAN_BIGWIN, listener_);
    // -1 means that Awake never registered the scene hook.
    if (sceneListener_ >= 0) Engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    if (_instance.get() == this) _instance = {};
}

void SNSShareManger::Listen() {
    // Whatever emptied the bus since, exactly one listener of ours stands afterwards.
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_ON_MORE_THAN_BIGWIN, listener_);
    Engine::ComponentRef<SNSShareManger> self(this);
    listener_ = Events::Messenger::AddListener<std::int64_t, bool>(
        GameMessageType::GAME_MSG_ON_MORE_THAN_BIGWIN, [self](std::int64_t win, bool toFeed) {
            if (SNSShareManger* manager = self.get()) manager->OnShare(win, toFeed);
        });
}

void SNSShareManger::OnShare(std::int64_t win, bool isPostToTimeline) {
    ZephSocialKitFacebook* sk = ZephSocialKitFacebook::Inst();
    if (!sk || !sk->hasLoggedIn()) return;
    Engine::GameObject* panel = _gameObj.get();
    // The panel is reused from win to win and built again once it has been destroyed.
    if (!panel || panel->IsDestroying()) {
        Engine::GameObject* parent = PanelParent();
        if (!parent) return;
        panel = Engine::Resources::Instantiate(kPanelTemplate, parent);
        if (!panel) {
            Engine::Log::Error("share panel template " + std::string(kPanelTemplate) + " missing");
            return;
        }
        panel->transform().SetLocalScale({1, 1, 1});
        _gameObj = panel;
    }
    // Activated before the broadcast, so that the panel is up when the win is announced.
    panel->SetActive(true);
    Events::Messenger::Broadcast<std::int64_t, bool>(GameMessageType::GAME_MSG_ON_WINS, win,
                                                     isPostToTimeline);
}
