/*
 * Wires the Yes and No children of a confirmation pop-up to their handlers; both report a usage
 * line when a machine screen exists, then Yes hands over to the screen's DoGoHome and No destroys
 * the pop-up.
 */
#include "slot/screen/BackLobbyUI.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIEventListener.h"
#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

void BackLobbyUI::Awake() {
    if (Engine::GameObject* yes = gameObject()->FindChild("Yes"))
        UI::UIEventListener::Get(yes)->onClick = [this](Engine::GameObject*) { Yes(); };
    if (Engine::GameObject* no = gameObject()->FindChild("No"))
        UI::UIEventListener::Get(no)->onClick = [this](Engine::GameObject*) { No(); };
}

void BackLobbyUI::Yes() {
    if (SlotBase* screen = SlotBase::Inst()) {
        if (screen->Services().usageLine) screen->Services().usageLine("clkBtnExitYes");
        screen->DoGoHome();
    }
}

void BackLobbyUI::No() {
    if (SlotBase* screen = SlotBase::Inst())
        if (screen->Services().usageLine) screen->Services().usageLine("clkBtnExitNO");
    // Outside the screen check, so the pop-up closes even with no machine screen.
    Engine::Destroy(gameObject());
}

}  // namespace Zeph::Slot
