#pragma once
// The Revez Izozi machine's other two bonus games: the bonus icons, which turn one after another
// over the bonus tiles in view, show ListData[k] x BonusPayout each, add them up and leave wilds
// in the spin's matrix; and the five-letter board, which lights box BonusPayout and shows the
// award (TotalPayout) when it is full. Both present what the server decided.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"

namespace Zeph::MiniGame {

class LuckyVegasBonusMiniGame : public MiniGame {
  public:
    static constexpr std::int32_t kBonusSymbol = 11;
    static constexpr std::int16_t kWild = 12;
    static constexpr double kTurnSeconds = 1.0;  // the icon's turn clip; its value shows half-way

    std::int32_t wildCount = 0, finishNum = 0, labelIndex = 0;
    std::int32_t winTokens = 0;
    std::vector<std::string> iconLabels;  // each icon's value once shown, in scan order
    std::string winLabel;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine TurnAll();
};

class LuckyVegasLighten : public MiniGame {
  public:
    static constexpr std::uint8_t CORVANE_ICON_VEGAS_LETTER_BASE = 17;
    std::vector<Engine::GameObject*> _listBoxs;
    std::int32_t _nStart = 0;
    std::string awardLabel, mainWinLabel;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Flight();
    Engine::Routine OnFinishMiniGame();
};

}  // namespace Zeph::MiniGame
