/*
 * Drives the free-spins pick from the accepted result to the start of free play. OnMiniGameResult
 * turns the first three scatter cells into start points, and FreePlayEffect(true) glides the
 * buttons from there to their layout places. The third glide switches the animators on. A tap
 * passes the isBonused gate and starts Reveal, which shows the payout, restores the button, hides
 * the game and enters free play. The button list, the start points and the kept scales share one
 * index, so the list must hold exactly kButtons entries before any of this runs.
 */
#include "minigames/ruzavezirud/FreePlayPickGame.h"

#include <string>

#include "core/util/Utilities.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr const char* kClosedSprite = "free";
constexpr const char* kOpenSprite = "free2";

// Looks at direct children only and returns the first label found, or null when there is none or
// the object is null.
UI::UILabel* ChildLabel(Engine::GameObject* o) {
    if (!o) return nullptr;
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* l = o->GetChild(i)->GetComponent<UI::UILabel>()) return l;
    return nullptr;
}
}  // namespace

void RuzavEzirudFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::RuzavEzirud_FreePlay;
    CollectButtons();
}

void S10FreePlayGame::Awake() {
    // The base Awake writes its own result id, so it has to run before the id below replaces it.
    RuzavEzirudFreePlayGame::Awake();
    _resuldId = Data::MiniGameResultId::S10_FreePlay;
    windowRows_ = 4;
}

// Numbering starts at 1 and the search ends at the first gap: with "freePlay1" and "freePlay3"
// alone, the list holds one button. Without a game root the list stays empty.
void RuzavEzirudFreePlayGame::CollectButtons() {
    _listFreePlayButtons.clear();
    for (int i = 1; _gameRoot; ++i) {
        Engine::GameObject* b = _gameRoot->FindChild("freePlay" + std::to_string(i));
        if (!b) break;
        _listFreePlayButtons.push_back(b);
        if (auto* widget = b->GetComponent<UI::UIWidget>()) widget->depth = 1000;
    }
}

bool RuzavEzirudFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    // Both arguments are moved into the base call and must not be read afterwards; later steps use
    // _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    if (_listFreePlayButtons.empty()) CollectButtons();
    // More than three buttons are refused as well, because the start and scale arrays have exactly
    // kButtons entries and are indexed by list position.
    if (_listFreePlayButtons.size() != kButtons) {
        // Without its three buttons nothing could be tapped: free play starts at once.
        ShowFreePlay();
        Screen().SetFreePlay(0);
        CannotPlay("needs 3 buttons, has " + std::to_string(_listFreePlayButtons.size()));
        return true;
    }
    // Opens the tap gate again for this result; FreePlayBtnsClick closes it.
    isBonused = false;
    shown.fill("");
    std::size_t counter = 0;
    if (IMachineReels* reels = MachineReels()) {
        const Engine::GameObject* area = reels->GameRoot() ? reels->GameRoot()->parent() : nullptr;
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            for (std::int32_t p = kFirstWindowPosition; p < kFirstWindowPosition + windowRows_; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kScatterType) continue;
                // The tile lights up before the counter is tested, so a scatter beyond the third
                // still shows. With one scatter on each of reels 0 to 3, the first three give
                // start points and the one on reel 3 only lights up.
                reels->ShowChoice(tile, 0.5f);
                if (counter >= kButtons) break;  // the cells above on this reel stay as they are
                if (!_gameRoot) continue;
                // The cell point of a three-row window; a taller window's tile stands where it is drawn.
                const auto centre = TileCentre(*reels, reel, p);
                // TileCentre's point is local to the area, so it goes through the area's
                // transform; with no area it is used as it is.
                const Engine::Vector3 world = !centre ? tile->transform().position()
                                              : area  ? area->transform().TransformPoint(*centre)
                                                      : *centre;
                // The start is kept in the game root's local space because FreePlayEffect applies
                // it as a local position.
                bonusButtonTrans[counter++] = _gameRoot->transform().InverseTransformPoint(world);
            }
        }
    }
    FreePlayEffect(true);
    return true;
}

// Showing and hiding are a pair: the first branch keeps each button's scale and the second gives
// it back.
void RuzavEzirudFreePlayGame::FreePlayEffect(bool isOn) {
    if (isOn) {
        if (_gameRoot) _gameRoot->SetActive(true);
        if (_miniGameBG) {
            _miniGameBG->SetActive(true);
            if (auto* fade = _miniGameBG->GetComponent<UI::TweenAlpha>()) fade->PlayForward();
        }
        for (std::size_t i = 0; i < _listFreePlayButtons.size(); ++i) {
            Engine::GameObject* b = _listFreePlayButtons[i];
            // The animator stays off while the tweens drive the button; TweenAnimFinishCallback
            // turns it on again.
            if (auto* states = b->GetComponent<Anim::Animator>()) states->SetEnabled(false);
            // The layout place must be read before the button jumps to its scatter cell, since it
            // is the target of the glide.
            const Engine::Vector3 home = b->transform().localPosition();
            b->transform().SetLocalPosition(bonusButtonTrans[i]);
            bonusButtonOriginScales[i] = b->transform().localScale();
            StartCoroutine(FreePlayTweenAnim(b, home, static_cast<std::int32_t>(i)));
            b->SetActive(true);
            // The handlers are assigned, not added, so showing the game again replaces them and
            // one tap gives one call.
            UI::UIEventListener::Get(b)->onClick = [this](Engine::GameObject* o) { FreePlayBtnsClick(o); };
            AnimEventListener::Get(b)->onMiddleAnim = [this](Engine::GameObject* o) {
                FreePlayReplaceSpriteAnimCallbak(o);
            };
        }
        return;
    }
    for (std::size_t i = 0; i < _listFreePlayButtons.size(); ++i) {
        Engine::GameObject* b = _listFreePlayButtons[i];
        if (auto* states = b->GetComponent<Anim::Animator>()) states->SetEnabled(false);
        b->transform().SetLocalScale(bonusButtonOriginScales[i]);
    }
    if (_miniGameBG) _miniGameBG->SetActive(false);
    if (_gameRoot) _gameRoot->SetActive(false);
}

// The tweens take 0.5 s and the wait 0.6 s, which leaves 0.1 s for them to finish. All the buttons
// wait equally long, so only the last one, index 2, reports the end and the callback runs once.
Engine::Routine RuzavEzirudFreePlayGame::FreePlayTweenAnim(Engine::GameObject* button, Engine::Vector3 home,
                                                           std::int32_t x) {
    Tween::LocalMove(button, home, 0.5f).SetEase(Tween::Ease::Linear);
    Tween::Scale(button, Engine::Vector3{1, 1, 1}, 0.5f).SetEase(Tween::Ease::Linear);
    co_await Engine::WaitForSeconds(0.6);
    if (x == 2) TweenAnimFinishCallback();
}

void RuzavEzirudFreePlayGame::TweenAnimFinishCallback() {
    for (Engine::GameObject* b : _listFreePlayButtons)
        if (auto* states = b->GetComponent<Anim::Animator>()) {
            states->SetEnabled(true);
            states->SetBool("isActive", true);
        }
}

void RuzavEzirudFreePlayGame::FreePlayBtnsClick(Engine::GameObject* button) {
    // One tap counts per result; further taps during the reveal change nothing.
    if (isBonused || !_result) return;
    for (std::size_t i = 0; i < _listFreePlayButtons.size(); ++i) {
        if (_listFreePlayButtons[i] != button) continue;
        // Rotation and scale are read before "isClicked" starts the turn, so that Reveal can put
        // back the values from before it.
        const Engine::Vector3 rotation = button->transform().localEulerAngles();
        const Engine::Vector3 scale = button->transform().localScale();
        isBonused = true;
        Utilities::PlayEffect(button, _pfxClick, true, 1, std::nullopt, true);
        if (auto* states = button->GetComponent<Anim::Animator>()) {
            states->SetEnabled(true);
            states->SetBool("isClicked", true);
        }
        StartCoroutine(Reveal(i, rotation, scale));
        return;
    }
}

// The payout appears 0.2 s after the tap and stays for 1.8 s, so the button is reset 2 s after the
// tap.
Engine::Routine RuzavEzirudFreePlayGame::Reveal(std::size_t button, Engine::Vector3 rotation,
                                                Engine::Vector3 scale) {
    co_await Engine::WaitForSeconds(0.2);
    SetText(button, std::to_string(_result->BonusPayout()));
    co_await Engine::WaitForSeconds(1.8);
    Engine::GameObject* b = _listFreePlayButtons[button];
    // Transform, sprite and label are reset before the button is hidden, so the next showing
    // starts face down and blank. FreePlayEffect(false) then sets the scale once more, from
    // bonusButtonOriginScales.
    b->transform().SetLocalEulerAngles(rotation);
    b->transform().SetLocalScale(scale);
    FreePlayResumeBtnSprite(b);
    SetText(button, "");
    FreePlayEffect(false);
    ShowFreePlay();
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
}

void RuzavEzirudFreePlayGame::FreePlayReplaceSpriteAnimCallbak(Engine::GameObject* button) {
    if (auto* sprite = button ? button->GetComponent<UI::UISprite>() : nullptr)
        sprite->spriteName = kOpenSprite;
}

void RuzavEzirudFreePlayGame::FreePlayResumeBtnSprite(Engine::GameObject* button) {
    if (auto* sprite = button ? button->GetComponent<UI::UISprite>() : nullptr)
        sprite->spriteName = kClosedSprite;
}

// The text is copied into shown first and moved into the label last; the other order would store a
// moved-from string. It is kept in shown even when the button has no label.
void RuzavEzirudFreePlayGame::SetText(std::size_t button, std::string text) {
    if (button < shown.size()) shown[button] = text;
    if (button < _listFreePlayButtons.size())
        if (auto* l = ChildLabel(_listFreePlayButtons[button])) l->SetText(std::move(text));
}

}  // namespace Zeph::MiniGame
