#pragma once
// The machine screen's coin flight after a spin's payout: from the win label to the balance
// icon, more coins the larger the win against the machine's big and mega thresholds. It only
// presents (the screen has already set the cash); when the first coin lands the icon pulses
// and "REFRESH_MYCASH_ANIMATION" is raised through the dispatcher.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "presentation/flights/MachineCoinFlight.h"
#include "slotmath/config/ConfigData.h"

// The current machine's win thresholds, per run. The machine screen sets `current` when it
// wakes; without one the configuration defaults hold.
struct MachineWinThresholds {
    std::function<Zeph::Data::ConfigDataWins()> current;
    static std::shared_ptr<MachineWinThresholds> Of();
    Zeph::Data::ConfigDataWins Get() const { return current ? current() : Zeph::Data::ConfigDataWins{}; }
};

class PayoutCoinsController : public MachineCoinFlight {
  public:
    int bigWinCoins = 10;
    int megaWinCoins = 20;
    Engine::ObjectRef _myInfoGO;
    int _winCoins = 0;
    Engine::ObjectRef coinPrefab, pfxCoinStarPrefab, pfxCoinAperaturePrefab;

    void Awake() override;
    void OnDestroy() override;

    void OnBonusPayout(int totalWinCoin, int totalBet);

    // The coin count of a win: mega, big or normal by win / bet (truncated) against the
    // thresholds, equality included. A bet of 0 or less counts as a normal win.
    static int CoinCount(std::int64_t totalWinCoin, std::int64_t totalBet,
                         const Zeph::Data::ConfigDataWins& wins, int normal, int big, int mega);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    Templates FlightTemplates() override { return {coinPrefab, pfxCoinStarPrefab, pfxCoinAperaturePrefab}; }

  private:
    // First payout: the templates and the screen's points.
    void FindPoints();
    Events::ListenerId listener_ = 0;
};
REGISTER_COMPONENT(PayoutCoinsController);
