/*
 * Moves a dialog between the place it woke at and a parking spot behind the camera, and switches
 * its panel's modal flag with each move. Awake records the place and parks the dialog, which gives
 * Show a position to return to. The animations are started by separate calls and report back by
 * message name: the end of the show animation updates the state, the end of the hide animation
 * parks the dialog and calls the hide listeners.
 */
#include "core/ui/DialogBase.h"

#include <algorithm>

#include "core/runtime/ClientLinks.h"
#include "core/ui/DrawOrder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"

DialogBase::DialogBase() {
    // The animations are given only a method name, so these strings must match the ones passed in
    // DoShowAnimation and DoHideAnimation.
    RegisterMessage("OnHideAnimFinished", &DialogBase::OnHideAnimFinished);
    RegisterMessage("OnShowAnimFinished", &DialogBase::OnShowAnimFinished);
}

void DialogBase::Awake() {
    // Read before parking: after SetHiddenPosition the place the dialog woke in would be lost.
    m_originalPosition = transform().position();
    SetHiddenPosition();
    if (UI::UIRoot* root = UI::UIRoot::Current()) {
        // Saved and set again after the change of parent, so the dialog stays at the parked world
        // position whatever transform the root has.
        const Engine::Vector3 world = transform().position();
        gameObject()->SetParent(root->gameObject());
        transform().SetPosition(world);
    }
    // Also adds a panel when the dialog has none, which SetModal looks for when the dialog is
    // shown.
    DrawOrder::RaiseTo(gameObject(), DrawOrder::kDialog);
}

void DialogBase::Show() {
    m_shown = true;
    SetShownPosition();
}

void DialogBase::Hide() {
    m_shown = false;
    StartCoroutine(HideWhenAble());
}

Engine::Routine DialogBase::HideWhenAble() {
    co_await Engine::NextFrame();
}

void DialogBase::OnHideAnimFinished() {
    // Parking comes first, so a listener that shows the dialog again is not undone by it.
    SetHiddenPosition();
    FireHideListeners();
}

void DialogBase::OnShowAnimFinished() {
    m_showAnimState = ShowAnimState::FINISHED;
}

bool DialogBase::AddHideListener(HideCallback callback, ListenerUserData userData) {
    HideListener listener(std::move(callback), std::move(userData));
    if (std::find(m_hideListeners.begin(), m_hideListeners.end(), listener) != m_hideListeners.end())
        return false;
    m_hideListeners.push_back(std::move(listener));
    return true;
}

bool DialogBase::RemoveHideListener(HideCallback callback, ListenerUserData userData) {
    const HideListener listener(std::move(callback), std::move(userData));
    const auto it = std::find(m_hideListeners.begin(), m_hideListeners.end(), listener);
    if (it == m_hideListeners.end()) return false;
    m_hideListeners.erase(it);
    return true;
}

void DialogBase::FireHideListeners() {
    // A snapshot: listeners added or removed by a callback count from the next firing.
    const std::vector<HideListener> snapshot = m_hideListeners;
    for (const HideListener& listener : snapshot)
        listener.Fire(this);
}

namespace {

// The effects live in the toolkit above core; the client wires them before its first frame.
IDialogAnimation* Animation() {
    IDialogAnimation* animation = ClientLinks::DialogAnimation();
    if (!animation) Engine::Log::Error("DialogBase: no dialog animation is wired");
    return animation;
}

}  // namespace

void DialogBase::DoShowAnimation() {
    // Set before the animation starts, so a finish message can't be overwritten by it.
    m_showAnimState = ShowAnimState::IN_PROGRESS;
    if (IDialogAnimation* animation = Animation())
        animation->ShowWithPunch(gameObject(), START_SCALE, END_SCALE, AFTER_PUNCH_SCALE,
                                 "OnShowAnimFinished", false);
}

void DialogBase::DoHideAnimation() {
    if (IDialogAnimation* animation = Animation())
        animation->ScaleFade(gameObject(), START_SCALE, "OnHideAnimFinished");
}

namespace {
// A shown dialog takes every tap over the screen under it; a hidden one (parked behind the
// camera) none.
void SetModal(Engine::GameObject* dialog, bool modal) {
    if (auto* panel = dialog ? dialog->GetComponent<UI::UIPanel>() : nullptr) panel->modal = modal;
}
}  // namespace

void DialogBase::SetShownPosition() {
    SetModal(gameObject(), true);
    transform().SetPosition(m_originalPosition);
}

void DialogBase::SetHiddenPosition() {
    SetModal(gameObject(), false);
    transform().SetPosition(HIDDEN_POSITION);
}
