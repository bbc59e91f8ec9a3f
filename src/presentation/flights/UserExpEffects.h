#pragma once
// The experience stars of a machine scene: after a paid spin a small stream of stars (more for
// a higher bet per line) rises from the middle of the machine and flies to the player-info
// panel. The experience was already added by the screen; when a flight's first star lands,
// that flight's callback refreshes the experience bar and a shine plays on the panel.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/events/Messenger.h"

class UserExpEffects : public Engine::Component {
  public:
    static constexpr int kStarOrder = 30;
    static constexpr int kBodyOrder = 31;
    static constexpr float kShineScale = 15;
    // (bet-per-line threshold, stars), in row order.
    static constexpr std::array<std::pair<std::int64_t, int>, 10> _expStarArray{{{1, 1},
                                                                                 {5, 2},
                                                                                 {20, 3},
                                                                                 {100, 4},
                                                                                 {500, 5},
                                                                                 {2000, 6},
                                                                                 {10000, 7},
                                                                                 {50000, 8},
                                                                                 {200000, 9},
                                                                                 {1000000, 10}}};

    Engine::ObjectRef _starBegin;
    Engine::ObjectRef _starEnd;
    Engine::ObjectRef _coinStarPosTrans;
    Engine::ObjectRef _fxCamera;
    std::string pfxUpStarPlanPrefab;  // template resources
    std::string pfxShinePrefab;
    float flyTime = 2;
    float interval = 0.06f;
    float _starBeginRange = 0.5f;
    float _startX = 0.5f;
    float _endX = 0.8f;
    float startCurve = 0.1f;
    float endCurve = 0.05f;
    Engine::ObjectRef _myInfoGO;
    std::function<void()> _callback;  // the latest event's

    void Awake() override;
    void OnDestroy() override;

    void OnPlayExpEffect(int incExp, std::function<void()> action);
    static int getStarCount(std::int64_t betUnit);
    Engine::RoutineRef FlyStars(std::int64_t count);

    // The pauses between launches draw from this generator (seeded per scene object).
    Engine::Rng& rng() { return rng_; }

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    struct Flight;
    Engine::Routine FlyStarsRoutine(std::shared_ptr<Flight> flight);
    Engine::Routine FlyOneStar(std::shared_ptr<Flight> flight, int which);

    Events::ListenerId listener_ = 0;
    Engine::Rng rng_{Engine::Random::kDefaultSeed};
};
REGISTER_COMPONENT(UserExpEffects);
