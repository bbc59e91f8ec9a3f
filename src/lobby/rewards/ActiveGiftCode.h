#pragma once
// The gift-code panel: the on-screen keyboard takes a code, the server checks it, and a first
// accepted entry of the account adds the inbox message that pays it.
#include <cstdint>
#include <string>

#include "lobby/rewards/GiftCodeRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class ActiveGiftCode : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Start() override;
    void OnActiveGiftCode();
    // The server's answer for the entered code (also the request's callback).
    void OnServerAnswer(const std::string& code, bool ok, const std::optional<std::string>& text);

  private:
    Engine::Routine WaitForKeyboard(std::uint64_t opening);
    bool waiting_ = false;
};
REGISTER_COMPONENT(ActiveGiftCode);
