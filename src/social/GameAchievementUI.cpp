/*
 * Builds and runs the achievement board as a single instance kept in _instance, created on demand
 * and forgotten on closing. Show activates the dialog and starts InitAchItem, which reads the
 * table and the player's progress from GameAchievement and creates the rows in three passes. Each
 * row gets its achievement id and then fills itself through AchivementItemLogic. Coin flights are
 * handed on to the payout component found on the board's own object.
 */
#include "social/GameAchievementUI.h"

#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"
#include "social/AchivementItemLogic.h"
#include "social/GameAchievement.h"

GameAchievementUI::GameAchievementUI() {
    RegisterMessage("Close", &GameAchievementUI::Close);
}

// Returns the held board or builds one. The component is added when the template does not carry
// it, and payout may stay null, which SetStartPos and FlayCoins allow for.
GameAchievementUI* GameAchievementUI::Instance() {
    if (GameAchievementUI* board = _instance.get()) return board;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    if (go == nullptr) return nullptr;
    go->SetName("AchieveUI");
    GameAchievementUI* board = go->GetComponent<GameAchievementUI>();
    if (board == nullptr) board = go->AddComponent<GameAchievementUI>();
    _instance = Engine::ComponentRef<GameAchievementUI>(board);
    board->payout = go->GetComponent<PayoutCoinsControllerLobby>();
    return board;
}

bool GameAchievementUI::IsShowing() {
    const GameAchievementUI* board = _instance.get();
    return board != nullptr && board->gameObject()->activeInHierarchy();
}

// Looks up the children by path. Each may be missing, and the methods using them check for null.
void GameAchievementUI::Awake() {
    _dlgGO = gameObject()->FindChild("Dlg");
    if (Engine::GameObject* label = gameObject()->FindChild("Dlg/starProgress"))
        _starProgressLabel = label->GetComponent<UI::UILabel>();
    _gridViewRootTrans = gameObject()->FindChild("Dlg/List/Grid");
}

void GameAchievementUI::OnDestroy() {
    // Compares first, because a newer board may already be registered when an older one is
    // destroyed; clearing blindly would lose the newer one.
    if (_instance.get() == this) _instance = {};
}

void GameAchievementUI::Show() {
    gameObject()->SetActive(true);
    if (_dlgGO) _dlgGO->SetActive(true);
    StartCoroutine(InitAchItem());
}

std::int32_t GameAchievementUI::rowCount() const {
    return _gridViewRootTrans ? _gridViewRootTrans->transform().childCount() : 0;
}

// Creates the rows by narrowing two working lists: an id is taken out of them once its row exists
// or is planned, so no pass repeats an earlier one's row.
Engine::Routine GameAchievementUI::InitAchItem() {
    GameAchievement* ach = GameAchievement::Instance();
    if (ach == nullptr) co_return;
    // An empty table is taken as not loaded yet, so it is filled before the star totals are
    // counted.
    if (ach->AllAchItems().empty()) ach->Init();
    const GameAchievement::Table& table = ach->AllAchItems();
    const GameAchievement::Progress* progress = ach->UserAchieveList();
    // Each achievement counts three stars: a table of 20 entries gives a total of 60.
    SetAchProgress(ach->GetPlayerAchCompleteStarCount(), 3 * static_cast<std::int32_t>(table.size()));

    // Copies, because the passes below erase from them while GameAchievement keeps its own lists
    // whole.
    GameAchievement::Table tableLeft = table;
    GameAchievement::Progress progressLeft = progress ? *progress : GameAchievement::Progress{};
    const auto n = static_cast<std::int32_t>(table.size());
    // Ids are collected first and erased from progressLeft in the next loop, since erasing the
    // current element inside this range-for would invalidate its iterator.
    std::vector<std::int32_t> claimable;
    for (const auto& [id, item] : progressLeft) {
        if (id < n && item.status == 0 && item.star >= 1) {
            claimable.push_back(id);
            tableLeft.erase(id);
        }
    }
    for (const std::int32_t id : claimable) {
        CreateAchItem(id);
        progressLeft.erase(id);
    }
    for (const auto& [id, item] : progressLeft) {
        if (id >= n) continue;
        CreateAchItem(id);
        tableLeft.erase(id);
    }
    for (const auto& [id, entry] : tableLeft)
        if (id <= n) CreateAchItem(id);
    // Done after the last row is added, so the grid lays out the complete set in creation order.
    if (_gridViewRootTrans)
        if (auto* grid = _gridViewRootTrans->GetComponent<UI::UIGrid>()) grid->Reposition();
    co_await Engine::WaitForSeconds(0);
}

void GameAchievementUI::CreateAchItem(std::int32_t id) {
    if (_gridViewRootTrans == nullptr) return;
    Engine::GameObject* row = Engine::Resources::Instantiate(kRowTemplate, _gridViewRootTrans);
    if (row == nullptr) return;
    row->SetName(std::to_string(id));
    row->transform().SetLocalScale({1, 1, 1});
    if (auto* logic = row->GetComponent<AchivementItemLogic>()) {
        // Set before Show, so that the row already knows its achievement when it is shown.
        logic->_achIndex = id;
        logic->Show();
    }
}

void GameAchievementUI::SetAchProgress(std::int32_t playerStar, std::int32_t allStar) {
    if (_starProgressLabel)
        _starProgressLabel->SetText(std::to_string(playerStar) + "/" + std::to_string(allStar));
}

void GameAchievementUI::SetStartPos(Engine::Vector3 worldPos) {
    if (payout) payout->SetStartPos(worldPos);
}

void GameAchievementUI::FlayCoins() {
    if (payout) payout->SendFreeChips();
}

void GameAchievementUI::Close() {
    if (_dlgGO) _dlgGO->SetActive(false);
    gameObject()->SetActive(false);
    // Forgotten before the destruction, so the next Instance() call builds a new board instead of
    // returning this one.
    if (_instance.get() == this) _instance = {};
    Engine::Destroy(gameObject());
}
