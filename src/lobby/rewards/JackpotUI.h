#pragma once
// The jackpot bet chooser a jackpot-enabled machine tile opens ("JackpotUI"), and the
// networked-jackpot panel, which only closes.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class JackpotUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "JackpotUI";
    static constexpr float kCloseDelay = 0.4f;
    std::string _slotId;

    // Creates the chooser under the UI root for a machine; null without a UI root.
    static JackpotUI* Open(const std::string& slotId);
    void Awake() override;
    void Start() override;
    void Bet1OnClick() { EnterMachine(); }
    void Bet2OnClick() { EnterMachine(); }
    void Bet3OnClick() { EnterMachine(); }
    void Bet4OnClick() { EnterMachine(); }
    void OnClose();

  private:
    void EnterMachine();
};
REGISTER_COMPONENT(JackpotUI);

class JackpotNetUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void OnClose();
};
REGISTER_COMPONENT(JackpotNetUI);
