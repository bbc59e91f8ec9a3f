#pragma once
// Makes the tweens of its object follow the game clock's pause flag.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "presentation/clock/GameClock.h"

class PauseTween : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Start() override;
    void OnDestroy() override;

    // True pauses every tween aimed at this object; false resumes them.
    void ClockPaused(bool paused);

  private:
    GameClock::ListenerId subscription_ = 0;
};
