/*
 * Wires the two buttons to their handlers, each of which reports the choice before acting: yes
 * quits the app, no merely hides the dialog.
 */
#include "lobby/rewards/ExitLobbyDlgLogic.h"

#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Application.h"

void ExitLobbyDlgLogic::Awake() {
    BindButton(gameObject(), "yes", this, &ExitLobbyDlgLogic::Yes);
    BindButton(gameObject(), "no", this, &ExitLobbyDlgLogic::No);
}

void ExitLobbyDlgLogic::Yes() {
    SendUsage("clkBtnExitYes");
    Engine::Application::Quit();
}

void ExitLobbyDlgLogic::No() {
    SendUsage("clkBtnExitNO");
    SetStatus(false);
}
