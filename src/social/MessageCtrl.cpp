/*
 * Builds, fills and closes the inbox dialog, of which one instance at a time is remembered.
 * Instance returns the open dialog or creates it, Show adds rows from both lists of
 * MessageManager, and Close runs the waiting callbacks before destroying the object. IsShowing
 * only looks and never creates.
 */
#include "social/MessageCtrl.h"

#include <algorithm>

#include "core/ui/uiRootCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIGrid.h"
#include "presentation/effects/PrefebFactory.h"
#include "social/MessageItemLogic.h"
#include "social/MessageManager.h"

MessageCtrl* MessageCtrl::Instance() {
    if (MessageCtrl* dialog = _instance.get()) return dialog;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    MessageCtrl* dialog = go->GetComponent<MessageCtrl>();
    // A template without the component gets one added, so the caller receives a usable dialog
    // either way.
    if (dialog == nullptr) dialog = go->AddComponent<MessageCtrl>();
    _instance = Engine::ComponentRef<MessageCtrl>(dialog);
    return dialog;
}

bool MessageCtrl::IsShowing() {
    const MessageCtrl* dialog = _instance.get();
    return dialog != nullptr && dialog->gameObject()->activeInHierarchy();
}

void MessageCtrl::Awake() {
    _itemsRootTrans = gameObject()->FindChild("MessageBox/MessageItemsRoot/UIGrid");
}

void MessageCtrl::Start() {
    const float aspect = uiRootCtrl::getActiveUIAspect();
    // Shrinks the dialog on narrow screens: an aspect of 1.333 gives 1.333 / 1.778, about 0.75,
    // while wider ones stay at 1. Outside the lobby the result is tripled, here to about 2.25. An
    // aspect of 0 or less counts as 1.
    float f = aspect > 0 ? std::min(1.0f, aspect / acceptableUIAspectMin) : 1.0f;
    if (Engine::SceneManager::activeSceneName() != "Lobby") f *= 3;
    transform().SetLocalScale({f, f, f});
}

void MessageCtrl::OnDestroy() {
    // Compared first, so that the late destruction of an old dialog cannot drop the reference to a
    // newer one.
    if (_instance.get() == this) _instance = {};
}

void MessageCtrl::Show(std::function<void()> onClose) {
    gameObject()->SetActive(true);
    std::size_t count = 0;
    if (MessageManager* inbox = MessageManager::Instance()) {
        for (const MessageDataI& m : inbox->_msgFromServer)
            AddItem(m);
        count += inbox->_msgFromServer.size();
        if (inbox->_listMessageDataI) {
            for (const MessageDataI& m : *inbox->_listMessageDataI)
                AddItem(m);
            count += inbox->_listMessageDataI->size();
        }
    }
    // Counts messages, not rows built: 2 from the server and 3 listed make 5, so no welcome row.
    if (count == 0) AddWelcomeItem();
    // The grid is laid out once, after the last row has been added.
    if (_itemsRootTrans)
        if (auto* grid = _itemsRootTrans->GetComponent<UI::UIGrid>()) grid->Reposition();
    if (onClose) _onClose.push_back(std::move(onClose));
}

MessageItemLogic* MessageCtrl::AddItem(const MessageDataI& message) {
    if (_itemsRootTrans == nullptr) return nullptr;
    Engine::GameObject* row = Engine::Resources::Instantiate(kItemTemplate, _itemsRootTrans);
    if (row == nullptr) return nullptr;
    row->transform().SetLocalScale({1, 1, 1});
    MessageItemLogic* logic = row->GetComponent<MessageItemLogic>();
    // A row without the logic component is still shown and returned as null, but not tracked.
    if (logic != nullptr) {
        logic->setData(message);
        _listMessageItmes.emplace_back(logic);
    }
    row->SetActive(true);
    return logic;
}

void MessageCtrl::AddWelcomeItem() {
    if (_itemsRootTrans == nullptr) return;
    Engine::GameObject* row = Engine::Resources::Instantiate(kWelcomeTemplate, _itemsRootTrans);
    if (row == nullptr) return;
    row->transform().SetLocalScale({1, 1, 1});
    row->transform().SetLocalPosition({0, 0, 0});
    row->SetActive(true);
}

void MessageCtrl::Close() {
    std::vector<std::function<void()>> callbacks;
    // Swapped out first, so a callback that registers another one cannot alter the list being
    // walked.
    callbacks.swap(_onClose);
    for (auto& cb : callbacks)
        if (cb) cb();
    gameObject()->SetActive(false);
    // From here on Instance builds a new dialog instead of handing out the one being destroyed.
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject());
}

MessageClose::MessageClose() {
    RegisterMessage("OnClick", &MessageClose::OnClick);
}

void MessageClose::OnClick() {
    Engine::Log::Info("Message close onclick");
    // Checked first, because Instance alone would create a dialog just to close it.
    if (MessageCtrl::IsShowing())
        if (MessageCtrl* dialog = MessageCtrl::Instance()) dialog->Close();
}
