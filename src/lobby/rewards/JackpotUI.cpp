/*
 * Opens the jackpot chooser for one machine and passes that machine's id to the game trigger when
 * a bet is clicked; a second panel here can only be closed. Open stores the id, Start uses it for
 * the icon and EnterMachine hands it to the hook.
 */
#include "lobby/rewards/JackpotUI.h"

#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISprite.h"

JackpotUI* JackpotUI::Open(const std::string& slotId) {
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    JackpotUI* ui = go ? go->GetComponent<JackpotUI>() : nullptr;
    // The id is set only after Instantiate returns, so code in Awake cannot count on it.
    if (ui) ui->_slotId = slotId;
    return ui;
}

void JackpotUI::Awake() {
    RegisterMessage("Bet1OnClick", &JackpotUI::Bet1OnClick);
    RegisterMessage("Bet2OnClick", &JackpotUI::Bet2OnClick);
    RegisterMessage("Bet3OnClick", &JackpotUI::Bet3OnClick);
    RegisterMessage("Bet4OnClick", &JackpotUI::Bet4OnClick);
    RegisterMessage("OnClose", &JackpotUI::OnClose);
}

void JackpotUI::Start() {
    if (auto* icon = Widget<UI::UISprite>(gameObject(), "slotIcon"))
        icon->spriteName = DataStoreAgent::getMainSpriteName(_slotId, false).value_or("");
}

// The four bet handlers all end here, and the chosen bet is not passed on. Without a hook the
// click does nothing.
void JackpotUI::EnterMachine() {
    if (const auto& trigger = RewardHooks::Get().triggerGame) trigger(_slotId);
}

void JackpotUI::OnClose() {
    Engine::Destroy(gameObject(), kCloseDelay);
}

void JackpotNetUI::Awake() {
    RegisterMessage("OnClose", &JackpotNetUI::OnClose);
}

void JackpotNetUI::OnClose() {
    Engine::Destroy(gameObject(), JackpotUI::kCloseDelay);
}
