#pragma once
// Pick one of three: face-down cards ("gameItem1", "gameItem2", ... under the game root), the
// player taps one, it turns (its animator's "isClicked"; the turn's end event reveals) and shows
// the result's BonusPayout, the others show the multipliers of ListData 1 s later, and 3 s after
// the turn a dialog reads "pot x multiplier = prize" (Multiplier, BonusPayout, TotalPayout, all
// the server's). The return button empties the pot: the bar goes to 0 and the player's stored
// pot values too. OneIn3Game plays the result id its scene gives it; WitchOneIn3Game is the
// Witch pot's award (603), with cards "freePlay1", ... and a dialog that also slides in.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

namespace Zeph::MiniGame {

class OneIn3Game : public MiniGame {
  public:
    static constexpr double kOtherCardsSeconds = 1.0;

    // Layout fields.
    Engine::GameObject* _resultDlg = nullptr;
    UI::UILabel* _resultLabel = nullptr;
    Engine::GameObject* _returnBtn = nullptr;
    UI::UIProgressBar* _progressBarUISlider = nullptr;

    std::vector<Engine::GameObject*> _listFreePlayButtons;
    bool isBonused = false;
    // What the game shows, for the session and the tests: the cards' values and whether the
    // dialog is up (and its return not yet tapped).
    std::vector<std::string> shown;
    bool dialogShown = false;

    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void PlayEffect();
    void FreePlayBtnsClick(Engine::GameObject* card);
    void AnimCallbak(Engine::GameObject* card);
    void SetBetLabel(Engine::GameObject* card, std::int32_t value);
    void HideBetLabelItem(Engine::GameObject* card);
    void HideBetLabels();
    void ReturnGameBtnsClick(Engine::GameObject* button);

  protected:
    // The card names' stem, the dialog's way in and the pause after the return tap.
    std::string cardName_ = "gameItem";
    bool slidesDialog_ = false;
    double returnSeconds_ = 0.2;

  private:
    void CollectCards();
    void PlayDialogTweens(bool forward);
    Engine::Routine Reveal(Engine::GameObject* picked);
    Engine::Routine ShowLater(Engine::GameObject* card, std::int32_t value);
    Engine::Routine ReturnLater();
    Engine::GameObject* picked_ = nullptr;
};

class WitchOneIn3Game : public OneIn3Game {
  public:
    void Awake() override;
    void FreePlayEffect() { PlayEffect(); }
};

}  // namespace Zeph::MiniGame
