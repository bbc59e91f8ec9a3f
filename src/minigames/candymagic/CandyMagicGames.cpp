/*
 * Plays three bonus rounds of a slot machine: a free-play celebration, a pick among token buttons,
 * and a star that flies from the reels to its place in a row. Each round finds its scene objects
 * in Awake, then starts when OnMiniGameResult hands it a result that the base class accepts. The
 * token and star rounds look for their tiles on the reels and run as coroutines, with fixed waits
 * matched to the tween lengths. They leave through ExitMiniGame once the last step has been shown,
 * or call CannotPlay when the result or the scene lacks something they need.
 */
#include "minigames/candymagic/CandyMagicGames.h"

#include <optional>
#include <span>
#include <string>

#include "core/util/JsonHelper.h"
#include "core/util/Utilities.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "net/SlotProtoHandler.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kAchievementCandyMagic = 14;
constexpr std::int32_t kThreeRows[] = {3, 3, 3, 3, 3};  // the visible rows of every reel

// Looks at direct children only, in child order, and returns the first label; a label on the
// object itself or deeper down is not found.
UI::UILabel* ChildLabel(Engine::GameObject* o) {
    if (!o) return nullptr;
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* l = o->GetChild(i)->GetComponent<UI::UILabel>()) return l;
    return nullptr;
}
}  // namespace

// --- free play --------------------------------------------------------------------------------

void CandyMagicFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::CandyMagic_FreePlay;
}

bool CandyMagicFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                              std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    ShowFreePlay();
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
    return true;
}

// --- token pick -------------------------------------------------------------------------------

void CandyMagicBonusTokenGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::CandyMagic_BonusToken;
    _listTokenButtons.clear();
    // Buttons are numbered from 1 without gaps: the first missing number ends the list, so
    // tokenButton3 is not seen if tokenButton2 is absent. With no root the list stays empty, which
    // OnMiniGameResult reports.
    for (int i = 1; _buttonsRoot; ++i) {
        Engine::GameObject* b = _buttonsRoot->FindChild("tokenButton" + std::to_string(i));
        if (!b) break;
        _listTokenButtons.push_back(b);
        UI::UIEventListener::Get(b)->onClick = [this](Engine::GameObject* o) { FreePlayBtnsClick(o); };
    }
}

bool CandyMagicBonusTokenGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                std::function<void()> next) {
    // Both arguments are moved into the base call, so from here on the result has to be read
    // through _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    if (_listTokenButtons.size() < kButtons) {
        CannotPlay("needs 3 token buttons, has " + std::to_string(_listTokenButtons.size()));
        return true;
    }
    // The picked button shows the bonus payout, so one value fewer than there are buttons is
    // enough. Reveal indexes this list without a check of its own and relies on this test.
    if (_result->ListData().size() < kButtons - 1) {
        CannotPlay("needs 2 values for the buttons not picked, got " +
                   std::to_string(_result->ListData().size()));
        return true;
    }
    // Reopens the round for one click; FreePlayBtnsClick sets the flag and nothing else in this
    // class's code here clears it.
    isBonused = false;
    shown.assign(_listTokenButtons.size(), "");
    // Resizing, unlike the assign above, keeps the elements already there, which is how start
    // positions survive from one round to the next.
    bonusButtonTrans.resize(_listTokenButtons.size());
    bonusButtonOriginScales.resize(_listTokenButtons.size());
    // The buttons fly out of the scatter tiles in view, the first three in scan order; a button
    // without one starts where it started the last time.
    if (IMachineReels* reels = MachineReels()) {
        std::size_t found = 0;
        // The scan goes on after every button has its start, because each scatter tile in view is
        // to be highlighted; only the storing of positions stops.
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kScatterType) continue;
                reels->ShowChoice(tile, 0.5f);
                const auto centre = TileCentre(*reels, reel, p);
                if (!centre || found >= bonusButtonTrans.size() || !_buttonsRoot || !reels->GameRoot())
                    continue;
                // The tile centre is given in the space of the game root's parent. It goes through
                // world space into that of the buttons' root, since FreePlayEffect sets it as a
                // local position.
                const Engine::GameObject* area = reels->GameRoot()->parent();
                const Engine::Vector3 world = area ? area->transform().TransformPoint(*centre) : *centre;
                bonusButtonTrans[found++] = _buttonsRoot->transform().InverseTransformPoint(world);
            }
        }
    }
    FreePlayEffect(true);
    return true;
}

// Switching on places the buttons at their start points and flies them home; switching off undoes
// what a round changed and hides everything. The arrays filled in OnMiniGameResult must have an
// entry for each button before this is called with true.
void CandyMagicBonusTokenGame::FreePlayEffect(bool isOn) {
    if (isOn) {
        if (_gameRoot) _gameRoot->SetActive(true);
        if (_miniGameBG) {
            _miniGameBG->SetActive(true);
            if (auto* fade = _miniGameBG->GetComponent<UI::TweenAlpha>()) fade->PlayForward();
        }
        for (std::size_t i = 0; i < _listTokenButtons.size(); ++i) {
            Engine::GameObject* b = _listTokenButtons[i];
            // The animator stays off during the flight, so that it cannot work against the tweens;
            // ActivateButtons turns it on again.
            if (auto* states = b->GetComponent<Anim::Animator>()) states->SetEnabled(false);
            // The resting place has to be read before the button is moved to its start, or the
            // tween would have nowhere to go. As the flight ends there, the next round reads the
            // same place again.
            const Engine::Vector3 target = b->transform().localPosition();
            b->transform().SetLocalPosition(bonusButtonTrans[i]);
            // Saved before the tween takes the scale to 1, so that switching off can restore it
            // and the next round grows from the same size.
            bonusButtonOriginScales[i] = b->transform().localScale();
            Tween::LocalMove(b, target, 0.5f).SetEase(Tween::Ease::Linear);
            Tween::Scale(b, Engine::Vector3{1, 1, 1}, 0.5f).SetEase(Tween::Ease::Linear);
            b->SetActive(true);
            AnimEventListener::Get(b)->onMiddleAnim = [this](Engine::GameObject* o) {
                FreePlayReplaceSpriteAnimCallbak(o);
            };
        }
        StartCoroutine(ActivateButtons());
        return;
    }
    for (std::size_t i = 0; i < _listTokenButtons.size(); ++i) {
        Engine::GameObject* b = _listTokenButtons[i];
        if (auto* states = b->GetComponent<Anim::Animator>()) states->SetEnabled(false);
        // The position needs no reset, as the flight has brought the button home. The size test
        // covers a call made before the scales were first stored.
        if (i < bonusButtonOriginScales.size()) b->transform().SetLocalScale(bonusButtonOriginScales[i]);
        FreePlayResumeBtnSprite(b);
        SetText(i, "");
    }
    if (_miniGameBG) _miniGameBG->SetActive(false);
    if (_gameRoot) _gameRoot->SetActive(false);
}

// The flight lasts 0.5 s, which leaves 0.1 s of margin before the animators take over.
Engine::Routine CandyMagicBonusTokenGame::ActivateButtons() {
    // 0.6 s after the last button set off, every button comes alive.
    co_await Engine::WaitForSeconds(0.6);
    for (Engine::GameObject* b : _listTokenButtons) {
        if (auto* states = b->GetComponent<Anim::Animator>()) {
            states->SetEnabled(true);
            states->SetBool("isActive", true);
        }
    }
}

void CandyMagicBonusTokenGame::FreePlayReplaceSpriteAnimCallbak(Engine::GameObject* button) {
    if (auto* sprite = button ? button->GetComponent<UI::UISprite>() : nullptr)
        sprite->spriteName = kOpenSprite;
}

void CandyMagicBonusTokenGame::FreePlayResumeBtnSprite(Engine::GameObject* button) {
    if (auto* sprite = button ? button->GetComponent<UI::UISprite>() : nullptr)
        sprite->spriteName = kClosedSprite;
}

void CandyMagicBonusTokenGame::FreePlayBtnsClick(Engine::GameObject* button) {
    // The first accepted click settles the round; later ones, and clicks before a result is there,
    // do nothing.
    if (isBonused || !_result) return;
    for (std::size_t i = 0; i < kButtons && i < _listTokenButtons.size(); ++i) {
        if (_listTokenButtons[i] != button) continue;
        isBonused = true;
        if (auto* states = button->GetComponent<Anim::Animator>()) states->SetBool("isClicked", true);
        Utilities::PlayEffect(button, _pfxClick, true, 1, Engine::Vector3{0, 0, 0}, true);
        StartCoroutine(Reveal(i));
        return;
    }
}

// Shows the picked value after 0.2 s, the others at 0.7 s, and closes at 2.0 s. The buttons are
// reset before the game exits, so the next round finds them closed and without text.
Engine::Routine CandyMagicBonusTokenGame::Reveal(std::size_t picked) {
    co_await Engine::WaitForSeconds(0.2);
    SetText(picked, std::to_string(_result->BonusPayout()));
    co_await Engine::WaitForSeconds(0.5);
    std::size_t k = 0;
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (i == picked) continue;
        if (auto* states = _listTokenButtons[i]->GetComponent<Anim::Animator>())
            states->SetBool("isClicked", true);
        // k advances only for buttons not picked: with button 1 picked, button 0 shows value 0 and
        // button 2 shows value 1.
        SetText(i, std::to_string(_result->ListData()[k++]));
    }
    co_await Engine::WaitForSeconds(1.3);
    FreePlayEffect(false);
    ExitMiniGame();
}

void CandyMagicBonusTokenGame::SetText(std::size_t button, std::string text) {
    // The text is recorded even when the button has no label. It is copied here first because the
    // label call below moves it away.
    if (button < shown.size()) shown[button] = text;
    if (button < _listTokenButtons.size())
        if (auto* l = ChildLabel(_listTokenButtons[button])) l->SetText(std::move(text));
}

// --- stars ------------------------------------------------------------------------------------

void CandyMagicBonusStarGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::CandyMagic_BonusStar;
    // The star count comes from the server's data when an acknowledgement is at hand, otherwise
    // from the locally stored game data; a negative count is treated as none.
    if (const auto ack = Net::SlotProtoHandler::_getDataAck())
        _nStart = JsonHelper::ParseIntFromStringData(ack->persistdata(), "bonusStar");
    else
        _nStart = static_cast<std::int32_t>(Data::DataManager::Instance().GetGameDataLong("s4_starCnt"));
    if (_nStart < 0) _nStart = 0;
    _listStars.clear();
    _listOriginPosition.clear();
    _listOriginScale.clear();
    for (int i = 1; _gameRoot; ++i) {
        Engine::GameObject* star = _gameRoot->FindChild("Star" + std::to_string(i));
        if (!star) break;
        _listStars.push_back(star);
        // Place and scale are noted as the scene has them, before any flight, because
        // OnTweenToSpinButton puts the stars back by these values. The three lists share one
        // index.
        _listOriginPosition.push_back(star->transform().localPosition());
        _listOriginScale.push_back(star->transform().localScale());
        // With a count of 2, Star1 and Star2 are switched on; the rest keep the state they had.
        if (i <= _nStart) star->SetActive(true);
    }
}

bool CandyMagicBonusStarGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    _flyingCopy = nullptr;
    // In this round the payout field carries the number of the star won, counted from 1. The range
    // check below is what lets Flight index the list with star - 1.
    const std::int32_t star = _result->TotalPayout();
    if (star < 1 || star > static_cast<std::int32_t>(_listStars.size())) {
        CannotPlay("star " + std::to_string(star) + " of " + std::to_string(_listStars.size()));
        return true;
    }
    // The bonus tile used is the first of the right-most reel that shows one.
    IMachineReels* reels = MachineReels();
    const auto found = reels ? LastReelFirstTile(*reels, std::span<const std::int32_t>(kThreeRows),
                                                 [](std::int32_t t) { return t == kBonusType; })
                             : std::nullopt;
    const auto centre = found ? TileCentre(*reels, found->reel, found->position) : std::nullopt;
    // A tile can only have been found if there are reels, so testing it first keeps the later
    // reels calls from running on null.
    if (!found || !centre || !reels->ReelItemPrefab() || !reels->GameRoot()) {
        CannotPlay("no bonus tile in view");
        return true;
    }
    // The copy gets the game root's parent as its own, the space in which the tile centre is
    // given, so the centre can be set as it is. It stays hidden until Flight starts.
    _flyingCopy = Engine::Instantiate(reels->ReelItemPrefab(), reels->GameRoot()->parent());
    if (_flyingCopy) {
        _flyingCopy->SetActive(false);
        _flyingCopy->transform().SetLocalPosition(*centre);
        _flyingCopy->transform().SetLocalScale({160, 160, 1});
        reels->SetTileType(_flyingCopy, kBonusType);
        reels->SetVisible(_flyingCopy);
    }
    reels->ShowChoice(found->tile, 0.5f);
    StartCoroutine(Flight(star));
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementCandyMagic, 1);
    return true;
}

namespace {
// The point the flights bend through: the first pay line's point on the third reel, lowered.
Engine::Vector3 MiddlePoint(float lower) {
    IMachineReels* reels = MachineReels();
    // Entry 3 of the first line is read below, hence the minimum of four points. Without usable
    // line data the flight bends through a point straight below the origin.
    if (!reels || reels->ListLineData().empty() || reels->ListLineData()[0].size() < 4 || !reels->GameRoot())
        return {0, -lower, 0};
    const Engine::GameObject* area = reels->GameRoot()->parent();
    const Engine::Vector3 local = reels->ListLineData()[0][3];
    Engine::Vector3 world = area ? area->transform().TransformPoint(local) : local;
    world.y -= lower;
    return world;
}
}  // namespace

Engine::Routine CandyMagicBonusStarGame::Flight(std::int32_t star) {
    // Both objects are held by reference wrappers because either may be destroyed during the wait;
    // they are tested again after it.
    const Engine::ObjectRef destination(_listStars[static_cast<std::size_t>(star - 1)]);
    const Engine::ObjectRef copy(_flyingCopy);
    if (copy) {
        copy->SetActive(true);
        // A tile shows its picture once it is awake: the copy is given it again as it shows.
        if (IMachineReels* reels = MachineReels()) {
            reels->SetTileType(copy.get(), kBonusType);
            reels->SetVisible(copy.get());
        }
        Tween::Path(copy.get(), {MiddlePoint(1.95f), destination->transform().position()}, 1.0f)
            .SetEase(Tween::Ease::InOutSine);
        // Growing for 0.45 s and then shrinking for 0.55 s fills the 1.0 s of the path, which is
        // also the wait below: the copy goes from 160 up to 350 and arrives at 80.
        Tween::Scale(copy.get(), Engine::Vector3{350, 350, 1}, 0.45f).SetEase(Tween::Ease::Linear);
        Tween::Scale(copy.get(), Engine::Vector3{80, 80, 1}, 0.55f)
            .SetDelay(0.45f)
            .SetEase(Tween::Ease::OutCubic);
    }
    co_await Engine::WaitForSeconds(1.0);
    if (destination) {
        Utilities::PlayEffect(destination.get(), _pfxStar, true, 1, Engine::Vector3{0, 0, 0}, true);
        destination->SetActive(true);
    }
    if (copy) Engine::Destroy(copy.get());
    _flyingCopy = nullptr;
    // Any star but the last ends the game here. The last one hands over to MoveStarToSpinButton,
    // whose final landing ends it instead, so the exit is called once on either path.
    if (star != kStars) {
        ExitMiniGame();
        co_return;
    }
    StartCoroutine(MoveStarToSpinButton());
}

Engine::Routine CandyMagicBonusStarGame::MoveStarToSpinButton() {
    // The stars leave 0.1 s apart, the first 0.1 s after the fifth lit; each lands 1.1 s after it
    // left, hidden back at its place, and the fifth's landing ends the game.
    for (std::size_t i = 0; i < _listStars.size(); ++i) {
        co_await Engine::WaitForSeconds(0.1);
        Engine::GameObject* s = _listStars[i];
        const Engine::Vector3 end = _spinButton ? _spinButton->transform().position() : Engine::Vector3{};
        const auto index = static_cast<std::int32_t>(i);
        // The index is captured by value, since the loop has moved on by the time the tween
        // completes. All flights last equally long, so the stars land in the order they left.
        Tween::Path(s, {MiddlePoint(1.55f), end}, 1.1f)
            .SetEase(Tween::Ease::InOutSine)
            .OnComplete([this, index] { OnTweenToSpinButton(index); });
        // The two scale steps take 1.0 s together and are over 0.1 s before the star lands.
        Tween::Scale(s, Engine::Vector3{1, 1, 1}, 0.45f).SetEase(Tween::Ease::Linear);
        Tween::Scale(s, Engine::Vector3{1, 1, 1}, 0.55f).SetDelay(0.45f).SetEase(Tween::Ease::OutCubic);
    }
}

// Restores a star that has landed, so the row is back in its scene layout and dark for the next
// collection. The exit waits for index kStars - 1, which exists because this sequence only starts
// for star number kStars, already checked against the list's size.
void CandyMagicBonusStarGame::OnTweenToSpinButton(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _listStars.size()) return;
    Engine::GameObject* s = _listStars[static_cast<std::size_t>(index)];
    s->transform().SetLocalPosition(_listOriginPosition[static_cast<std::size_t>(index)]);
    s->transform().SetLocalScale(_listOriginScale[static_cast<std::size_t>(index)]);
    s->SetActive(false);
    if (index == kStars - 1) ExitMiniGame();
}

}  // namespace Zeph::MiniGame
