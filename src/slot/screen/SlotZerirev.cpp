/*
 * Draws runs of wild cells as one tall picture four tiles high and keeps two reels wild for the
 * free spins. ReplaceIcon puts the tall tile at the head of a run and SIGN_WILD in the cells it
 * covers; BeforeLastStep hides those covered tiles, and HighLightItems climbs from them back to
 * the tall tile to light it. OnFreePlay fills _listFreeWildItem, and from then on FirstCount holds
 * reels 1 and 3 still.
 */
#include "slot/screen/SlotZerirev.h"

#include <algorithm>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/MiniGameRouting.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::Slot {

SlotZerirev::SlotZerirev() {
    machineId = "s8";
    _slotGameName = Data::SlotGameName::ZERIREV;
    extensionSteps_ = 20;
}

void SlotZerirev::ResumeLineTilesColor() {
    DiamondSlot::ResumeLineTilesColor();
    for (std::int32_t r = 0; r < kReels; ++r)
        for (std::int32_t t = 3; t <= TopTile(r); ++t)
            if (ReelItem* item = Item(r, t)) item->ResumeSlotTileFluxayShader();
}

// Each rolling reel adds 10 to the total shared by the reels, and a still reel adds nothing. With
// the wild reels in place and a total starting at 0, reels 0, 2 and 4 get 10, 20 and 30.
std::int32_t SlotZerirev::FirstCount(std::int32_t reel, std::int32_t& running) const {
    if (!_listFreeWildItem.empty() && reel % 2 == 1) return 0;  // the wild reels stay still
    running += 10;
    return running;
}

void SlotZerirev::ReplaceIcon(std::int32_t reel, std::int32_t count) {
    const std::int32_t rows = kRows[static_cast<std::size_t>(reel)];
    if (count != rows + 2 || !_result || !_result->Matrix()) return;
    const std::int32_t c = rows + 2;
    // A tall wild whose top is cut off sits up to three tiles above the window. Tiles there with
    // an order other than 2 get their strip symbol back, or an old tall picture would hang into
    // the new result.
    for (std::int32_t m = rows + 3; m <= rows + 5 && m <= kTiles; ++m)
        if (TileOrder(reel, m) != 2)
            SetTile(reel, m, static_cast<std::int16_t>(reelsConfig[reel][m - 1][0] - 1), 2);
    // BeforeLastStep may have hidden these tiles in an earlier spin, so they are shown again
    // before they take new symbols.
    for (std::int32_t t = 3; t <= c; ++t)
        if (TileHidden(reel, t)) HideTile(reel, t, false);
    const std::int16_t w = reel == 3 ? WOMAN_WILD : MAN_WILD;
    // Length of the wild run so far, counted from the top row down; a complete block of four sets
    // it back to 0.
    std::int32_t j = 0;
    for (std::int32_t k = 0; k < rows; ++k) {
        const std::int16_t cell = Cell(k, reel);
        if (cell == WILD && (k == 0 || j > 0)) {
            // The fourth wild completes a block, and its tall tile goes to the block's first row:
            // with k = 3 that is tile c, replacing the SIGN_WILD written there at k = 0.
            if (j + 1 == 4) {
                SetTile(reel, c + 3 - k, w, 3);
                j = 0;
            } else {
                ++j;
            }
            // A run that starts in the top row gets only covered cells at first, because its
            // length decides how far above the window the tall tile belongs.
            SetTile(reel, c - k, SIGN_WILD, 2);
        } else if (cell == WILD) {
            // A run that starts below the top row has its head in view, so the tall tile goes
            // there at once and the window's lower edge may cut it.
            SetTile(reel, c - k, w, 4);
            j = 1;
        } else {
            // The run ended before four cells, so its upper part lies above the window. After two
            // wilds j is 2 and the tall tile goes to c + 2, covering c + 2 down to c - 1.
            if (j > 0) SetTile(reel, c + 4 - j, w, 3);
            SetTile(reel, c - k, static_cast<std::int16_t>(cell - 1), 2);
            j = 0;
        }
    }
}

// The covered cells are hidden before the inherited step runs, so that only the tall picture
// shows; their type stays SIGN_WILD, which HighLightItems relies on.
void SlotZerirev::BeforeLastStep(std::int32_t reel) {
    for (std::int32_t t = 3; t <= TopTile(reel); ++t)
        if (TileType(reel, t) == SIGN_WILD) HideTile(reel, t, true);
    DiamondSlot::BeforeLastStep(reel);
}

Engine::Routine SlotZerirev::HighLightItems() {
    MarkWinningCells(true);
    co_await Engine::WaitForEndOfFrame();
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "ShowChoice",
                                                    false);
    for (std::int32_t r = 0; r < kReels; ++r) {
        const std::int32_t rows = kRows[static_cast<std::size_t>(r)];
        const std::int32_t c = TopTile(r);
        for (std::int32_t k = 0; k < rows; ++k) {
            auto& mark = _matrixLineData[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
            const std::int32_t tile = c - k;
            if (mark != 1) {
                Light(r, tile, false, Glow::NoFx);
                continue;
            }
            const std::int16_t type = TileType(r, tile);
            if (!IsTall(type) && type != SIGN_WILD) {
                Light(r, tile, true, Glow::NoFx);
                continue;
            }
            // The block's picture lights once; the wild cells below it are covered.
            for (std::int32_t below = k + 1; below < rows && Cell(below, r) == WILD; ++below)
                _matrixLineData[static_cast<std::size_t>(below)][static_cast<std::size_t>(r)] = 0;
            std::int32_t lit = tile;
            if (type == SIGN_WILD) {
                // A covered cell looks upwards for its tall tile, which may lie above the window.
                // If none is found up to kTiles, nothing is lit.
                for (lit = tile + 1; lit <= kTiles && !IsTall(TileType(r, lit)); ++lit) {
                }
            }
            if (lit <= kTiles) Light(r, lit, true, Glow::NoFx);
        }
    }
}

// Null entries count as in place, and so does an empty list; one result of another kind leaves the
// decision to the base class.
bool SlotZerirev::KeepsTopBar(const Data::MiniGameResultList& results) const {
    const bool inPlace = std::all_of(results.begin(), results.end(), [](const auto& r) {
        if (!r) return true;
        const std::int32_t id = r->ResultId();
        return id == Data::MiniGameResultId::Zerirev_PrizePot ||
               id == Data::MiniGameResultId::Zerirev_BonusPrize ||
               id == Data::MiniGameResultId::Zerirev_BonusRedRose ||
               id == Data::MiniGameResultId::Zerirev_BonusBlueRose;
    });
    return inPlace || SlotBase::KeepsTopBar(results);
}

void SlotZerirev::OnFreePlay(std::int32_t freeCount) {
    // Acts only while free play has not begun and the count equals the stored one, so later calls
    // during the free spins add no further overlays.
    if (freeCount != freePlayData().freePlayCount || freePlayData().isFreePlay) return;
    for (const std::int32_t reel : {1, 3}) {
        Engine::GameObject* reelObject = ReelObject(reel);
        Engine::GameObject* top = Tile(reel, kTiles);
        if (!reelObject) continue;
        Engine::GameObject* overlay = NewTile(reelObject);
        if (!overlay) overlay = Engine::GameObject::Create("FreeWild", reelObject);
        if (top) {
            overlay->transform().SetLocalPosition(top->transform().localPosition());
            overlay->transform().SetLocalScale(top->transform().localScale());
        }
        if (ReelItem* item = overlay->GetComponent<ReelItem>()) {
            item->SetTileType(reel == 1 ? MAN_WILD : WOMAN_WILD);
            item->SetSortingOrder(6);
        }
        // A non-empty list is what marks the wild reels as still, so the overlay stays listed even
        // after MoveWildReel deactivates it.
        _listFreeWildItem.push_back(overlay);
        StartCoroutine(MoveWildReel(overlay, reel));
    }
}

Engine::Routine SlotZerirev::MoveWildReel(Engine::GameObject* overlay, std::int32_t reel) {
    overlay->SetActive(true);
    // The wild flies down the reel to its top window row, then settles there.
    if (Engine::GameObject* target = Tile(reel, 6))
        Tween::Move(overlay, target->transform().position(), 1.0f).SetEase(Tween::Ease::InOutSine);
    co_await Engine::WaitForSeconds(1.0);
    co_await Engine::WaitForSeconds(1.0);
    // The reel's own tiles take over the picture before the overlay goes off, so the wild does not
    // vanish in between. Tile 6 holds the tall wild, 3 to 5 are the cells it covers, and 7 to 9
    // above the window get random ordinary symbols.
    SetTile(reel, 6, reel == 3 ? WOMAN_WILD : MAN_WILD, 7);
    for (const std::int32_t t : {3, 4, 5})
        SetTile(reel, t, SIGN_WILD, 2);
    for (const std::int32_t t : {7, 8, 9})
        SetTile(reel, t, static_cast<std::int16_t>(Engine::Random::Range(1, 6)), 2);
    for (std::int32_t t = 3; t <= TopTile(reel); ++t)
        if (TileType(reel, t) == SIGN_WILD) HideTile(reel, t, true);
    overlay->SetActive(false);
}

}  // namespace Zeph::Slot
