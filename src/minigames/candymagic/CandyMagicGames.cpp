#include "minigames/candymagic/CandyMagicGames.h"

#include <string>

#include "core/util/JsonHelper.h"
#include "minigames/framework/MachineScreen.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kAchievementCandyMagic = 14;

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
    for (int i = 1; _buttonsRoot; ++i) {
        Engine::GameObject* b = _buttonsRoot->FindChild("tokenButton" + std::to_string(i));
        if (!b) break;
        _listTokenButtons.push_back(b);
        UI::UIEventListener::Get(b)->onClick = [this](Engine::GameObject* o) { FreePlayBtnsClick(o); };
    }
}

bool CandyMagicBonusTokenGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    if (_listTokenButtons.size() < kButtons) {
        CannotPlay("needs 3 token buttons, has " + std::to_string(_listTokenButtons.size()));
        return true;
    }
    if (_result->ListData().size() < kButtons - 1) {
        CannotPlay("needs 2 values for the buttons not picked, got " +
                   std::to_string(_result->ListData().size()));
        return true;
    }
    isBonused = false;
    shown.assign(_listTokenButtons.size(), "");
    FreePlayEffect(true);
    return true;
}

void CandyMagicBonusTokenGame::FreePlayEffect(bool isOn) {
    if (_gameRoot) _gameRoot->SetActive(isOn);
    if (_miniGameBG) _miniGameBG->SetActive(isOn);
    for (std::size_t i = 0; i < _listTokenButtons.size(); ++i) {
        if (isOn) _listTokenButtons[i]->SetActive(true);
        if (!isOn) SetText(i, "");
    }
}

void CandyMagicBonusTokenGame::FreePlayBtnsClick(Engine::GameObject* button) {
    if (isBonused || !_result) return;
    for (std::size_t i = 0; i < kButtons && i < _listTokenButtons.size(); ++i) {
        if (_listTokenButtons[i] != button) continue;
        isBonused = true;
        StartCoroutine(Reveal(i));
        return;
    }
}

Engine::Routine CandyMagicBonusTokenGame::Reveal(std::size_t picked) {
    co_await Engine::WaitForSeconds(0.2);
    SetText(picked, std::to_string(_result->BonusPayout()));
    co_await Engine::WaitForSeconds(0.5);
    std::size_t k = 0;
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (i == picked) continue;
        SetText(i, std::to_string(_result->ListData()[k++]));
    }
    co_await Engine::WaitForSeconds(1.3);
    FreePlayEffect(false);
    ExitMiniGame();
}

void CandyMagicBonusTokenGame::SetText(std::size_t button, std::string text) {
    if (button < shown.size()) shown[button] = text;
    if (button < _listTokenButtons.size())
        if (auto* l = ChildLabel(_listTokenButtons[button])) l->SetText(std::move(text));
}

// --- stars ------------------------------------------------------------------------------------

void CandyMagicBonusStarGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::CandyMagic_BonusStar;
    if (const auto ack = Net::SlotProtoHandler::_getDataAck())
        _nStart = JsonHelper::ParseIntFromStringData(ack->persistdata(), "bonusStar");
    else
        _nStart = static_cast<std::int32_t>(Data::DataManager::Instance().GetGameDataLong("s4_starCnt"));
    if (_nStart < 0) _nStart = 0;
    _listStars.clear();
    for (int i = 1; _gameRoot; ++i) {
        Engine::GameObject* star = _gameRoot->FindChild("Star" + std::to_string(i));
        if (!star) break;
        _listStars.push_back(star);
        if (i <= _nStart) star->SetActive(true);
    }
}

bool CandyMagicBonusStarGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    const std::int32_t star = _result->TotalPayout();
    if (star < 1 || star > static_cast<std::int32_t>(_listStars.size())) {
        CannotPlay("star " + std::to_string(star) + " of " + std::to_string(_listStars.size()));
        return true;
    }
    bool bonusInView = false;
    if (const auto m = Screen().ResultMatrix()) {
        for (std::int32_t r = 0; r < m->Rows() && r < 3; ++r)
            for (std::int32_t c = 0; c < m->Cols(); ++c)
                if (((*m)(r, c) & 0xff) == kBonusSymbol) bonusInView = true;
    }
    if (!bonusInView) {
        CannotPlay("no bonus tile in view");
        return true;
    }
    StartCoroutine(Flight(star));
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementCandyMagic, 1);
    return true;
}

Engine::Routine CandyMagicBonusStarGame::Flight(std::int32_t star) {
    co_await Engine::WaitForSeconds(1.0);
    _listStars[static_cast<std::size_t>(star - 1)]->SetActive(true);
    if (star != kStars) {
        ExitMiniGame();
        co_return;
    }
    // The stars leave 0.1 s apart, the first 0.1 s after the fifth lit, and land 1.1 s after
    // leaving, hidden back at their places; the last landing ends the game.
    co_await Engine::WaitForSeconds(0.1 + 1.1);
    for (std::size_t i = 0; i < _listStars.size(); ++i) {
        if (i > 0) co_await Engine::WaitForSeconds(0.1);
        _listStars[i]->SetActive(false);
    }
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
