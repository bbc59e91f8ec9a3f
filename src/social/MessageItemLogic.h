#pragma once
// One inbox row: the message text ("txt"), its time ("time") and, while its reward waits, the
// claim button ("button", label "button/label"). A claim hides the row; the server pays it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "social/MessageManager.h"

namespace UI {
class UILabel;
}

class MessageItemLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    MessageItemLogic();
    void Awake() override;
    void setData(const MessageDataI& message);
    void ButtonClick();
    void SetMsgCreateTime(const std::string& text);
    const MessageDataI& messageData() const { return _messageData; }
    bool claimShown() const;

  private:
    MessageDataI _messageData;
    UI::UILabel* _labelBody = nullptr;
    UI::UILabel* _time = nullptr;
    Engine::GameObject* _buttonTrans = nullptr;
    UI::UILabel* _btnLabel = nullptr;
    bool claiming_ = false;
};
REGISTER_COMPONENT(MessageItemLogic);
