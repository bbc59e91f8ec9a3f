/*
 * Runs a card pick from the arriving result to the return tap. OnMiniGameResult resets the round
 * and PlayEffect arms the cards; a tap turns one card, and the end of its animation starts Reveal,
 * which fills in the values and opens the dialog. The return button then leads through ReturnLater
 * to ExitMiniGame. Three pieces of state keep the steps in order: isBonused admits one tap,
 * picked_ admits one reveal, and dialogShown admits one return. The shown list runs parallel to
 * the card list and must keep its size.
 */
#include "minigames/witch/OneIn3Game.h"

#include <algorithm>
#include <string>

#include "core/store/DataKeys.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr double kWitchReturnSeconds = 0.39;

// Follows card, OrderPanel, betLabel and gives null as soon as a step is missing. The holder is
// reported separately because the object can exist without a label component on it.
UI::UILabel* BetLabel(Engine::GameObject* card, Engine::GameObject** holder = nullptr) {
    Engine::GameObject* panel = card ? card->FindChild("OrderPanel") : nullptr;
    Engine::GameObject* bet = panel ? panel->FindChild("betLabel") : nullptr;
    if (holder) *holder = bet;
    return bet ? bet->GetComponent<UI::UILabel>() : nullptr;
}
}  // namespace

void OneIn3Game::Awake() {
    MiniGame::Awake();
    CollectCards();
}

// The card stem has to be set before the base Awake, which collects the cards by that name. The
// result id is set after it, so it replaces whatever the scene's field or the base left there.
void WitchOneIn3Game::Awake() {
    cardName_ = "freePlay";
    slidesDialog_ = true;
    returnSeconds_ = kWitchReturnSeconds;
    OneIn3Game::Awake();
    _resuldId = Data::MiniGameResultId::Witch_OneIn3;
}

// Numbering starts at 1 and the first gap ends the search: with freePlay1, freePlay2 and freePlay4
// only two cards are found. Without a game root the list stays empty, and OnMiniGameResult then
// reports that the game can't be played.
void OneIn3Game::CollectCards() {
    _listFreePlayButtons.clear();
    for (int i = 1; _gameRoot; ++i) {
        Engine::GameObject* card = _gameRoot->FindChild(cardName_ + std::to_string(i));
        if (!card) break;
        _listFreePlayButtons.push_back(card);
        if (auto* widget = card->GetComponent<UI::UIWidget>()) widget->depth = 1000;
    }
    shown.assign(_listFreePlayButtons.size(), "");
}

bool OneIn3Game::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) {
    // A result the base class refuses leaves this round's state untouched. The parameters are
    // moved away here, so the code below reads the stored _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    isBonused = false;
    picked_ = nullptr;
    dialogShown = false;
    shown.assign(_listFreePlayButtons.size(), "");
    // The cards not tapped show ListData's values: a shorter list, or no card or dialog to
    // tap, would leave the game without an end.
    const std::size_t others = _listFreePlayButtons.empty() ? 0 : _listFreePlayButtons.size() - 1;
    // Three cards need at least two values, since the tapped one shows BonusPayout instead. Extra
    // values are allowed and stay in the list.
    if (_listFreePlayButtons.empty() || !_resultDlg || !_returnBtn || _result->ListData().size() < others) {
        CannotPlay("needs cards, a dialog and " + std::to_string(others) + " values; has " +
                   std::to_string(_listFreePlayButtons.size()) + " cards and " +
                   std::to_string(_result->ListData().size()) + " values");
        // Still true: the result was accepted by this game, even though it can't be played out.
        return true;
    }
    PlayEffect();
    return true;
}

void OneIn3Game::PlayDialogTweens(bool forward) {
    if (!_resultDlg) return;
    if (auto* scale = _resultDlg->GetComponent<UI::TweenScale>()) scale->Play(forward);
    if (slidesDialog_)
        if (auto* move = _resultDlg->GetComponent<UI::TweenPosition>()) move->Play(forward);
}

void OneIn3Game::PlayEffect() {
    if (_gameRoot) _gameRoot->SetActive(true);
    if (_miniGameBG) {
        _miniGameBG->SetActive(true);
        if (auto* fade = _miniGameBG->GetComponent<UI::TweenAlpha>()) fade->PlayForward();
    }
    // Armed now, they run when the dialog shows.
    PlayDialogTweens(true);
    // Handlers are assigned, not added, so arming the cards again for another round doesn't make
    // one tap count twice. Setting isClicked to false returns a card turned in an earlier round to
    // its face-down state.
    for (Engine::GameObject* card : _listFreePlayButtons) {
        card->SetActive(true);
        if (auto* states = card->GetComponent<Anim::Animator>()) states->SetBool("isClicked", false);
        UI::UIEventListener::Get(card)->onClick = [this](Engine::GameObject* o) { FreePlayBtnsClick(o); };
        UI::UIEventListener::Get(_returnBtn)->onClick = [this](Engine::GameObject* o) {
            ReturnGameBtnsClick(o);
        };
        AnimEventListener::Get(card)->onEndAnim = [this](Engine::GameObject* o) { AnimCallbak(o); };
    }
}

// The tap only chooses which card shows the win; the amount is already fixed in the result.
// isBonused is set before the animation starts, so a quick tap on another card is ignored.
void OneIn3Game::FreePlayBtnsClick(Engine::GameObject* card) {
    if (isBonused || !_result) return;
    if (std::find(_listFreePlayButtons.begin(), _listFreePlayButtons.end(), card) ==
        _listFreePlayButtons.end())
        return;
    isBonused = true;
    picked_ = card;
    if (auto* states = card->GetComponent<Anim::Animator>()) {
        // The animator may be disabled while the card waits, and it must run for the turn to play
        // and its end event to arrive.
        states->SetEnabled(true);
        states->SetBool("isClicked", true);
    } else {
        // A card without its turn reveals at once.
        AnimCallbak(card);
    }
}

void OneIn3Game::AnimCallbak(Engine::GameObject* card) {
    // Only the tapped card's turn reveals, once.
    if (!_result || card != picked_) return;
    // Cleared before the coroutine starts, so a repeated end event for the same card can't reveal
    // twice.
    picked_ = nullptr;
    StartCoroutine(Reveal(card));
}

// Gives the tapped card its win at once and deals the list to the others in card order. With cards
// 1 to 3, card 2 tapped and the values 5 and 8, card 1 gets 5 and card 3 gets 8.
Engine::Routine OneIn3Game::Reveal(Engine::GameObject* tapped) {
    SetBetLabel(tapped, _result->BonusPayout());
    // A copy, because the list in the result is replaced below while the delayed labels already
    // hold their own values.
    std::vector<std::int32_t> values = _result->ListData();
    std::size_t next = 0;
    for (Engine::GameObject* card : _listFreePlayButtons) {
        if (card == tapped || next >= values.size()) continue;
        StartCoroutine(ShowLater(card, values[next++]));
    }
    // The list is consumed as the values are shown.
    values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(next));
    _result->ListData(values);
    // The wait grows with the number of cards: three cards give 3 s, which leaves the others,
    // shown after kOtherCardsSeconds, about 2 s in view before the root is hidden.
    co_await Engine::WaitForSeconds(static_cast<double>(_listFreePlayButtons.size()));
    if (_gameRoot) _gameRoot->SetActive(false);
    if (_resultDlg) _resultDlg->SetActive(true);
    if (_resultLabel)
        _resultLabel->SetText(Text::Thousands(_result->Multiplier()) + " x " +
                              std::to_string(_result->BonusPayout()) + " = " +
                              Text::Thousands(_result->TotalPayout()));
    // Set once the dialog is up; until then the return button does nothing.
    dialogShown = true;
}

Engine::Routine OneIn3Game::ShowLater(Engine::GameObject* card, std::int32_t value) {
    // The card may be destroyed during the wait, so it is held through a reference that can be
    // tested afterwards instead of a bare pointer.
    const Engine::ObjectRef held(card);
    co_await Engine::WaitForSeconds(kOtherCardsSeconds);
    if (held) SetBetLabel(held.get(), value);
}

// Turns the label's holder on and notes the same text in shown. A card without a holder is skipped
// entirely, so its entry in shown stays empty.
void OneIn3Game::SetBetLabel(Engine::GameObject* card, std::int32_t value) {
    Engine::GameObject* holder = nullptr;
    UI::UILabel* label = BetLabel(card, &holder);
    if (!holder) return;
    holder->SetActive(true);
    if (label) label->SetText(std::to_string(value));
    // The card's position in the list is its index in shown; an object that isn't one of the cards
    // changes only its own label.
    const auto it = std::find(_listFreePlayButtons.begin(), _listFreePlayButtons.end(), card);
    if (it != _listFreePlayButtons.end())
        shown[static_cast<std::size_t>(it - _listFreePlayButtons.begin())] = std::to_string(value);
}

void OneIn3Game::HideBetLabelItem(Engine::GameObject* card) {
    Engine::GameObject* holder = nullptr;
    UI::UILabel* label = BetLabel(card, &holder);
    if (!holder) return;
    if (label) label->SetText("");
    holder->SetActive(false);
}

// Empties shown but keeps one entry per card, since SetBetLabel indexes it without a range check.
void OneIn3Game::HideBetLabels() {
    for (Engine::GameObject* card : _listFreePlayButtons)
        HideBetLabelItem(card);
    shown.assign(_listFreePlayButtons.size(), "");
}

void OneIn3Game::ReturnGameBtnsClick(Engine::GameObject*) {
    if (!dialogShown) return;
    // Dropped first, so a second tap during the pause can't start a second return and exit the
    // game twice.
    dialogShown = false;
    PlayDialogTweens(false);
    StartCoroutine(ReturnLater());
}

// The pause gives the dialog's tweens time to play backwards before the dialog is switched off.
// The stored pot and percentage are zeroed together with the bar, so the display and the saved
// state agree.
Engine::Routine OneIn3Game::ReturnLater() {
    co_await Engine::WaitForSeconds(returnSeconds_);
    const Data::DataManager& data = Data::DataManager::Instance();
    data.SetGameDataLong(DataKeys::Pot_S9, 0);
    data.SetGameDataLong(DataKeys::Percent_S9, 0);
    if (_progressBarUISlider) _progressBarUISlider->SetValue(0);
    HideBetLabels();
    for (Engine::GameObject* card : _listFreePlayButtons)
        if (auto* states = card->GetComponent<Anim::Animator>()) states->SetBool("isClicked", false);
    if (_resultDlg) _resultDlg->SetActive(false);
    if (_miniGameBG) _miniGameBG->SetActive(false);
    // Comes last, when the labels, cards and dialog are already back in their starting state for
    // the next round.
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
