/*
 * Keeps a badge on the spin button with the number of present spins left. Two messages drive it: a
 * spin result creates, updates or destroys the badge, and the other message shows or hides it. The
 * badge, its label and number_ belong together, and BadgeNumber() gives -1 while there is no
 * badge.
 */
#include "slot/screen/ActivityProcessor.h"

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
}

void ActivityProcessor::Awake() {
    listeners_.push_back(
        Events::Messenger::AddListener<std::shared_ptr<Data::ISpinResult>, Data::ActivityType, std::int32_t>(
            Msg::GAME_MSG_ON_SPIN_RESULT, [this](std::shared_ptr<Data::ISpinResult> r, Data::ActivityType t,
                                                 std::int32_t c) { OnSpinResult(std::move(r), t, c); }));
    listeners_.push_back(Events::Messenger::AddListener<bool>(Msg::GAME_MSG_SET_PRESENT_SPIN_STATE,
                                                              [this](bool s) { OnSetPresentSpinState(s); }));
}

void ActivityProcessor::OnDestroy() {
    // The handles are matched to their messages by position, so Awake() must add the spin result
    // listener first. If Awake() has not run, the list is empty and nothing is removed.
    if (listeners_.size() == 2) {
        Events::Messenger::RemoveListener(Msg::GAME_MSG_ON_SPIN_RESULT, listeners_[0]);
        Events::Messenger::RemoveListener(Msg::GAME_MSG_SET_PRESENT_SPIN_STATE, listeners_[1]);
    }
    listeners_.clear();
}

std::int32_t ActivityProcessor::BadgeNumber() const {
    return _transPresentSpin ? number_ : -1;
}

void ActivityProcessor::OnSpinResult(std::shared_ptr<Data::ISpinResult> result, Data::ActivityType type,
                                     std::int32_t count) {
    // With no result to read, the number comes from the message itself, and only a positive one
    // makes a badge.
    if (!result) {
        if (type == Data::ActivityType::PRESENT_SPIN_REMAINNING && count > 0) CreateBadge(count);
        return;
    }
    const std::int32_t left = result->PresentSpinRemaining();
    // A paid or free spin leaves the shown number alone: 3 left after a free spin changes nothing.
    // Reaching 0 removes the badge whatever the spin was.
    const bool paidOrFree = result->PayToken() != 0 || result->FreeSpin();
    if (_transPresentSpin) {
        if (left == 0) {
            DestroyBadge();
        } else if (!paidOrFree) {
            number_ = left;
            if (_labelNumber) _labelNumber->SetText(std::to_string(left));
        }
    } else if (left > 0 && !paidOrFree) {
        CreateBadge(left);
    }
}

void ActivityProcessor::OnSetPresentSpinState(bool state) {
    if (_transPresentSpin) _transPresentSpin->SetActive(state);
}

void ActivityProcessor::CreateBadge(std::int32_t count) {
    SlotBase* screen = SlotBase::Inst();
    Engine::GameObject* button = screen ? screen->ButtonSpin() : nullptr;
    if (button && button->FindChild("Free_number/number")) return;
    if (_transPresentSpin) {
        number_ = count;
        if (_labelNumber) _labelNumber->SetText(std::to_string(count));
        return;
    }
    Engine::GameObject* badge =
        button ? Engine::Resources::Instantiate("Prefabs/Free_number", button) : nullptr;
    // If the template cannot be made, a bare object stands in for it; it has no label to write to,
    // but number_ is still kept.
    if (!badge && button) badge = Engine::GameObject::Create("Free_number", button);
    if (!badge) return;
    badge->SetName("Free_number");
    badge->transform().SetLocalScale({1, 1, 1});
    badge->transform().SetLocalPosition({0, 44, 0});
    Engine::GameObject* numberObject = badge->FindChild("number");
    _labelNumber = numberObject ? numberObject->GetComponent<UI::UILabel>() : nullptr;
    if (_labelNumber) _labelNumber->SetText(std::to_string(count));
    _transPresentSpin = badge;
    number_ = count;
    badge->SetActive(true);
}

void ActivityProcessor::DestroyBadge() {
    if (_transPresentSpin) Engine::Destroy(_transPresentSpin);
    // Cleared together, so that the next result finds no badge and takes the creating branch.
    _transPresentSpin = nullptr;
    _labelNumber = nullptr;
    number_ = -1;
}

}  // namespace Zeph::Slot
