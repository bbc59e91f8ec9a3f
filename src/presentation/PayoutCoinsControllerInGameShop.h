#pragma once
// The coin flight after a purchase made inside a machine: from the buy button (the object the
// "Prefabs/PayoutCtrlInGameShop" template is placed under) to the balance icon.
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "presentation/CoinFlight.h"

class PayoutCoinsControllerInGameShop : public Engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/PayoutCtrlInGameShop";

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
    // Template resources.
    std::string coinPrefab = CoinTemplates::kCoin;
    std::string pfxCoinStarPrefab = CoinTemplates::kStar;
    std::string pfxCoinAperaturePrefab = CoinTemplates::kFlash;

    // Coins start at this object: set on the first run, after the screen's InitData.
    void Start() override;

    Engine::RoutineRef Send();
    void InitData(Engine::GameObject* startPosTransform, Engine::GameObject* coinImageTransform,
                  Engine::GameObject* payoutCoinImage);
    // Sets coinStart; returns the previous one.
    Engine::GameObject* InitStartPos(Engine::GameObject* startPosTransform);
    // Runs `callback` after dTime seconds of engine time.
    Engine::RoutineRef DelayAction(float dTime, std::function<void()> callback);
    Engine::RoutineRef FlyCoins(std::int64_t count);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine Delay(float dTime, std::function<void()> callback);
};
REGISTER_COMPONENT(PayoutCoinsControllerInGameShop);
