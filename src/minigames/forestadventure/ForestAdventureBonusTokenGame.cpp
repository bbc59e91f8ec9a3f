/*
 * Runs a picking round through the forest's levels. OnMiniGameResult binds the board, and Entry
 * opens the forest and copies the result's values into pickData, which steers the round: a tap
 * takes the front value, and a tap that finds the list empty brings the snake. A finished level
 * leads through NextLevelLater and FocusLevel to the next, the last being the treasure. Snake and
 * treasure both end in endAnim's dialog, whose button runs backGame and, through slotEnd, the
 * exit. Taps count only while m_leftNum is above 0 and playing_ is set.
 */
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"

#include <algorithm>
#include <string>

#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kAchievementForest = 16;
constexpr std::int32_t kBonusType = 10;  // the bonus symbol's tile picture
constexpr const char* kSlotOut = "slotOutAnim";
constexpr const char* kSlotIn = "slotInAnim";
// How long the machine view takes to come back, and the treasure to light, when their clips are
// missing.
constexpr double kSlotInFallbackSeconds = 0.8;
constexpr double kFinishFallbackSeconds = 1.0;

// A finished level's items are tinted; the others keep their normal colour.
const Engine::Color kAlphaColor{0.5f, 0.5f, 0.5f, 0.2f};
const Engine::Color kUnAlphaColor{1, 1, 1, 1};

// Hiding switches off just the sprite component, so the item's object and its "money" child stay
// active.
void ShowCover(Engine::GameObject* item, bool shown, Engine::Color tint) {
    if (auto* cover = item ? item->GetComponent<UI::UISprite>() : nullptr) {
        cover->SetEnabled(shown);
        cover->color = tint;
    }
}

void SetLabel(Engine::GameObject* parent, const char* child, const std::string& text) {
    if (!parent) return;
    if (Engine::GameObject* o = parent->FindChild(child))
        if (auto* label = o->GetComponent<UI::UILabel>()) label->SetText(text);
}

// Plays a clip of the object's clips; false when it has none of that name.
bool PlayClip(Engine::GameObject* o, const char* clip) {
    auto* clips = o ? o->GetComponent<Anim::Animation>() : nullptr;
    return clips && clips->Play(clip);
}

// The object's alpha tween, added (the toolkit's defaults: 0 to 1 in 2 s) when it has none.
UI::TweenAlpha* AlphaTween(Engine::GameObject* o) {
    if (!o) return nullptr;
    auto* fade = o->GetComponent<UI::TweenAlpha>();
    // A tween that the layout already carries keeps its own range and duration; the values below
    // apply to an added one.
    if (!fade) {
        fade = o->AddComponent<UI::TweenAlpha>();
        fade->from = 0;
        fade->to = 1;
        fade->duration = 2;
    }
    return fade;
}
}  // namespace

void ForestAdventureBonusTokenGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::ForestVenture_BonusToken;
    m_clickEff = Engine::Resources::Load(kClickEffect);
}

// Levels count from 1. Level 1 allows 3 picks, level 2 allows 2, level 3 and the later ones 1, and
// the treasure level, kLevels, none.
std::int32_t ForestAdventureBonusTokenGame::PicksOnLevel(std::int32_t level) {
    if (level >= kLevels) return 0;
    return level < 4 ? 4 - level : 1;
}

bool ForestAdventureBonusTokenGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                     std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // The board: every level needs as many items as it allows picks, and the treasure one.
    view = ForestView{};
    // items_, opened_ and view.money are all indexed by level - 1 and then by the item's place
    // among the level's children.
    opened_.assign(kLevels, {});
    for (std::int32_t l = 1; l <= kLevels; ++l) {
        auto& list = items_[static_cast<std::size_t>(l - 1)];
        list.clear();
        if (Engine::GameObject* lv = m_entity ? m_entity->FindChild("lv" + std::to_string(l)) : nullptr) {
            for (int i = 0; i < lv->childCount(); ++i)
                list.push_back(lv->GetChild(i));
        }
        // The treasure allows 0 picks but still needs an object to show its value on, hence the
        // minimum of 1.
        const std::size_t needed = static_cast<std::size_t>(std::max(1, PicksOnLevel(l)));
        if (list.size() < needed) {
            CannotPlay("level " + std::to_string(l) + " has " + std::to_string(list.size()) + " items");
            return true;
        }
        // Sized before the SetMoney call below, which drops any index beyond view.money.
        view.money[static_cast<std::size_t>(l - 1)].assign(list.size(), "");
        opened_[static_cast<std::size_t>(l - 1)].assign(list.size(), false);
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.size()); ++i) {
            UI::UIEventListener::Get(list[static_cast<std::size_t>(i)])->onClick =
                [this, l, i](Engine::GameObject*) { buttonClick(l, i); };
            SetMoney(l, i, "");
            ShowCover(list[static_cast<std::size_t>(i)], true, kUnAlphaColor);
            if (Engine::GameObject* bonus = list[static_cast<std::size_t>(i)]->FindChild("Bonus"))
                bonus->SetActive(false);
        }
    }
    if (m_snake) m_snake->SetActive(false);
    if (m_resultDlg) m_resultDlg->SetActive(false);
    if (m_entity) {
        m_entity->transform().SetLocalPosition({0, 0, 0});
        m_entity->transform().SetLocalScale({1, 1, 1});
        // The forest's clip steers the round through its events: a middle event halts it at a
        // level, and the end event opens the dialog.
        AnimEventListener* relay = AnimEventListener::Get(m_entity);
        relay->onMiddleAnim = [this](Engine::GameObject* o) { pauseAnim(o); };
        relay->onEndAnim = [this](Engine::GameObject*) { endAnim(); };
    }
    if (Engine::GameObject* back = m_resultDlg ? m_resultDlg->FindChild("returnGameBtn") : nullptr)
        UI::UIEventListener::Get(back)->onClick = [this](Engine::GameObject*) { backGame(); };
    if (_gameMain) AnimEventListener::Get(_gameMain)->onSlotAnim = [this](Engine::GameObject*) { slotEnd(); };
    // Set before the machine view slides out, because slotEnd ignores that view's events while
    // playing_ is true.
    playing_ = true;
    exited_ = false;
    m_leftNum = 0;  // nothing can be picked until the forest opens

    // The bonus tiles of the spin fly to the middle, outlined on the reels a moment.
    if (IMachineReels* reels = MachineReels(); reels && reels->ReelItemPrefab() && reels->GameRoot()) {
        Engine::GameObject* parent = _gameRoot ? _gameRoot->parent() : gameObject();
        const Engine::GameObject* area = reels->GameRoot()->parent();
        for (std::int32_t reel = 0; reel < 5; ++reel) {
            for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
                Engine::GameObject* tile = reels->Tile(reel, p);
                if (!tile || reels->GetTileType(tile) != kBonusType) continue;
                reels->ShowChoice(tile, 0.5f);
                const auto centre = TileCentre(*reels, reel, p);
                if (!centre) continue;
                Engine::GameObject* copy = Engine::Instantiate(reels->ReelItemPrefab(), parent);
                if (!copy) continue;
                // The centre is local to the parent of the reels' root, so it is turned into a
                // world position before the copy, which has another parent, takes it.
                copy->transform().SetPosition(area ? area->transform().TransformPoint(*centre) : *centre);
                // The copy starts at 0.6 * 320 = 192 and grows to 275.2 in Entry.
                copy->transform().SetLocalScale({0.6f * 320, 0.6f * 320, 320});
                reels->SetTileType(copy, kBonusType);
                reels->SetVisible(copy);
                _listReelItems.push_back(copy);
            }
        }
    }
    for (std::size_t i = 0; i < _listReelItems.size(); ++i)
        StartCoroutine(Entry(i));
    // Without a bonus tile in view there is no copy: the forest opens at once.
    if (_listReelItems.empty()) StartCoroutine(Entry(0));
    StartCoroutine(SlideOut());
    return true;
}

// Runs alongside the Entry routines: the view starts to leave as the copies arrive in the middle.
Engine::Routine ForestAdventureBonusTokenGame::SlideOut() {
    co_await Engine::WaitForSeconds(1.0);
    if (!PlayClip(_gameMain, kSlotOut) && _gameMain)
        Engine::Log::Warning("ForestAdventureBonusTokenGame: the machine view has no clip \"slotOutAnim\"");
    Screen().DisEnableBottomBts();
    FadeBar(false);
}

// One routine runs per copy. With 3 copies, indexes 0 and 1 stop after the flight, since 1 < 3 and
// 2 < 3, and index 2 goes on. With no copies, index 0 goes on as well, since 1 < 0 is false.
Engine::Routine ForestAdventureBonusTokenGame::Entry(std::size_t index) {
    // The copies reach the middle in 1 s (without one, the forest keeps the same time).
    if (index < _listReelItems.size()) {
        Engine::GameObject* o = _listReelItems[index];
        Tween::LocalMove(o, {0, 0, 1}, 1.0f).SetEase(Tween::Ease::Linear);
        Tween::Scale(o, Engine::Vector3{275.2f, 275.2f, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    }
    co_await Engine::WaitForSeconds(1.0);
    // Only the last copy's routine opens the forest.
    if (index + 1 < _listReelItems.size()) co_return;
    // From here on taps are accepted, as far as m_leftNum is concerned; until now it was 0.
    m_leftNum = TOTAL_SEL_NUM;
    SetLeft(std::to_string(m_leftNum));
    m_hasFoundMe = false;
    _showSnake = false;
    // A working copy. Each value taken from its front is also removed from the result's list, so
    // the two stay equal.
    pickData = _result->ListData();
    FocusLevel(1);
    co_await Engine::WaitForSeconds(0.05);
    DisposeAllListReelItems();
    co_await Engine::WaitForSeconds(1.0);
    view.forestShown = true;
    if (m_entity) {
        m_entity->transform().SetLocalScale({1, 1, 0});
        m_entity->SetActive(true);
        if (auto* states = m_entity->GetComponent<Anim::Animator>()) {
            // An earlier round can leave the animator halted at speed 0 by pauseAnim and disabled
            // by backGame or SnakeEnd, so it is rebound, set to normal speed, restarted and
            // enabled again.
            states->Rebind();
            states->SetSpeed(1);
            states->Play(kLevelsState);
            states->SetEnabled(true);
        }
    }
    if (_miniGameBG) {
        _miniGameBG->SetActive(true);
        if (UI::TweenAlpha* fade = AlphaTween(_miniGameBG)) fade->PlayForward();
    }
}

void ForestAdventureBonusTokenGame::SetForestSpeed(float speed) {
    if (auto* states = m_entity ? m_entity->GetComponent<Anim::Animator>() : nullptr) states->SetSpeed(speed);
}

// Speed 0 holds the clip where it is, and FocusLevel's SetForestSpeed(1) lets it run on from
// there; disabling the animator is kept for the end of a round.
void ForestAdventureBonusTokenGame::pauseAnim(Engine::GameObject* source) {
    if (auto* states = source ? source->GetComponent<Anim::Animator>() : nullptr) states->SetSpeed(0);
}

void ForestAdventureBonusTokenGame::FadeBar(bool show) {
    if (!_bottom) return;
    // Has to be read before AlphaTween, which adds the missing tween and would make this check
    // false every time.
    const bool added = !_bottom->GetComponent<UI::TweenAlpha>();
    UI::TweenAlpha* fade = AlphaTween(_bottom);
    if (show) {
        fade->PlayForward();
        return;
    }
    fade->PlayReverse();
    // A tween just added stands at its start: the bar fades out from shown.
    if (added) fade->ResetToBeginning();
}

// Takes levels 1 to kLevels. The pick count starts afresh on each, while m_leftNum is left to the
// caller.
void ForestAdventureBonusTokenGame::FocusLevel(std::int32_t level) {
    curLevelNum = level;
    choseNumInThisLevel = 0;
    if (level < kLevels) {
        // The forest moves on to the level and pauses there at its next middle event.
        SetForestSpeed(1);
        return;
    }
    // The treasure shows the list's next value, without "$".
    view.treasureBonus = true;
    const auto& treasure = items_[static_cast<std::size_t>(kLevels - 1)];
    if (!treasure.empty())
        if (Engine::GameObject* bonus = treasure.front()->FindChild("Bonus")) bonus->SetActive(true);
    // With no value left the treasure keeps its empty text, and the round still goes on to its
    // end.
    if (!pickData.empty()) {
        SetMoney(kLevels, 0, std::to_string(pickData.front()));
        pickData.erase(pickData.begin());
        _result->ListData(pickData);
    }
    StartCoroutine(Treasure());
}

Engine::Routine ForestAdventureBonusTokenGame::Treasure() {
    co_await Engine::WaitForSeconds(2.5);
    // Set before the finish state plays, because its end event runs endAnim, which picks the
    // dialog text by this flag.
    m_hasFoundMe = true;
    auto* states = m_entity ? m_entity->GetComponent<Anim::Animator>() : nullptr;
    if (states && states->Play(kFinishState)) {
        states->SetSpeed(1);
        co_return;  // its end event opens the dialog
    }
    co_await Engine::WaitForSeconds(kFinishFallbackSeconds);
    endAnim();
}

void ForestAdventureBonusTokenGame::buttonClick(std::int32_t level, std::int32_t index) {
    // Taps are dropped before the forest opens and between levels (m_leftNum is 0), after the
    // snake has appeared, and on items of a level that is not the current one. The treasure is
    // never tapped.
    if (!playing_ || m_leftNum <= 0 || _showSnake || level != curLevelNum || level >= kLevels) return;
    const auto l = static_cast<std::size_t>(level - 1);
    if (index < 0 || static_cast<std::size_t>(index) >= items_[l].size()) return;
    // An opened item stays open: a second tap on it takes nothing from the list.
    if (opened_[l][static_cast<std::size_t>(index)]) return;
    opened_[l][static_cast<std::size_t>(index)] = true;
    Engine::GameObject* item = items_[l][static_cast<std::size_t>(index)];
    if (m_clickEff && m_clickEff->IsTemplate() && m_effCamera) {
        if (Engine::GameObject* fx = Engine::Instantiate(*m_clickEff->json(), m_effCamera)) {
            fx->transform().SetPosition(item->transform().position());
            fx->SetActive(true);
        }
    }
    // The length of the list decides where the snake waits, whichever item is tapped. With the
    // values 50 and 20, the first two taps on level 1 show $50 and $20, and the third finds the
    // list empty and brings the snake.
    if (pickData.empty()) {
        Dim(level);
        ShowCover(item, false, kUnAlphaColor);
        if (m_snake) m_snake->transform().SetPosition(item->transform().position());
        ShowSnake();
        return;
    }
    const std::int32_t value = pickData.front();
    pickData.erase(pickData.begin());
    _result->ListData(pickData);
    // The cover goes and the value takes its place.
    ShowCover(item, false, kUnAlphaColor);
    SetMoney(level, index, "$" + std::to_string(value));
    if (Engine::GameObject* money = item->FindChild("money")) {
        money->transform().SetLocalScale({0, 0, 1});
        // The label may be destroyed before the first tween ends, so the callback holds a
        // reference it can test instead of the bare pointer.
        Engine::ObjectRef alive(money);
        Tween::Scale(money, Engine::Vector3{1.04f, 1.04f, 1}, 0.4f)
            .SetEase(Tween::Ease::OutExpo)
            .OnComplete([alive] {
                if (alive)
                    Tween::Scale(alive.get(), Engine::Vector3{1, 1, 1}, 0.1f).SetEase(Tween::Ease::OutExpo);
            });
    }
    ++choseNumInThisLevel;
    // After the first pick on level 1 this gives 3 - 1 = 2. At 0 it also blocks taps until
    // NextLevelLater sets the next level's number.
    m_leftNum = PicksOnLevel(level) - choseNumInThisLevel;
    if (m_leftNum > 0) {
        SetLeft(std::to_string(m_leftNum));
        return;
    }
    SetLeft("0");
    Dim(level);
    StartCoroutine(NextLevelLater());
}

Engine::Routine ForestAdventureBonusTokenGame::NextLevelLater() {
    co_await Engine::WaitForSeconds(0.8);
    FocusLevel(curLevelNum + 1);
    // Computed after FocusLevel, which has moved curLevelNum on. On the treasure level it gives 0,
    // so the picking ends there.
    m_leftNum = PicksOnLevel(curLevelNum);
    SetLeft(std::to_string(m_leftNum));
}

void ForestAdventureBonusTokenGame::ShowSnake() {
    _showSnake = true;
    view.snakeShown = true;
    if (m_snake) m_snake->SetActive(true);
    m_hasFoundMe = false;
    StartCoroutine(SnakeEnd());
}

Engine::Routine ForestAdventureBonusTokenGame::SnakeEnd() {
    co_await Engine::WaitForSeconds(2.0);
    // The forest shrinks away into the middle.
    if (m_entity) {
        // The animator is switched off before the tweens move and shrink the object its clips may
        // also drive.
        if (auto* states = m_entity->GetComponent<Anim::Animator>()) states->SetEnabled(false);
        Tween::LocalMove(m_entity, {0, 0, 1}, 1.0f).SetEase(Tween::Ease::Linear);
        Tween::Scale(m_entity, Engine::Vector3{0, 0, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    }
    co_await Engine::WaitForSeconds(1.0);
    view.forestShown = false;
    endAnim();
}

void ForestAdventureBonusTokenGame::endAnim() {
    // Reached from the forest's end event, from SnakeEnd and from Treasure's fallback; dialogShown
    // keeps a second arrival from filling the dialog again.
    if (!playing_ || view.dialogShown) return;
    view.winMoney = "$" + Text::Thousands(_result->TotalPayout());
    view.resultDescribe = m_hasFoundMe ? find_DESC : unfind_DESC;
    view.dialogShown = true;
    if (m_resultDlg) {
        SetLabel(m_resultDlg, "winMoney", view.winMoney);
        SetLabel(m_resultDlg, "resultDescribe", view.resultDescribe);
        m_resultDlg->SetActive(true);
        if (auto* grow = m_resultDlg->GetComponent<UI::TweenScale>()) {
            // Without the reset, a tween that has already run would stand at its end and the
            // dialog would not grow.
            grow->ResetToBeginning();
            grow->PlayForward();
        }
    }
}

void ForestAdventureBonusTokenGame::backGame() {
    if (!view.dialogShown || !playing_) return;
    // Cleared before the slide-in clip plays, since slotEnd lets the exit through only when
    // playing_ is false. It also makes a second tap on the button do nothing.
    playing_ = false;
    view.dialogShown = false;
    const bool slides = PlayClip(_gameMain, kSlotIn);
    if (_gameMain) _gameMain->SetActive(true);
    Screen().EnableBottomBts();
    FadeBar(true);
    if (m_resultDlg) m_resultDlg->SetActive(false);
    if (_miniGameBG)
        if (UI::TweenAlpha* fade = AlphaTween(_miniGameBG)) fade->PlayReverse();
    if (m_entity)
        if (auto* states = m_entity->GetComponent<Anim::Animator>()) states->SetEnabled(false);
    // The machine view's show-out event ends the game; without its clip, the time it would take.
    if (!slides) StartCoroutine(ExitWithoutClip());
    // The flag is passed by value, so a new round that clears m_hasFoundMe during the 2 s of
    // waiting does not change this round's outcome.
    StartCoroutine(Return(m_hasFoundMe));
}

void ForestAdventureBonusTokenGame::slotEnd() {
    // Events of the slide-out come while playing_ is still true and are ignored; exited_ keeps the
    // game from leaving twice in a round.
    if (exited_ || playing_ || !_result) return;
    exited_ = true;
    ExitMiniGame();
}

Engine::Routine ForestAdventureBonusTokenGame::ExitWithoutClip() {
    co_await Engine::WaitForSeconds(kSlotInFallbackSeconds);
    // Goes through slotEnd and not straight to ExitMiniGame, so the same guards apply.
    slotEnd();
}

Engine::Routine ForestAdventureBonusTokenGame::Return(bool found) {
    co_await Engine::WaitForSeconds(0.5);
    if (_miniGameBG) _miniGameBG->SetActive(false);
    if (m_entity) m_entity->SetActive(false);
    view.forestShown = false;
    co_await Engine::WaitForSeconds(1.5);
    // Sent 0.5 + 1.5 = 2 s after the dialog closes, and only for a round that reached the
    // treasure.
    if (found)
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementForest, 1);
}

// Changes the colour alone: covers already taken off opened items stay hidden.
void ForestAdventureBonusTokenGame::Dim(std::int32_t level) {
    const auto l = static_cast<std::size_t>(level - 1);
    view.dimmed[l] = true;
    for (std::size_t i = 0; i < items_[l].size(); ++i)
        if (auto* cover = items_[l][i]->GetComponent<UI::UISprite>()) cover->color = kAlphaColor;
}

void ForestAdventureBonusTokenGame::SetLeft(std::string text) {
    // The view keeps the text even when the layout has no such label.
    view.leftNum = std::move(text);
    SetLabel(m_entity, "Under/leftNum", view.leftNum);
}

void ForestAdventureBonusTokenGame::SetMoney(std::int32_t level, std::int32_t index, std::string text) {
    const auto l = static_cast<std::size_t>(level - 1);
    const auto i = static_cast<std::size_t>(index);
    if (i >= view.money[l].size()) return;
    view.money[l][i] = std::move(text);
    SetLabel(items_[l][i], "money", view.money[l][i]);
}

}  // namespace Zeph::MiniGame
