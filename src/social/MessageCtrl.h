#pragma once
// The inbox dialog (template "Prefabs/MessageBoxPrefab_new", opened from the lobby's menu): a row
// per message of the inbox, or one welcome row when it is empty. Rows go under
// "MessageBox/MessageItemsRoot/UIGrid"; the close control carries MessageClose.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

struct MessageDataI;
class MessageItemLogic;

class MessageCtrl : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "MessageBoxPrefab_new";
    static constexpr const char* kItemTemplate = "Prefabs/MessageItemPrefab";
    static constexpr const char* kWelcomeTemplate = "Prefabs/welcomeMsg";
    static constexpr float acceptableUIAspectMin = 1.778f;

    // The open dialog, made under the UI root on demand; null without a UI root.
    static MessageCtrl* Instance();
    static bool IsShowing();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(std::function<void()> onClose);
    void Close();
    MessageItemLogic* AddItem(const MessageDataI& message);
    void AddWelcomeItem();
    const std::vector<Engine::ComponentRef<MessageItemLogic>>& rows() const { return _listMessageItmes; }

  private:
    Engine::GameObject* _itemsRootTrans = nullptr;
    std::vector<Engine::ComponentRef<MessageItemLogic>> _listMessageItmes;
    std::vector<std::function<void()>> _onClose;
    static inline Engine::ComponentRef<MessageCtrl> _instance;
};
REGISTER_COMPONENT(MessageCtrl);

// The dialog's close control.
class MessageClose : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    MessageClose();
    void OnClick();
};
REGISTER_COMPONENT(MessageClose);
