#pragma once
// What the machine screen's two coin controllers (after a payout, after a purchase in the
// machine) share: the flight's settings and points, the flight of `normalWinCoins` coins, and
// the plan of every flight, with the balance icon's pulse on the first landing (and the
// dispatched "REFRESH_MYCASH_ANIMATION") and its stop on the last.
#include <cstdint>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "presentation/flights/CoinFlight.h"

class MachineCoinFlight : public Engine::Component {
  public:
    int normalWinCoins = 5;
    float interval = 0.1f;
    float flyTime = 1.68f;
    float startCurve = 0.27f;
    float endCurve = 0.22f;
    float endSize = 0.7f;
    Engine::ObjectRef coinStart;
    Engine::ObjectRef coinEnd;
    Engine::ObjectRef _coinStarPosTrans;
    Engine::ObjectRef _myCoinImage;

    Engine::RoutineRef Send();
    void InitData(Engine::GameObject* startPosTransform, Engine::GameObject* coinImageTransform,
                  Engine::GameObject* payoutCoinImage);
    Engine::RoutineRef FlyCoins(std::int64_t count);

    static const Engine::FieldTable& Fields();

  protected:
    struct Templates {
        Engine::ObjectRef coin, star, flash;
    };
    // The templates a flight makes its coin, star and flash from.
    virtual Templates FlightTemplates() = 0;
};
