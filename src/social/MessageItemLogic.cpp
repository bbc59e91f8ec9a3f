/*
 * Drives one inbox row, which works on its own copy of the message. setData fills the labels and
 * decides whether the claim button shows; ButtonClick checks the reward data and, for a message
 * with a msg_id, hands the claim to MessageManager, whose answer settles the row.
 */
#include "social/MessageItemLogic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UILabel.h"

MessageItemLogic::MessageItemLogic() {
    RegisterMessage("ButtonClick", &MessageItemLogic::ButtonClick);
}

void MessageItemLogic::Awake() {
    // Gives null for a missing child or label, so each use checks its pointer.
    const auto label = [this](const char* path) -> UI::UILabel* {
        Engine::GameObject* go = gameObject()->FindChild(path);
        return go ? go->GetComponent<UI::UILabel>() : nullptr;
    };
    _labelBody = label("txt");
    _time = label("time");
    _buttonTrans = gameObject()->FindChild("button");
    _btnLabel = label("button/label");
}

bool MessageItemLogic::claimShown() const {
    // Reads the button's own flag, so it stays true while the whole row is hidden during a claim.
    return _buttonTrans != nullptr && _buttonTrans->activeSelf();
}

void MessageItemLogic::setData(const MessageDataI& message) {
    _messageData = message;
    if (_labelBody) _labelBody->SetText(message.message);
    SetMsgCreateTime(message.created_time);
    const bool claimable = message.data && !message.processed;
    // A message without data has nothing to claim and counts as processed, in this row's copy
    // only.
    if (!claimable) _messageData.processed = true;
    if (_buttonTrans) _buttonTrans->SetActive(claimable);
}

void MessageItemLogic::SetMsgCreateTime(const std::string& text) {
    if (_time) _time->SetText(text);
}

void MessageItemLogic::ButtonClick() {
    // Ignores further taps until the running claim has been answered.
    if (claiming_) return;
    if (!_messageData.data || _messageData.data->empty()) {
        Engine::Log::Error("no data in message, why do it come here?");
        return;
    }
    const Json reward = JsonText::Parse(*_messageData.data);
    // The content is only checked for being a JSON object; a list such as [1] hides the row for
    // good and marks it processed.
    if (!reward.is_object()) {
        Engine::Log::Error("data is invalid {} format! " + _messageData.fb_app_id.value_or(""));
        gameObject()->SetActive(false);
        _messageData.processed = true;
        return;
    }
    MessageManager* inbox = MessageManager::Instance();
    if (inbox == nullptr) return;
    // The msg_id wins when a message carries both ids.
    if (_messageData.msg_id) {
        // The row goes while the server pays; a failed claim brings it back to be tried again.
        claiming_ = true;
        gameObject()->SetActive(false);
        inbox->ClaimServerMessage(_messageData, [self = Engine::ComponentRef<MessageItemLogic>(this)](
                                                    MessageManager::ClaimResult result) {
            // The row may have been destroyed with the dialog before the answer came.
            MessageItemLogic* row = self.get();
            if (row == nullptr) return;
            row->claiming_ = false;
            if (result == MessageManager::ClaimResult::Failed) {
                row->gameObject()->SetActive(true);
                return;
            }
            row->_messageData.processed = true;
        });
        return;
    }
    if (_messageData.fb_id) {
        // The social network's side is not reached here: without a way to delete the request
        // the row stays with its claim and nothing is credited.
        Engine::Log::Info("DeleteFBMessage: " + *_messageData.fb_id);
        gameObject()->SetActive(true);
    }
}
