/*
 * Declares the exit confirmation, which is shown and hidden by switching its object on and off, so
 * one instance can be reused.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

// The dialog that asks before the app closes. Children: "yes", "no".
class ExitLobbyDlgLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Yes();
    void No();
    void SetStatus(bool shown) { gameObject()->SetActive(shown); }
    // Reads the object's own active flag, the one SetStatus sets, and not its parents' state.
    bool GetStatus() const { return gameObject()->activeSelf(); }
};
REGISTER_COMPONENT(ExitLobbyDlgLogic);
