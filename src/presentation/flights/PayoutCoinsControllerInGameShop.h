#pragma once
// The coin flight after a purchase made inside a machine: from the buy button (the object the
// "Prefabs/PayoutCtrlInGameShop" template is placed under) to the balance icon.
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "presentation/flights/CoinFlight.h"
#include "presentation/flights/MachineCoinFlight.h"

class PayoutCoinsControllerInGameShop : public MachineCoinFlight {
  public:
    static constexpr const char* kTemplate = "Prefabs/PayoutCtrlInGameShop";

    // Template resources.
    std::string coinPrefab = CoinTemplates::kCoin;
    std::string pfxCoinStarPrefab = CoinTemplates::kStar;
    std::string pfxCoinAperaturePrefab = CoinTemplates::kFlash;

    // Coins start at this object: set on the first run, after the screen's InitData.
    void Start() override;

    // Sets coinStart; returns the previous one.
    Engine::GameObject* InitStartPos(Engine::GameObject* startPosTransform);
    // Runs `callback` after dTime seconds of engine time.
    Engine::RoutineRef DelayAction(float dTime, std::function<void()> callback);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    Templates FlightTemplates() override;

  private:
    Engine::Routine Delay(float dTime, std::function<void()> callback);
};
REGISTER_COMPONENT(PayoutCoinsControllerInGameShop);
