#pragma once
// The Verur Uvazo machine's bonus games: free play under the free-spins celebration, the pick of
// one of three token buttons, and the row of five stars that fills over spins. They present what
// the server decided and credit nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/FreePlayGame.h"
#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame {

// Free play without added spins (the server counts them), 2.5 s of celebration, then exit.
class CandyMagicFreePlayGame : public FreePlayGame {
  public:
    static constexpr double kCelebrationSeconds = 2.5;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
};

// Three buttons "tokenButton1".."3" under _buttonsRoot fly out of the scatter tiles in view; the
// picked one shows BonusPayout, the two others ListData entries 0 and 1 in button order; exit 2 s
// after the pick. Each button's state animation has the bools "isClicked" and "isActive"; its
// middle event turns its picture to "free2".
class CandyMagicBonusTokenGame : public MiniGame {
  public:
    static constexpr std::size_t kButtons = 3;
    static constexpr const char* kClosedSprite = "free";
    static constexpr const char* kOpenSprite = "free2";
    static constexpr std::int32_t kScatterType = 9;
    Engine::GameObject* _buttonsRoot = nullptr;
    const Engine::GameObject* _pfxClick = nullptr;  // click effect template
    std::vector<Engine::GameObject*> _listTokenButtons;
    // Each button's entry start (local to the buttons' parent) and its scale before the entry.
    std::vector<Engine::Vector3> bonusButtonTrans;
    std::vector<Engine::Vector3> bonusButtonOriginScales;
    bool isBonused = false;
    std::vector<std::string> shown;  // each button's label text

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    void FreePlayBtnsClick(Engine::GameObject* button);

    void FreePlayReplaceSpriteAnimCallbak(Engine::GameObject* button);

  private:
    void FreePlayEffect(bool isOn);
    void FreePlayResumeBtnSprite(Engine::GameObject* button);
    void SetText(std::size_t button, std::string text);
    Engine::Routine ActivateButtons();
    Engine::Routine Reveal(std::size_t picked);
};

// Stars "Star1".."Star5" under _gameRoot; each result lights star TotalPayout (the count after
// it); the fifth sends all five to the spin button and the row starts again empty.
class CandyMagicBonusStarGame : public MiniGame {
  public:
    static constexpr std::int32_t kStars = 5;
    static constexpr std::int32_t kBonusType = 10;  // the bonus symbol's tile picture
    std::vector<Engine::GameObject*> _listStars;
    std::vector<Engine::Vector3> _listOriginPosition, _listOriginScale;
    Engine::GameObject* _spinButton = nullptr;     // where the full row flies
    const Engine::GameObject* _pfxStar = nullptr;  // played on a star as it lights
    Engine::GameObject* _flyingCopy = nullptr;     // the bonus tile's copy during a flight
    std::int32_t _nStart = 0;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void OnTweenToSpinButton(std::int32_t index);

  private:
    Engine::Routine Flight(std::int32_t star);
    Engine::Routine MoveStarToSpinButton();
};

}  // namespace Zeph::MiniGame
