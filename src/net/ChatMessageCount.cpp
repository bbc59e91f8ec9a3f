/*
 * Polls the public-chat queue about once a second and shows its size on a badge, which is hidden
 * while the queue is empty.
 */
#include "net/ChatMessageCount.h"

#include "net/ChatProtoHandler.h"
#include "platform/engine/Time.h"
#include "platform/ui/Settings.h"

namespace Zeph::Net {

const Engine::FieldTable& ChatMessageCount::Fields() {
    static const auto table = Engine::FieldTable::Make<ChatMessageCount>({
        Engine::Member("countLabel", &ChatMessageCount::countLabelPath_),
    });
    return table;
}

void ChatMessageCount::Awake() {
    if (_countLabel || countLabelPath_.empty()) return;
    if (auto* child = gameObject()->FindChild(countLabelPath_))
        _countLabel = child->GetComponent<UI::UILabel>();
}

void ChatMessageCount::Update() {
    const float now = Engine::Time::time();
    // At exactly one second it still waits; with _startTime at 0 the first count comes once the
    // clock passes 1.
    if (now <= _startTime + static_cast<float>(TIME_INTERVAL)) return;
    _startTime = now;
    _msgCount = ChatProtoHandler::GetChatMessageCount();
    UI::UILabel* label = _countLabel.get();
    if (!label) return;
    Engine::GameObject* badge = label->gameObject()->parent();
    // The hidden label keeps its last number until the next positive count replaces it.
    if (_msgCount <= 0) {
        if (badge) badge->SetActive(false);
        return;
    }
    label->SetText(std::to_string(_msgCount));
    if (badge) badge->SetActive(true);
}

}  // namespace Zeph::Net
