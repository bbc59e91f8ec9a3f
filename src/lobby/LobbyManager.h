#pragma once
// The lobby header: the balance with its count-up, level and experience bar, the player's
// name, a rolling jackpot figure and the lobby's sounds. One per lobby scene, reached through
// Instance() by every screen that changes the chips.
//
// Widgets (children): "myCash", "myExp", "expBar" (a filled sprite), "myName", "jackpot", and
// "buyCoins", the coin flight of purchases and invitation rewards.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/events/Messenger.h"

namespace UI {
class UILabel;
class UISprite;
}  // namespace UI
namespace Engine {
class GameObject;
}
class PayoutCoinsControllerLobby;

class LobbyManager : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr float JACKPOT_INTERVAL = 0.9f;
    // The inter-scene value that keeps the jackpot figure from one lobby visit to the next.
    static constexpr const char* JACKPOT_KEY = "lobby_jackpot";
    static constexpr float CHIP_TWEEN_SECONDS = 0.2f;

    static LobbyManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TweenMyChip();
    UI::UILabel* GetMyCashLabel() const { return _myCashLabel; }
    // Coins fly to the balance, which counts up 0.5 s later.
    void SendPurchasedCoins();
    // Coins fly from `from` to `to` and `label` counts up from `lastCoin` (a purchase's row).
    void FlyChipsTo(std::int64_t lastCoin, Engine::GameObject* from, Engine::GameObject* to,
                    UI::UILabel* label);
    void UpdateMyName();
    void SetAudio(bool on);
    void PlayGameSound(const std::string& soundName, bool rand);

    std::int64_t lastMyCash() const { return _lastMyCash; }
    std::int64_t jackpotValue = 0;

  private:
    void KeepJackpot() const;
    UI::UILabel* _myCashLabel = nullptr;
    UI::UILabel* _myExpLabel = nullptr;
    UI::UISprite* _experience = nullptr;
    UI::UILabel* _myNameLabel = nullptr;
    UI::UILabel* _jackpotLabel = nullptr;
    PayoutCoinsControllerLobby* buyCoins = nullptr;
    std::int64_t _lastMyCash = 0;
    std::int32_t tmpLevelExp = 0, _newLevelExp = 0;
    float _startTime = 0;
    bool audioOn_ = true;
    Events::ListenerId soundListener_{};
    bool listening_ = false;
};
REGISTER_COMPONENT(LobbyManager);
