/*
 * Finds the bonus games on the scene's objects each frame and answers at most one waiting control
 * per frame. Begin opens a busy period, which raises the game clock and starts two time limits;
 * Tick then asks the pickers in a fixed order until one returns true, and End puts the clock back.
 * The pickers read the games' own state and pass a button with a fallback handler to Click, which
 * alone decides between a pointer press and the handler. Apart from the press in progress and the
 * count of hidden frames, no progress within a game is kept here, so each picker works from what
 * the game shows now.
 */
#include "BonusGamePilot.h"

#include <string>
#include <vector>

#include "core/runtime/GameMessageType.h"
#include "minigames/candymagic/CandyMagicGames.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"
#include "minigames/ruzavezirud/EnvelopeGame.h"
#include "minigames/ruzavezirud/FreePlayPickGame.h"
#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/Classic7WheelGame.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/S10WheelGame.h"
#include "minigames/wheels/WheelGameResult.h"
#include "minigames/witch/OneIn3Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"

namespace App {
namespace {

// Searched anew on each call, so no game pointer is held from one frame to the next and a game
// destroyed in between is simply not found. The cost is a walk through the whole scene for each
// game type asked about.
template <class T>
std::vector<T*> Games() {
    std::vector<T*> out;
    for (Engine::GameObject* root : Engine::GameObject::Roots())
        for (T* game : root->GetComponentsInChildren<T>(true))
            out.push_back(game);
    return out;
}

// A missing parent gives null just as a missing child does; Click takes null as "no control in the
// layout" and goes straight to the handler.
Engine::GameObject* Child(const Engine::ObjectRef& parent, const char* name) {
    return parent ? parent->FindChild(name) : nullptr;
}

}  // namespace

bool BonusGamePilot::Begin(const Zeph::Data::MiniGameResultList& results) {
    std::string ids;
    for (const auto& r : results)
        if (r) {
            // A result id seen for the first time starts from zero, as the map creates the entry;
            // null results are neither counted nor listed.
            ++played_[r->ResultId()];
            ids += " " + std::to_string(r->ResultId());
        }
    if (ids.empty()) return false;
    Engine::Log::Info("autoplay: bonus results" + ids);
    // The scale is saved only on the way into the busy state. With a scale of 1 and a speed of 8,
    // a second Begin before End would otherwise save 8 as the scale to return to, and End would
    // leave the clock fast.
    if (!busy_) {
        busy_ = true;
        scaleBefore_ = Engine::Time::timeScale();
    }
    // Both start times are set on every Begin that has results, even while busy, so a later batch
    // gets the full limit again.
    startedAt_ = Engine::Time::timeAsDouble();
    startedReal_ = std::chrono::steady_clock::now();
    // Each id was added with a space before it, which the log line above needs; here the first one
    // is dropped, so " 2 202" is kept as "2 202".
    results_ = ids.substr(1);
    lastAnswered_.clear();
    // The speed can only raise the clock: a scale already at or above it stays as it is.
    if (speed_ > Engine::Time::timeScale()) Engine::Time::SetTimeScale(speed_);
    return true;
}

double BonusGamePilot::SecondsBusy() const {
    return busy_ ? std::chrono::duration<double>(std::chrono::steady_clock::now() - startedReal_).count() : 0;
}

std::string BonusGamePilot::WaitingFor() const {
    std::string what = "the bonus games of results " + results_ + " to end";
    for (auto* game : Games<Zeph::MiniGame::UpgradeMyLevelGame>())
        if (game->IsOpen()) what += "; the level-up screen is open";
    if (!lastAnswered_.empty()) what += "; last answered: " + lastAnswered_;
    return what;
}

// Without the busy check, a call with no games running would write an old saved scale over the
// current one.
void BonusGamePilot::End() {
    if (!busy_) return;
    busy_ = false;
    Engine::Time::SetTimeScale(scaleBefore_);
    Engine::Log::Info("autoplay: bonus games done");
}

bool BonusGamePilot::Tick() {
    // One press at a time: the pointer is down on a control until the next frame.
    if (press_.Tick()) return true;
    // The level-up screen comes at the end of any spin, bonus results or not.
    if (!CloseLevelUp() && busy_ && !PickTokens() && !PickBriefcases() && !PickForest() && !PickFindMe() &&
        !PickOneIn3() && !SpinWheel())
        PickGifts();
    // Either clock can end the games: game time runs ahead of real time when the scale is raised,
    // and real time still counts if the game clock stops. A frame spent on a press in progress
    // returns earlier and skips this check until the press is over.
    if (busy_ && (Engine::Time::timeAsDouble() - startedAt_ > kLimitGameSeconds ||
                  SecondsBusy() > kLimitGameSeconds)) {
        Engine::Log::Error("autoplay: the bonus games did not end within " +
                           std::to_string(static_cast<int>(kLimitGameSeconds)) + " s");
        // Ending here restores the clock before the caller hears of the failure, and clears the
        // busy state so that the error is reported once.
        End();
        return false;
    }
    return true;
}

// The handler runs inside this call or not at all, so the callers' lambdas may capture raw game
// pointers. Every path returns true, which stops the remaining pickers for this frame.
bool BonusGamePilot::Click(const Engine::GameObject* button, const char* name,
                           const std::function<void()>& handler) {
    lastAnswered_ = name;
    std::string why = "the layout has none";
    // A game shows what it offers on its next frame: a control still hidden gets a few frames.
    if (button && !button->activeInHierarchy()) {
        // Another button starts the count afresh. The same hidden button is waited for on five
        // calls, and the sixth goes on to try the press and, failing that, the handler. The stored
        // pointer is only compared, not followed.
        if (button != hidden_) hiddenFrames_ = 0;
        hidden_ = button;
        if (++hiddenFrames_ <= kShowFrames) return true;
    }
    hidden_ = nullptr;
    if (button && press_.Start(button, &why)) return true;
    // The insert succeeds only for a name not yet in the set, so each control's name is logged
    // once in the pilot's life, while the handler below runs every time.
    if (unreachable_.insert(name).second)
        Engine::Log::Info(std::string("autoplay: answering ") + name + " through its handler: " + why);
    handler();
    return true;
}

bool BonusGamePilot::PickTokens() {
    for (auto* game : Games<Zeph::MiniGame::CandyMagicBonusTokenGame>())
        if (game->_result && !game->isBonused && game->_gameRoot && game->_gameRoot->activeSelf() &&
            !game->_listTokenButtons.empty()) {
            Engine::GameObject* first = game->_listTokenButtons.front();
            return Click(first, "the token button", [game, first] { game->FreePlayBtnsClick(first); });
        }
    return false;
}

// The automatic choice for each round, the banker's first offer, then the exit.
bool BonusGamePilot::PickBriefcases() {
    // The flags are tested in this order for each game, and the first one set decides; a game with
    // none set leaves the turn to the next.
    for (auto* game : Games<Zeph::MiniGame::PexaMiniGame>()) {
        if (game->view.autoChooseEnabled)
            return Click(Child(game->roundTips, "autoChoose"), "the automatic choice",
                         [game] { game->OnAutoChooseClick(); });
        if (game->view.dealButtons)
            return Click(Child(game->dealOrNotBtns, "dealBtn"), "the deal button",
                         [game] { game->YesDealOnClick(); });
        if (game->view.exitMiniGame)
            return Click(Child(game->dealYesBtns, "exitMiniGame"), "the briefcase exit",
                         [game] { game->ExitMiniGameBtnOnClick(); });
    }
    return false;
}

// The first item of the level not opened yet; the return button once the dialog shows.
bool BonusGamePilot::PickForest() {
    using Forest = Zeph::MiniGame::ForestAdventureBonusTokenGame;
    for (auto* game : Games<Forest>()) {
        // The dialog is tested before the picking conditions, because the return button must be
        // reached even when no picks are left.
        if (game->view.dialogShown) {
            Engine::GameObject* back =
                game->m_resultDlg ? game->m_resultDlg->FindChild("returnGameBtn") : nullptr;
            return Click(back, "the forest return button", [game] { game->backGame(); });
        }
        const std::int32_t level = game->curLevelNum;
        if (!game->view.forestShown || game->m_leftNum <= 0 || game->_showSnake || level < 1 ||
            level >= Forest::kLevels)
            continue;
        // Levels count from 1 but the money rows from 0. At level 2 the row is money[1]; if its
        // first entry is filled and its second empty, index 1 is chosen, which is the second child
        // of "lv2", and the handler gets (2, 1).
        const auto& money = game->view.money[static_cast<std::size_t>(level - 1)];
        Engine::GameObject* row =
            game->m_entity ? game->m_entity->FindChild("lv" + std::to_string(level)) : nullptr;
        for (std::size_t i = 0; i < money.size(); ++i)
            if (money[i].empty()) {
                const auto index = static_cast<std::int32_t>(i);
                // A child index outside the row gives null, so the item is then opened through the
                // handler.
                Engine::GameObject* item = row && index < row->childCount() ? row->GetChild(index) : nullptr;
                return Click(item, "a forest item",
                             [game, level, index] { game->buttonClick(level, index); });
            }
    }
    return false;
}

// The first item still closed; the return button once the dialog shows.
bool BonusGamePilot::PickFindMe() {
    using FindMe = Zeph::MiniGame::MythsOfGreeceFindMeGame;
    for (auto* game : Games<FindMe>()) {
        if (game->view.dialogShown) {
            Engine::GameObject* back =
                game->m_resultDlg ? game->m_resultDlg->FindChild("returnGameBtn") : nullptr;
            return Click(back, "the find-me return button", [game] { game->backGame(); });
        }
        // The front item is taken with no check that it is still closed, so moving on depends on
        // the game changing its list or its picking state.
        if (!game->view.picking || game->m_items.empty()) continue;
        Engine::GameObject* item = game->m_items.front();
        return Click(item, "a find-me item", [game, item] { game->buttonClick(item); });
    }
    return false;
}

// The first card of a pick of three, then the dialog's return button.
bool BonusGamePilot::PickOneIn3() {
    for (auto* game : Games<Zeph::MiniGame::OneIn3Game>()) {
        if (!game->_result) continue;
        // This branch does not look at isBonused, so the dialog can still be closed once the pick
        // has been made.
        if (game->dialogShown)
            return Click(game->_returnBtn, "the pick's return button",
                         [game] { game->ReturnGameBtnsClick(game->_returnBtn); });
        if (!game->isBonused && game->_gameRoot && game->_gameRoot->activeSelf() &&
            !game->_listFreePlayButtons.empty()) {
            Engine::GameObject* first = game->_listFreePlayButtons.front();
            return Click(first, "a card of the pick", [game, first] { game->FreePlayBtnsClick(first); });
        }
    }
    return false;
}

// The first free-spins gift button once the buttons are armed, and the envelope.
bool BonusGamePilot::PickGifts() {
    for (auto* game : Games<Zeph::MiniGame::RuzavEzirudFreePlayGame>())
        if (game->_result && !game->isBonused && game->_gameRoot && game->_gameRoot->activeSelf() &&
            !game->_listFreePlayButtons.empty()) {
            Engine::GameObject* first = game->_listFreePlayButtons.front();
            return Click(first, "the free-spins gift", [game, first] { game->FreePlayBtnsClick(first); });
        }
    for (auto* game : Games<Zeph::MiniGame::FruistFiestaEnvelopeGame>())
        if (game->_result && !game->tapped && game->envelopBtn && game->_gameRoot &&
            game->_gameRoot->activeSelf())
            return Click(game->envelopBtn, "the envelope",
                         [game] { game->EnvelopBtnsClick(game->envelopBtn); });
    return false;
}

// The armed wheel is spun with the machine's spin button; its result dialog is closed.
bool BonusGamePilot::SpinWheel() {
    for (auto* game : Games<Zeph::MiniGame::S10WheelGame>()) {
        if (!game->_result || !game->_gameRoot || !game->_gameRoot->activeSelf()) continue;
        auto* dialog = game->_wheelResult
                           ? game->_wheelResult->GetComponent<Zeph::MiniGame::WheelGameResult>()
                           : nullptr;
        if (dialog && dialog->Showing() && game->_wheelResult->activeInHierarchy()) {
            Engine::GameObject* back = game->_wheelResult->FindChild("backMainGameBtn");
            return Click(back, "the wheel's back button", [dialog] { dialog->OnBackMainGameClick(); });
        }
        auto* wheel = game->_wheelObj ? game->_wheelObj->GetComponent<Zeph::MiniGame::DragWheel>() : nullptr;
        // A wheel that has no result yet, has been spun or is exiting is left alone, so one wheel
        // does not get a second spin request.
        if (wheel && wheel->_result && !wheel->_spinedWhell && !wheel->_exitGaming)
            return Click(game->_btnSpin, "the wheel's spin button",
                         [] { Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN); });
    }
    // The Classic7 bet wheel: spun once its spin button is back, its result view closed.
    for (auto* game : Games<Zeph::MiniGame::Classic7WheelGame>()) {
        if (!game->playing()) continue;
        // Returning true with nothing pressed claims the frame: the gift picker, which comes after
        // this one, stays idle while the wheel is on its way out.
        if (game->leaving()) return true;  // the view scales out and the slot view returns
        if (game->showingResult())
            return Click(game->_bakcGameBtn, "the bet wheel's back button",
                         [game] { game->ExitWheelGame(); });
        auto* wheel =
            game->_wheelObj ? game->_wheelObj->GetComponent<Zeph::MiniGame::Classic7DragWheel>() : nullptr;
        // The spin button comes back with the wheel's entrance; until then there is nothing to press.
        if (!wheel || !wheel->_result || wheel->_spinning || wheel->_exitGaming || !game->_btnSpin ||
            !game->_btnSpin->activeInHierarchy())
            return true;
        return Click(game->_btnSpin, "the bet wheel's spin button",
                     [] { Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN); });
    }
    return false;
}

bool BonusGamePilot::CloseLevelUp() {
    // Tick asks this before it looks at the busy state, so an open level-up screen is answered
    // ahead of any bonus game and also when no bonus results came.
    for (auto* game : Games<Zeph::MiniGame::UpgradeMyLevelGame>())
        if (game->IsOpen())
            return Click(game->_continueButton, "the level-up continue",
                         [game] { game->onContinueButtonClick(nullptr); });
    return false;
}

std::string FormatBonusGames(const std::map<std::int32_t, int>& played) {
    if (played.empty()) return "";
    std::string out = "bonus games:";
    // The text ends in a colon only before the first entry and in a digit after each one, which
    // picks the separator. The map's order lists the ids ascending.
    for (const auto& [id, n] : played)
        out += (out.back() == ':' ? " " : ", ") + std::to_string(id) + " x" + std::to_string(n);
    return out + "\n";
}

}  // namespace App
