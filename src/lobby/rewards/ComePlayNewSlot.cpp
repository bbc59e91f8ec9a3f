/*
 * Shows a timed offer to play another machine. Open creates the object, fills in the machine and
 * calls Show, which sets the picture and starts the 5 s countdown; a tap broadcasts the machine's
 * id and closes the offer sooner.
 */
#include "lobby/rewards/ComePlayNewSlot.h"

#include "core/ui/DrawOrder.h"
#include "lobby/rewards/ScreenScale.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UISprite.h"

std::optional<std::string> ComePlayNewSlot::PictureOf(const std::string& slotId) {
    if (slotId.empty() || slotId[0] != 's') return std::nullopt;
    // The prefix is fixed and not padded to a width: "s12" gives "0012_x".
    return "00" + slotId.substr(1) + "_x";
}

ComePlayNewSlot* ComePlayNewSlot::Open(Engine::GameObject* parent, std::string slotId,
                                       std::int32_t unlockLevel) {
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, parent);
    DrawOrder::RaiseTo(go, DrawOrder::kDialog);
    ComePlayNewSlot* offer = go ? go->GetComponent<ComePlayNewSlot>() : nullptr;
    if (offer == nullptr) return nullptr;
    // The id must be set before Show, which closes an offer whose id is empty.
    offer->SlotMachineId = std::move(slotId);
    offer->UnlockLevel = unlockLevel;
    offer->Show();
    return offer;
}

void ComePlayNewSlot::Awake() {
    RegisterMessage("OnPlayNewSlot", &ComePlayNewSlot::OnPlayNewSlot);
    RegisterMessage("OnClose", &ComePlayNewSlot::OnClose);
    slotSprite_ = Widget<UI::UISprite>(gameObject(), "slotSprite");
}

void ComePlayNewSlot::Start() {
    const float scale = DialogScale();
    transform().SetLocalScale({scale, scale, scale});
}

void ComePlayNewSlot::Show() {
    if (SlotMachineId.empty()) {
        OnClose();
        return;
    }
    // An id that gives no picture name still shows the offer, with the sprite the template came
    // with.
    if (const auto picture = PictureOf(SlotMachineId); picture && slotSprite_)
        slotSprite_->spriteName = *picture;
    gameObject()->SetActive(true);
    Engine::Destroy(gameObject(), kShowSeconds);
}

void ComePlayNewSlot::OnPlayNewSlot() {
    Events::Messenger::Broadcast<std::string>("LoadNewSlotInGame", SlotMachineId);
    // A tap 2 s after opening asks for removal at 2.5 s instead of waiting for the full 5 s.
    Engine::Destroy(gameObject(), kPlayCloseDelay);
}

void ComePlayNewSlot::OnClose() {
    Engine::Destroy(gameObject());
}
