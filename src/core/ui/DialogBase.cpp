#include "core/ui/DialogBase.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

DialogBase::DialogBase() {
    RegisterMessage("OnHideAnimFinished", &DialogBase::OnHideAnimFinished);
    RegisterMessage("OnShowAnimFinished", &DialogBase::OnShowAnimFinished);
}

void DialogBase::Awake() {
    m_originalPosition = transform().position();
    SetHiddenPosition();
    if (UI::UIRoot* root = UI::UIRoot::Current()) {
        const Engine::Vector3 world = transform().position();
        gameObject()->SetParent(root->gameObject());
        transform().SetPosition(world);
    }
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

// Only a dialog drawn by a widget or panel has an alpha to fade.
bool HasAlpha(const Engine::GameObject* object) {
    return object->GetComponent<UI::UIWidget>() != nullptr || object->GetComponent<UI::UIPanel>() != nullptr;
}

}  // namespace

void DialogBase::DoShowAnimation() {
    m_showAnimState = ShowAnimState::IN_PROGRESS;
    Engine::GameObject* self = gameObject();
    // Fade in, punch the scale from START_SCALE up to END_SCALE and drift a little. The
    // after-punch scale is where a settling step would end; this animation leaves the state
    // IN_PROGRESS until OnShowAnimFinished is called some other way.
    if (HasAlpha(self)) {
        Tween::Fade(self, 0, 0);
        Tween::Fade(self, 1, kFadeSeconds);
    }
    transform().SetLocalScale(START_SCALE);
    Tween::Scale(self, END_SCALE, kPunchSeconds);
    Tween::Move(self, transform().position() + kDrift, kDriftSeconds);
}

void DialogBase::DoHideAnimation() {
    Engine::GameObject* self = gameObject();
    if (HasAlpha(self)) Tween::Fade(self, 0, kFadeSeconds);
    Engine::ComponentRef<DialogBase> me(this);
    Tween::Scale(self, START_SCALE, kFadeSeconds).OnComplete([me] {
        if (me) me->gameObject()->SendMessage("OnHideAnimFinished");
    });
}

void DialogBase::SetShownPosition() {
    transform().SetPosition(m_originalPosition);
}

void DialogBase::SetHiddenPosition() {
    transform().SetPosition(HIDDEN_POSITION);
}
