#include "BonusGamePilot.h"

#include "MachineScreenLink.h"

#include <memory>
#include <string>

#include "minigames/candymagic/CandyMagicGames.h"
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/MiniGameRouting.h"
#include "slot/screen/SlotBase.h"

namespace App {
namespace {

using Zeph::Slot::SlotBase;

template <class T>
std::vector<T*> Games() {
    std::vector<T*> out;
    for (Engine::GameObject* root : Engine::GameObject::Roots())
        for (T* game : root->GetComponentsInChildren<T>(true))
            out.push_back(game);
    return out;
}

// The reply's symbols on the reels: row 0 (the top) on the highest visible tile of each reel.
void ShowOnReels(const Zeph::Data::SymbolMatrix& matrix) {
    SlotBase* screen = SlotBase::Inst();
    if (!screen) return;
    for (std::int32_t row = 0; row < matrix.Rows(); ++row)
        for (std::int32_t reel = 0; reel < matrix.Cols(); ++reel) {
            Engine::GameObject* tile = screen->Tile(reel, matrix.Rows() + 2 - row);
            auto* item = tile ? tile->GetComponent<Zeph::Slot::ReelItem>() : nullptr;
            if (item) item->SetTileType((matrix(row, reel) & 0xff) - 1);
        }
}

void PickTokens() {
    for (auto* game : Games<Zeph::MiniGame::CandyMagicBonusTokenGame>())
        if (game->_result && !game->isBonused && game->_gameRoot && game->_gameRoot->activeSelf() &&
            !game->_listTokenButtons.empty())
            game->FreePlayBtnsClick(game->_listTokenButtons.front());
}

// The rest of each round at once, the banker's first offer, then the exit.
void PickBriefcases() {
    for (auto* game : Games<Zeph::MiniGame::PexaMiniGame>()) {
        if (game->view.autoChooseEnabled) game->OnAutoChooseClick();
        if (game->view.dealButtons) game->YesDealOnClick();
        if (game->view.exitMiniGame) game->ExitMiniGameBtnOnClick();
    }
}

// The first item of the level not opened yet; the return button once the dialog shows.
void PickForest() {
    using Forest = Zeph::MiniGame::ForestAdventureBonusTokenGame;
    for (auto* game : Games<Forest>()) {
        if (game->view.dialogShown) {
            game->backGame();
            continue;
        }
        const std::int32_t level = game->curLevelNum;
        if (!game->view.forestShown || game->m_leftNum <= 0 || game->_showSnake || level < 1 ||
            level >= Forest::kLevels)
            continue;
        const auto& money = game->view.money[static_cast<std::size_t>(level - 1)];
        for (std::size_t i = 0; i < money.size(); ++i)
            if (money[i].empty()) {
                game->buttonClick(level, static_cast<std::int32_t>(i));
                break;
            }
    }
}

}  // namespace

bool BonusGamePilot::Play(std::shared_ptr<Zeph::Data::SymbolMatrix> matrix,
                          const Zeph::Data::MiniGameResultList& results) {
    auto* controller = Zeph::MiniGame::MiniGameController::Instance();
    if (results.empty() || !controller) return false;
    if (matrix) ShowOnReels(*matrix);
    OverrideResultMatrix(std::move(matrix));
    std::string ids;
    for (const auto& r : results)
        if (r) {
            ++played_[r->ResultId()];
            ids += " " + std::to_string(r->ResultId());
        }
    Engine::Log::Info("autoplay: bonus results" + ids);
    // The machine screen's order: the results before the win lines, then those after them.
    const Zeph::Slot::MiniGameRoute route = Zeph::Slot::RouteMiniGameResults(results);
    busy_ = true;
    startedAt_ = Engine::Time::timeAsDouble();
    scaleBefore_ = Engine::Time::timeScale();
    if (speed_ > scaleBefore_) Engine::Time::SetTimeScale(speed_);
    controller->ProcessMiniGame(route.before, [this, after = route.after] {
        if (auto* c = Zeph::MiniGame::MiniGameController::Instance())
            c->ProcessMiniGame(after, [this] { Done(); });
        else
            Done();
    });
    return true;
}

void BonusGamePilot::Done() {
    if (!busy_) return;
    busy_ = false;
    OverrideResultMatrix(nullptr);
    Engine::Time::SetTimeScale(scaleBefore_);
    Engine::Log::Info("autoplay: bonus games done");
}

bool BonusGamePilot::Tick() {
    if (!busy_) return true;
    PickTokens();
    PickBriefcases();
    PickForest();
    if (Engine::Time::timeAsDouble() - startedAt_ > kLimitGameSeconds) {
        Engine::Log::Error("autoplay: the bonus games did not end");
        Done();
        return false;
    }
    return true;
}

std::string FormatBonusGames(const std::map<std::int32_t, int>& played) {
    if (played.empty()) return "";
    std::string out = "bonus games:";
    for (const auto& [id, n] : played)
        out += (out.back() == ':' ? " " : ", ") + std::to_string(id) + " x" + std::to_string(n);
    return out + "\n";
}

}  // namespace App
