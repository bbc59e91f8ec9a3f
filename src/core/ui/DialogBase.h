#pragma once
// A stand-alone dialog: shown at the place it woke in, hidden behind the UI camera, with a
// punch-in show animation, a scale-fade hide animation and hide listeners.
#include <vector>

#include "core/runtime/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class DialogBase : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    enum class ShowAnimState { NOT_CALLED = 0, IN_PROGRESS = 1, FINISHED = 2 };
    using HideCallback = Delegate<DialogBase*, const ListenerUserData&>;

    class HideListener : public EventListener<HideCallback> {
      public:
        using EventListener<HideCallback>::EventListener;
        void Fire(DialogBase* dialog) const { m_callback(dialog, m_userData); }
    };

    static constexpr Engine::Vector3 START_SCALE{0.01f, 0.01f, 0.01f};
    static constexpr Engine::Vector3 END_SCALE{520, 520, 520};
    static constexpr Engine::Vector3 AFTER_PUNCH_SCALE{500, 500, 500};
    // The UI camera sits at the origin and never moves: 1000 units behind it.
    static constexpr Engine::Vector3 HIDDEN_POSITION{0, 0, -1000};

    DialogBase();

    void Awake() override;
    virtual void Show();
    virtual void Hide();
    virtual bool IsShown() const { return m_shown; }
    virtual void OnHideAnimFinished();
    virtual void OnShowAnimFinished();

    // False for a listener equal to one already added.
    bool AddHideListener(HideCallback callback, ListenerUserData userData = nullptr);
    // True when an equal listener was removed.
    bool RemoveHideListener(HideCallback callback, ListenerUserData userData = nullptr);

    void DoShowAnimation();
    void DoHideAnimation();
    void SetShownPosition();
    void SetHiddenPosition();

    ShowAnimState showAnimState() const { return m_showAnimState; }
    Engine::Vector3 originalPosition() const { return m_originalPosition; }

  private:
    Engine::Routine HideWhenAble();
    void FireHideListeners();

    ShowAnimState m_showAnimState = ShowAnimState::NOT_CALLED;
    bool m_shown = false;
    Engine::Vector3 m_originalPosition{};
    std::vector<HideListener> m_hideListeners;
};
REGISTER_COMPONENT(DialogBase);
