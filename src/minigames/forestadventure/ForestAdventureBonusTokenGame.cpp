#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"

#include <algorithm>
#include <string>

#include "minigames/framework/MachineScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// Stand-ins for the scene's clips: the tile copies' flight, the treasure's finish and the
// machine view's return.
constexpr double kCopiesSeconds = 1.0;
constexpr double kFinishSeconds = 1.0;
constexpr double kSlotInSeconds = 0.8;
constexpr std::int32_t kAchievementForest = 16;

// A finished level's items are tinted; the others keep their normal colour.
const Engine::Color kAlphaColor{0.5f, 0.5f, 0.5f, 0.2f};
const Engine::Color kUnAlphaColor{1, 1, 1, 1};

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
}  // namespace

void ForestAdventureBonusTokenGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::ForestVenture_BonusToken;
}

std::int32_t ForestAdventureBonusTokenGame::PicksOnLevel(std::int32_t level) {
    if (level >= kLevels) return 0;
    return level < 4 ? 4 - level : 1;
}

bool ForestAdventureBonusTokenGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                     std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // The board: every level needs as many items as it allows picks, and the treasure one.
    view = ForestView{};
    opened_.assign(kLevels, {});
    for (std::int32_t l = 1; l <= kLevels; ++l) {
        auto& list = items_[static_cast<std::size_t>(l - 1)];
        list.clear();
        if (Engine::GameObject* lv = m_entity ? m_entity->FindChild("lv" + std::to_string(l)) : nullptr) {
            for (int i = 0; i < lv->childCount(); ++i)
                list.push_back(lv->GetChild(i));
        }
        const std::size_t needed = static_cast<std::size_t>(std::max(1, PicksOnLevel(l)));
        if (list.size() < needed) {
            CannotPlay("level " + std::to_string(l) + " has " + std::to_string(list.size()) + " items");
            return true;
        }
        view.money[static_cast<std::size_t>(l - 1)].assign(list.size(), "");
        opened_[static_cast<std::size_t>(l - 1)].assign(list.size(), false);
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.size()); ++i) {
            UI::UIEventListener::Get(list[static_cast<std::size_t>(i)])->onClick =
                [this, l, i](Engine::GameObject*) { buttonClick(l, i); };
            SetMoney(l, i, "");
            ShowCover(list[static_cast<std::size_t>(i)], true, kUnAlphaColor);
        }
    }
    if (m_snake) m_snake->SetActive(false);
    if (m_resultDlg) m_resultDlg->SetActive(false);
    if (Engine::GameObject* back = m_resultDlg ? m_resultDlg->FindChild("returnGameBtn") : nullptr)
        UI::UIEventListener::Get(back)->onClick = [this](Engine::GameObject*) { backGame(); };
    playing_ = true;
    m_leftNum = 0;  // nothing can be picked until the forest opens
    StartCoroutine(Entry());
    return true;
}

Engine::Routine ForestAdventureBonusTokenGame::Entry() {
    // The machine slides out 1 s after the start, as the copies reach the middle.
    co_await Engine::WaitForSeconds(kCopiesSeconds);
    Screen().DisEnableBottomBts();
    m_leftNum = TOTAL_SEL_NUM;
    SetLeft(std::to_string(m_leftNum));
    m_hasFoundMe = false;
    _showSnake = false;
    pickData = _result->ListData();
    FocusLevel(1);
    co_await Engine::WaitForSeconds(0.05);
    DisposeAllListReelItems();
    co_await Engine::WaitForSeconds(1.0);
    view.forestShown = true;
    if (m_entity) m_entity->SetActive(true);
    if (_miniGameBG) _miniGameBG->SetActive(true);
}

void ForestAdventureBonusTokenGame::FocusLevel(std::int32_t level) {
    curLevelNum = level;
    choseNumInThisLevel = 0;
    if (level < kLevels) return;
    // The treasure shows the list's next value, without "$".
    view.treasureBonus = true;
    if (!pickData.empty()) {
        SetMoney(kLevels, 0, std::to_string(pickData.front()));
        pickData.erase(pickData.begin());
        _result->ListData(pickData);
    }
    StartCoroutine(Treasure());
}

Engine::Routine ForestAdventureBonusTokenGame::Treasure() {
    co_await Engine::WaitForSeconds(2.5);
    m_hasFoundMe = true;
    co_await Engine::WaitForSeconds(kFinishSeconds);
    endAnim();
}

void ForestAdventureBonusTokenGame::buttonClick(std::int32_t level, std::int32_t index) {
    if (!playing_ || m_leftNum <= 0 || _showSnake || level != curLevelNum || level >= kLevels) return;
    const auto l = static_cast<std::size_t>(level - 1);
    if (index < 0 || static_cast<std::size_t>(index) >= items_[l].size()) return;
    // An opened item stays open: a second tap on it takes nothing from the list.
    if (opened_[l][static_cast<std::size_t>(index)]) return;
    opened_[l][static_cast<std::size_t>(index)] = true;
    if (pickData.empty()) {
        Dim(level);
        ShowCover(items_[l][static_cast<std::size_t>(index)], false, kUnAlphaColor);
        if (m_snake)
            m_snake->transform().SetPosition(
                items_[l][static_cast<std::size_t>(index)]->transform().position());
        ShowSnake();
        return;
    }
    const std::int32_t value = pickData.front();
    pickData.erase(pickData.begin());
    _result->ListData(pickData);
    // The cover goes and the value takes its place.
    ShowCover(items_[l][static_cast<std::size_t>(index)], false, kUnAlphaColor);
    SetMoney(level, index, "$" + std::to_string(value));
    if (Engine::GameObject* money = items_[l][static_cast<std::size_t>(index)]->FindChild("money")) {
        money->transform().SetLocalScale({0, 0, 1});
        Engine::ObjectRef alive(money);
        Tween::Scale(money, Engine::Vector3{1.04f, 1.04f, 1}, 0.4f)
            .SetEase(Tween::Ease::OutExpo)
            .OnComplete([alive] {
                if (alive)
                    Tween::Scale(alive.get(), Engine::Vector3{1, 1, 1}, 0.1f).SetEase(Tween::Ease::OutExpo);
            });
    }
    ++choseNumInThisLevel;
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
    co_await Engine::WaitForSeconds(1.0);  // the forest shrinks away
    view.forestShown = false;
    endAnim();
}

void ForestAdventureBonusTokenGame::endAnim() {
    view.winMoney = "$" + Text::Thousands(_result->TotalPayout());
    view.resultDescribe = m_hasFoundMe ? find_DESC : unfind_DESC;
    view.dialogShown = true;
    if (m_resultDlg) {
        SetLabel(m_resultDlg, "winMoney", view.winMoney);
        SetLabel(m_resultDlg, "resultDescribe", view.resultDescribe);
        m_resultDlg->SetActive(true);
    }
}

void ForestAdventureBonusTokenGame::backGame() {
    if (!view.dialogShown || !playing_) return;
    playing_ = false;
    view.dialogShown = false;
    if (m_resultDlg) m_resultDlg->SetActive(false);
    Screen().EnableBottomBts();
    StartCoroutine(Return(m_hasFoundMe));
}

Engine::Routine ForestAdventureBonusTokenGame::Return(bool found) {
    co_await Engine::WaitForSeconds(0.5);
    if (_miniGameBG) _miniGameBG->SetActive(false);
    if (m_entity) m_entity->SetActive(false);
    view.forestShown = false;
    co_await Engine::WaitForSeconds(kSlotInSeconds - 0.5);
    ExitMiniGame();
    co_await Engine::WaitForSeconds(2.0 - kSlotInSeconds);
    if (found)
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementForest, 1);
}

void ForestAdventureBonusTokenGame::Dim(std::int32_t level) {
    const auto l = static_cast<std::size_t>(level - 1);
    view.dimmed[l] = true;
    for (std::size_t i = 0; i < items_[l].size(); ++i)
        if (auto* cover = items_[l][i]->GetComponent<UI::UISprite>()) cover->color = kAlphaColor;
}

void ForestAdventureBonusTokenGame::SetLeft(std::string text) {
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
