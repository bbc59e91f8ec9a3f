#pragma once
// The lobby's coin flight (free chips, online bonus, achievement and invitation rewards, shop
// purchases): coins pass through the world origin on their way to the balance. Chips were
// credited before it starts; on the first landing the balance label counts up.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "presentation/flights/CoinFlight.h"

class PayoutCoinsControllerLobby : public Engine::Component {
  public:
    static constexpr const char* kLobbyScene = "Lobby";
    static constexpr float kCreatedScale = 150;
    static constexpr float kBackScale = 320;

    int normalWinCoins = 5;
    float interval = 0.1f;
    float flyTime = 1.68f;
    float midSize = 0.5f;
    float endSize = 0.7f;
    std::string coinPrefab = CoinTemplates::kCoin;
    std::string pfxCoinStarPrefab = CoinTemplates::kStar;
    std::string pfxCoinAperaturePrefab = CoinTemplates::kFlash;
    Engine::ObjectRef coinStart;
    // Set only by code.
    Engine::ObjectRef coinEnd;
    Engine::ObjectRef _coinStarPos;
    Engine::Ref<UI::UILabel> _myCashLabel;
    std::int64_t _lastMyCash = 0;
    Engine::Vector3 backScale{kBackScale, kBackScale, kBackScale};

    void Start() override;

    Engine::RoutineRef SendFreeChips();
    void SetStartPos(Engine::Vector3 pos);
    Engine::RoutineRef FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from, Engine::GameObject* to,
                                  UI::UILabel* label);
    void TweenMyChip();
    Engine::RoutineRef DelayAction(float dTime, std::function<void()> callback);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::RoutineRef Fly(int count);
    Engine::Routine Delay(float dTime, std::function<void()> callback);
};
REGISTER_COMPONENT(PayoutCoinsControllerLobby);
