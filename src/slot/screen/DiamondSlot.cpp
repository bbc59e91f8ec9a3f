/*
 * Builds and rolls a diamond-shaped, five-reel arena on top of SlotBase and lights its winning
 * cells. Every change to a tile is kept twice: in tiles_, which the Tile... getters read, and on
 * the scene's ReelItem when there is one. A roll resets _matrixLineData and sends step records to
 * the reels until the last reel's stop calls OnRollOver; MarkWinningCells then fills the same
 * matrix from the spin result for the highlight. Derived screens supply the step time, the step
 * counts, the icon replacement and the highlight.
 */
#include "slot/screen/DiamondSlot.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UIPanel.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slotmath/result/CorvaneCodes.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
// The explicit template types match the string and bool listener SlotBase adds for this event;
// false asks for the named clip itself.
void Sound(const char* key) {
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, key, false);
}
}  // namespace

// clang-format off
const std::int16_t DiamondSlot::reelsConfig[5][11][2] = {
    {{2, 1}, {3, 1}, {1, 1}, {4, 1}, {9, 1}, {2, 1}, {5, 1}, {1, 1}, {6, 1}, {1, 1}, {7, 1}},
    {{3, 1}, {2, 1}, {1, 1}, {7, 1}, {3, 1}, {5, 1}, {9, 1}, {2, 1}, {1, 1}, {4, 1}, {6, 1}},
    {{1, 1}, {4, 1}, {3, 1}, {9, 1}, {2, 1}, {1, 1}, {4, 1}, {6, 1}, {5, 1}, {2, 1}, {7, 1}},
    {{2, 1}, {9, 1}, {1, 1}, {6, 1}, {5, 1}, {3, 1}, {7, 1}, {4, 1}, {5, 1}, {2, 1}, {9, 1}},
    {{3, 1}, {1, 1}, {4, 1}, {9, 1}, {6, 1}, {5, 1}, {7, 1}, {4, 1}, {6, 1}, {3, 1}, {2, 1}},
};
// clang-format on

DiamondSlot::DiamondSlot() {
    _line = Data::SLOTLINE::NOLINE;
    shape = {5, 5};
    cellSize = {kCellX, kCellY, 0.5f};
}

void DiamondSlot::InitArena() {
    // Set again because cellSize is in SlotBase's field table, so a loaded value can have replaced
    // the constructor's.
    cellSize = {kCellX, kCellY, 0.5f};
    _listLineData.assign(5, {});
    for (std::int32_t r = 0; r < kReels; ++r) {
        // 320 matches the scale BuildReel gives each reel, so tiles can be placed in cell units:
        // reel 0 sits 320 x 1.0 x 0.276 = 88.32 up, a whole cell above reel 2.
        Reel* reel =
            BuildReel(r, {320 * r * kCellX, 320 * kOffsets[static_cast<std::size_t>(r)] * kCellY, 0});
        if (!reel) {
            Engine::Log::Warning("machine screen without a reel root");
            return;
        }
        ClipToWindow(*reel->gameObject(), r);
        for (std::int32_t k = 0; k < kTiles; ++k) {
            const auto type = static_cast<std::int16_t>(reelsConfig[r][k][0] - 1);
            // The tile must exist before SetTile, which looks it up by its number, k + 1, to set
            // the draw order.
            BuildTile(reel, k, kCellY, type);
            SetTile(r, k + 1, type, 2);
            // Steps 2 to 6 are tiles 3 to 7, the five rows of the tallest reel; shorter reels
            // record five positions as well.
            if (k >= 2 && k <= 6)
                if (Engine::GameObject* tile = Tile(r, k + 1))
                    _listLineData[static_cast<std::size_t>(r)].push_back(tile->transform().position());
        }
    }
    ClearChoice();
}

UI::Rect DiamondSlot::WindowRect(std::int32_t reel) {
    const auto rows = static_cast<float>(kRows.at(static_cast<std::size_t>(reel)));
    // Tile n's centre is n - 1 cells up; the window holds tiles 3 to rows + 2.
    return UI::Rect::FromCenter(0, (rows + 3) / 2 * kCellY, kCellX, rows * kCellY);
}

void DiamondSlot::ClipToWindow(Engine::GameObject& reel, std::int32_t r) {
    auto* panel = reel.GetComponent<UI::UIPanel>();
    if (!panel) panel = reel.AddComponent<UI::UIPanel>();
    const UI::Rect window = WindowRect(r);
    panel->clipping = UI::Clipping::SoftClip;
    panel->baseClipRegionCenter = {(window.xMin + window.xMax) / 2, (window.yMin + window.yMax) / 2, 0};
    panel->baseClipRegionSize = {window.width(), window.height()};
}

std::int16_t DiamondSlot::TileType(std::int32_t reel, std::int32_t tile) const {
    // The getters use at(), so an index out of range throws, while the setters below ignore one.
    return tiles_.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(tile)).type;
}
std::int32_t DiamondSlot::TileOrder(std::int32_t reel, std::int32_t tile) const {
    return tiles_.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(tile)).order;
}
bool DiamondSlot::TileHidden(std::int32_t reel, std::int32_t tile) const {
    return tiles_.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(tile)).hidden;
}
std::int32_t DiamondSlot::TileLit(std::int32_t reel, std::int32_t tile) const {
    return tiles_.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(tile)).lit;
}

void DiamondSlot::SetTile(std::int32_t reel, std::int32_t tile, std::int16_t type, std::int32_t order) {
    // Tiles count from 1, so index 0 of each state row keeps its defaults.
    if (reel < 0 || reel >= kReels || tile < 1 || tile > kTiles) return;
    // The state is recorded first and also when no scene item exists, so the getters answer
    // without one.
    TileState& t = tiles_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(tile)];
    t.type = type;
    t.order = order;
    if (ReelItem* item = Item(reel, tile)) {
        item->SetTileType(type);
        item->SetSortingOrder(order);
    }
}

void DiamondSlot::HideTile(std::int32_t reel, std::int32_t tile, bool hidden) {
    if (reel < 0 || reel >= kReels || tile < 1 || tile > kTiles) return;
    tiles_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(tile)].hidden = hidden;
    if (Engine::GameObject* o = Tile(reel, tile)) o->SetActive(!hidden);
}

void DiamondSlot::Light(std::int32_t reel, std::int32_t tile, bool lit, Glow glow) {
    if (reel < 0 || reel >= kReels || tile < 1 || tile > kTiles) return;
    tiles_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(tile)].lit = lit ? 1 : 0;
    if (ReelItem* item = Item(reel, tile)) {
        if (!lit) {
            item->SetSlotTileColorDarken2();
            return;
        }
        // A tile darkened by an earlier highlight gets its colour back before the glow starts.
        item->ResumeSlotTileColor();
        if (glow == Glow::NoFx)
            item->ShowChoiceNoFx(1.0f, nullptr);
        else
            item->ShowChoice2(0.5f, nullptr);
    }
}

std::int16_t DiamondSlot::Cell(std::int32_t row, std::int32_t reel) const {
    if (!_result || !_result->Matrix() || !_result->Matrix()->Contains(row, reel)) return 0;
    return (*_result->Matrix())(row, reel);
}

void DiamondSlot::ResumeLineTilesColor() {
    // Only the window tiles are reset, from tile 3 to the reel's top tile, which is 5 on reel 0
    // and 7 on reel 2.
    for (std::int32_t r = 0; r < kReels; ++r)
        for (std::int32_t t = 3; t <= TopTile(r); ++t) {
            tiles_[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)].lit = -1;
            if (ReelItem* item = Item(r, t)) item->ResumeSlotTileColor();
        }
}

void DiamondSlot::DoRollOnNetWork() {
    // Cells inside a reel's window start at 0 and the rest at -1; reel 0 has 3 rows, so its rows 3
    // and 4 become -1. MarkWinningCells relies on these -1 marks.
    for (std::int32_t k = 0; k < 5; ++k)
        for (std::int32_t r = 0; r < 5; ++r)
            _matrixLineData[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] =
                k < kRows[static_cast<std::size_t>(r)] ? 0 : -1;
    // One record serves all reels, so each callback must set idx and moveType again right before
    // sending: another reel may have written them since.
    auto shared = std::make_shared<LineParam>();
    shared->rollCount = kTiles;
    Sound("RollReel");
    // Passed by reference through FirstCount in reel order, so a screen can build one reel's step
    // count on those before it.
    std::int32_t running = 0;
    for (std::int32_t r = 0; r < kReels; ++r) {
        const std::int32_t count = FirstCount(r, running);
        if (count <= 0) continue;
        auto step = [this, r, shared](std::int32_t c) {
            if (c >= 5 && c <= 7) ReplaceIcon(r, c);
            shared->idx = r;
            shared->curIndex = c;
            shared->moveType = LineParam::kRollStep;
            SendToReel(r, "RollItems", *shared);
        };
        auto beforeLast = [this, r] { BeforeLastStep(r); };
        auto stop = [this, r, shared] {
            shared->idx = r;
            shared->moveType = LineParam::kStop;
            SendToReel(r, "RollItems", *shared);
            // Reel 4 is taken as the last to stop, so FirstCount has to give it a count above 0
            // that no other reel outlasts.
            if (r == kReels - 1) {
                rollRunning_ = false;
                OnRollOver();
            }
        };
        // Raised before the coroutine starts, so that the stop callback is what clears it.
        rollRunning_ = true;
        StartCoroutine(RepeatLoop(StepSeconds(), count, step, beforeLast, stop));
    }
}

void DiamondSlot::BeforeLastStep(std::int32_t /*reel*/) {
    Sound("ReelStop");
}

void DiamondSlot::MarkWinningCells(bool markWildColumn) {
    // Old marks are wiped but -1 stays. This comes before the early return, so a spin without a
    // result or lines leaves nothing marked.
    for (auto& row : _matrixLineData)
        for (auto& v : row)
            v = v < 0 ? v : 0;
    const Data::IntListList* lines = Paylines();
    if (!_result || !_result->LineWins() || !lines) return;
    const auto& wins = *_result->LineWins();
    for (std::size_t n = 0; n < wins.size() && n < lines->size(); ++n) {
        if (wins[n] == 0) continue;
        // The decoded position plus one is the number of reels marked from the left: a position of
        // 2 gives 3, which marks reels 0 to 2.
        const std::int32_t count = Data::CorvaneCodes::CORVANE_LINE_POS_Y(wins[n]) + 1;
        const auto& line = (*lines)[n];
        for (std::int32_t r = 0; r < count && r < kReels && static_cast<std::size_t>(r) < line.size(); ++r) {
            const std::int32_t row = line[static_cast<std::size_t>(r)];
            // A payline may run through rows this reel does not show; those cells stay at -1.
            if (row < 0 || row >= kRows[static_cast<std::size_t>(r)]) continue;
            _matrixLineData[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)] = 1;
            // One wild on a winning line marks all the wild cells in that reel's window, so a tall
            // wild lights as a whole.
            if (markWildColumn && Cell(row, r) == WILD)
                for (std::int32_t k = 0; k < kRows[static_cast<std::size_t>(r)]; ++k)
                    if (Cell(k, r) == WILD)
                        _matrixLineData[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = 1;
        }
    }
}

float DiamondSlot::getDrawLineDelayTime() {
    // A free spin without a line payout has nothing to show and goes on at once; other spins wait
    // 2.2 seconds.
    if (freePlayData().isFreePlay && (!_result || _result->TotalLinePayout() <= 0)) return 0;
    return 2.2f;
}

Engine::Routine DiamondSlot::AnimationLineIcons() {
    auto highlight = HighLightItems();
    // The payout step waits for the screen's highlight to finish and then for another 2.5 seconds.
    co_await highlight;
    co_await Engine::WaitForSeconds(2.5);
    AnimationPayoutCoins();
}

void DiamondSlot::ExitFreeSpinGame() {
    for (Engine::GameObject* o : _listFreeWildItem)
        Engine::Destroy(o);
    // Emptied right after the destroy calls, so no pointer to a destroyed object stays behind for
    // a later pass.
    _listFreeWildItem.clear();
    SlotBase::ExitFreeSpinGame();
}

}  // namespace Zeph::Slot
