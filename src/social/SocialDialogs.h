#pragma once
// The service through which the lobby and the machine screens open the player's own dialogs
// (found by name, so they need no link to this library).
#include "core/lobby/SocialServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class SocialDialogs : public Engine::Component, public ISocialDialogs {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void ShowMyDetails(bool inGame) override;
    bool IsMyDetailsShowing() const override;
    void ShowSettings() override;
    void ShowProfileEditor() override;
    void ShowLeaderBoard() override;
    void ShowFriends() override;
};
REGISTER_COMPONENT(SocialDialogs);
