/*
 * Plays the bonus-icon result as a chain driven by animation events. OnMiniGameResult checks the
 * result against the reels, lays an icon over each bonus tile and starts the first turn; the
 * middle event shows that icon's value, and the end event adds it to the win, turns the tile wild
 * and starts the next icon. The last end event starts Finish, which rewrites the matrix and leaves
 * the game. The vectors icons and tiles and the ListData values share one index, so they must stay
 * in scan order.
 */
#include "minigames/luckyvegas/LuckyVegasBonusMiniGame.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/luckyvegas/ItemAlpha.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventRelay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UI2DSprite.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"
#include "slotmath/result/SymbolCode.h"

namespace Zeph::MiniGame {

namespace {
// These bounds serve both the tile scan and the matrix rewrite: 3 rows on 5 reels, 15 cells at
// most.
constexpr std::int32_t kWindowRows = 3;
constexpr std::int32_t kReels = 5;
}  // namespace

void LuckyVegasBonusMiniGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_BonusToken;
}

// Goes reel by reel and upwards in position within a reel; this order decides which ListData value
// a tile gets. Without reels the list is empty, which the caller reports as no bonus tile.
std::vector<LuckyVegasBonusMiniGame::Found> LuckyVegasBonusMiniGame::ScanBonusTiles() const {
    std::vector<Found> found;
    const IMachineReels* reels = MachineReels();
    if (!reels) return found;
    for (std::int32_t reel = 0; reel < kReels; ++reel) {
        for (std::int32_t k = 0; k < kWindowRows; ++k) {
            const std::int32_t position = kFirstWindowPosition + k;
            Engine::GameObject* tile = reels->Tile(reel, position);
            if (tile && reels->GetTileType(tile) == kBonusType) found.push_back({tile, reel, position});
        }
    }
    return found;
}

bool LuckyVegasBonusMiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    // Both arguments are moved away here, so the code below reads the result through _result. When
    // the base refuses, the state of this class stays untouched.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    gold = Engine::Resources::Load(kGoldPath);
    finishNum = labelIndex = 0;
    winTokens = 0;
    wildCount = static_cast<std::int32_t>(_result->ListData().size());
    icons.clear();
    tiles.clear();

    // Every icon reads its own ListData entry: the list must give one value per bonus tile.
    const std::vector<Found> found = ScanBonusTiles();
    IMachineReels* reels = MachineReels();
    if (found.empty()) {
        CannotPlay("no bonus tile in view");
        return true;
    }
    if (static_cast<std::size_t>(wildCount) != found.size()) {
        CannotPlay("ListData of " + std::to_string(wildCount) + " values for " +
                   std::to_string(found.size()) + " bonus tiles");
        return true;
    }
    // All centres are checked before the first icon is made, because GetMiniGameIconItemPos
    // dereferences them unchecked and a later failure would leave some icons on screen.
    for (const Found& f : found) {
        if (!TileCentre(*reels, f.reel, f.position)) {
            CannotPlay("no tile centre for reel " + std::to_string(f.reel));
            return true;
        }
    }
    if (!bonusPrefeb) {
        CannotPlay("no icon template");
        return true;
    }
    // Icons must exist before the first turn starts; found is not empty here, so front() is valid.
    GetMiniGameIconItemPos(found);
    PalyRotationAnim(icons.front());
    if (auto* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("minigame_name", {{"value", "VegasBonus"}});
    return true;
}

void LuckyVegasBonusMiniGame::GetMiniGameIconItemPos(const std::vector<Found>& found) {
    const IMachineReels& reels = *MachineReels();
    for (const Found& f : found) {
        Engine::GameObject* icon = Engine::Instantiate(bonusPrefeb, bonusMiniGame);
        icon->SetName("bonusGo" + std::to_string(f.position - kFirstWindowPosition));
        icon->transform().SetLocalPosition(*TileCentre(reels, f.reel, f.position));
        icon->transform().SetLocalScale({1, 1, 1});
        icon->SetActive(true);
        // An icon turns only when its turn comes, even from a template that plays on show.
        if (auto* anim = icon->GetComponent<Anim::Animation>()) anim->Stop();
        icons.push_back(icon);
        // The tile's picture fades out under its icon and comes back in BonusAnimEndCallback.
        ItemTweenAlpha(f.tile->FindChild("Shape"), 1, 0, fadeOutTime);
        tiles.emplace_back(f.tile);
    }
}

// Starts one icon's turn. The rest of the game hangs on the two events bound here, so they are
// bound before the clip plays.
void LuckyVegasBonusMiniGame::PalyRotationAnim(Engine::GameObject* icon) {
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "AppearBonus",
                                                    false);
    auto* relay = icon->GetComponent<Anim::AnimationEventRelay>();
    if (!relay) relay = icon->AddComponent<Anim::AnimationEventRelay>();
    relay->Bind("OnMiddleAnim", [this](Engine::GameObject* o) { SetBonusLabelCallback(o); });
    relay->Bind("OnEndAnim", [this](Engine::GameObject* o) { BonusAnimEndCallback(o); });
    auto* anim = icon->GetComponent<Anim::Animation>();
    if (anim && anim->Play(kTurnClip)) return;
    // Without its clip the icon would never turn and the spin would never end: turn it at once.
    Engine::Log::Warning(std::string("LuckyVegasBonusMiniGame: the icon has no clip \"") + kTurnClip + "\"");
    // The same two steps the events would trigger, in the same order. The end step calls back into
    // PalyRotationAnim for the next icon, so if no icon has the clip all of them resolve in one
    // nested call, at most wildCount deep.
    SetBonusLabelCallback(icon);
    BonusAnimEndCallback(icon);
}

// An index outside the list counts as 0, so a stray index adds nothing to the win.
std::int32_t LuckyVegasBonusMiniGame::ValueAt(std::int32_t index) const {
    const auto& list = _result->ListData();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
    return list[static_cast<std::size_t>(index)];
}

void LuckyVegasBonusMiniGame::SetBonusLabelCallback(Engine::GameObject* icon) {
    // Only the icon whose turn it is: an event of another (or a repeated one) changes nothing.
    if (!icon || labelIndex >= wildCount || icon != icons[static_cast<std::size_t>(labelIndex)]) return;
    // Widened before multiplying, so the product is formed in 64 bits: 50,000 x 100,000 gives
    // 5,000,000,000, which would not fit in 32.
    const std::int64_t value = std::int64_t{ValueAt(labelIndex)} * _result->BonusPayout();
    // Advanced at once, so a second middle event of this icon fails the check above and cannot
    // show another value.
    ++labelIndex;
    if (Engine::GameObject* label = icon->FindChild("label")) {
        label->SetActive(true);
        Utilities::SetUILableText(label, Text::Thousands(value));
    }
    if (auto* sprite = icon->GetComponent<UI::UI2DSprite>()) sprite->sprite2D = spr2;
    // The shine is decoration: without the loaded resource the value still shows and the chain
    // goes on.
    if (gold && gold->json()) {
        if (Engine::GameObject* shine = Engine::Instantiate(*gold->json(), icon)) {
            shine->transform().SetLocalPosition({0, 0, 0});
            shine->transform().SetLocalScale({100, 100, 100});
            shine->SetActive(true);
            Utilities::PlayEffect(icon, shine, false, 1, Engine::Vector3{0, 0, 0}, true);
        }
    }
}

void LuckyVegasBonusMiniGame::BonusAnimEndCallback(Engine::GameObject* icon) {
    // finishNum moves separately from labelIndex, as an icon's end comes after its middle; a
    // repeated end event no longer matches and is not paid twice.
    if (!icon || finishNum >= wildCount || icon != icons[static_cast<std::size_t>(finishNum)]) return;
    Engine::Destroy(icon);
    winTokens += std::int64_t{ValueAt(finishNum)} * _result->BonusPayout();
    TweenWin(winTokens);
    // The tile is held by reference, so one that has gone is skipped while its value still counts.
    if (Engine::GameObject* tile = tiles[static_cast<std::size_t>(finishNum)].get()) {
        tile->SetActive(true);
        ItemTweenAlpha(tile->FindChild("Shape"), 0, 1, fadeDuring);
        if (IMachineReels* reels = MachineReels()) reels->SetTileType(tile, kWildType);
    }
    ++finishNum;
    if (finishNum < wildCount)
        PalyRotationAnim(icons[static_cast<std::size_t>(finishNum)]);
    else
        StartCoroutine(Finish());
}

void LuckyVegasBonusMiniGame::TweenWin(std::int64_t value) {
    // The count restarts from 0 for each new total: with wins of 200 and 300 the label runs 0 to
    // 200, then 0 to 500.
    TweenExt::TweenLabelLongNumber(winLabel, 0, value, kCountSeconds, Tween::Ease::OutQuad, "#,##0");
}

void LuckyVegasBonusMiniGame::ReplaceBonusIconWithWild() {
    const std::shared_ptr<Data::SymbolMatrix> matrix = Screen().ResultMatrix();
    if (!matrix) return;
    for (std::int32_t row = 0; row < kWindowRows; ++row) {
        for (std::int32_t reel = 0; reel < kReels; ++reel) {
            if (!matrix->Contains(row, reel)) continue;
            // Compares the id part of the cell but overwrites the whole cell, so whatever else the
            // code carried is dropped.
            if (Data::SymbolCode::GetId((*matrix)(row, reel)) == Data::SymbolCode::BONUS)
                (*matrix)(row, reel) = Data::SymbolCode::Make(Data::SymbolCode::WILD);
        }
    }
}

Engine::Routine LuckyVegasBonusMiniGame::Finish() {
    co_await Engine::WaitForSeconds(kFinishDelay);
    // Must come before ExitMiniGame, so the matrix already holds the wilds when the game is left.
    ReplaceBonusIconWithWild();
    // Copied before the exit, so the logged number does not depend on what happens to the member
    // afterwards.
    const std::int64_t total = winTokens;
    ExitMiniGame();
    if (auto* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("minigame_wins", {{"value", std::to_string(total)}});
}

}  // namespace Zeph::MiniGame
