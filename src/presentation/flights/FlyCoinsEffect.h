#pragma once
// The process-wide coin flight used at the end of the lobby bonus wheel: coins arch upwards
// from a start point to the balance, drawn above the wheel, under "UI Root/effectCamera".
#include <cstdint>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "presentation/flights/CoinFlight.h"

class FlyCoinsEffect : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kName = "FlyCoinsEffect";
    static constexpr const char* kCoinTemplate = CoinTemplates::kCoin;
    static constexpr const char* kStarTemplate = CoinTemplates::kWheelStar;
    static constexpr const char* kFlashTemplate = CoinTemplates::kFlash;
    static constexpr const char* kCoinParent = "UI Root/effectCamera";

    // The service (templates loaded on first use); null when it cannot be made.
    static FlyCoinsEffect* Instance();

    Engine::RoutineRef FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from, Engine::GameObject* to,
                                  UI::UILabel* label, int coinsCount);
    // Again between the points of the previous call.
    Engine::RoutineRef FlyChipsTo(std::int64_t lastCoin, UI::UILabel* label, int coinsCount);
    void TweenMyChip();

    float interval = 0.1f;
    float flyTime = 1.68f;
    float f1 = 0.03f;
    float f2 = 0.1f;
    float endSize = 0.7f;

  private:
    Engine::ObjectRef _coinParent;
    Engine::ObjectRef _coinStarPos;
    Engine::ObjectRef _coinEndPos;
    Engine::ObjectRef _myCoinImage;
    Engine::Ref<UI::UILabel> _myCashLabel;
    std::int64_t _lastMyCash = 0;
    int _coinsCount = 0;
};
REGISTER_COMPONENT(FlyCoinsEffect);
