/*
 * Lifts all reels before the roll, gives each reel a longer count than the one before it, copies
 * the result matrix into the window tiles and lights the winning cells. A reel's window runs from
 * tile 3 at the bottom to tile rows + 2 at the top, while matrix row 0 is the top row, so writing
 * and lighting both count tiles downwards.
 */
#include "slot/screen/SlotWitch.h"

#include "core/runtime/GameMessageType.h"
#include "slot/CorvaneConst.h"
#include "platform/events/Messenger.h"

namespace Zeph::Slot {

SlotWitch::SlotWitch() {
    machineId = "s9";
    _slotGameName = Data::SlotGameName::WITCH;
    extensionSteps_ = 20;
}

Engine::Routine SlotWitch::DoRollFirstOnNetwork() {
    co_await Engine::WaitForEndOfFrame();
    LineParam lift;
    lift.moveType = LineParam::kLift;
    lift.rollCount = kTiles;
    for (std::int32_t i = 0; i < kReels; ++i) {
        lift.idx = i;
        SendToReel(i, "UpAllItems", lift);
    }
    co_await Engine::WaitForSeconds(kLiftSeconds);
    DoRollOnNetWork();
}

// Reel 0 gets 10, reel 1 gets 20 and reel 3 gets 40; the running total is neither read nor
// changed.
std::int32_t SlotWitch::FirstCount(std::int32_t reel, std::int32_t& /*running*/) const {
    return 10 + 10 * reel;
}

void SlotWitch::ReplaceIcon(std::int32_t reel, std::int32_t count) {
    const std::int32_t rows = kRows[static_cast<std::size_t>(reel)];
    // Symbols go in at this one count only; without a result matrix the tiles stay as they are.
    if (count != rows + 2 || !_result || !_result->Matrix()) return;
    for (std::int32_t k = 0; k < rows; ++k) {
        // A wild that multiplies carries its factor in the high byte (524 is a doubling wild):
        // it shows the ordinary wild tile, never the picture its code less 1 would name.
        const std::int16_t code = Cell(k, reel);
        const bool wild = Data::CorvaneConst::CORVANE_ICON_GET_ID(code) == Data::CorvaneConst::CORVANE_ICON_WILD;
        // Matrix codes lie one above tile types, so code 5 shows type 4.
        const auto type = static_cast<std::int16_t>(wild ? Data::CorvaneConst::CORVANE_ICON_WILD - 1 : code - 1);
        SetTile(reel, rows + 2 - k, type, 2);
    }
}

Engine::Routine SlotWitch::HighLightItems() {
    MarkWinningCells(false);
    co_await Engine::WaitForEndOfFrame();
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "ShowChoice",
                                                    false);
    for (std::int32_t r = 0; r < kReels; ++r)
        for (std::int32_t k = 0; k < kRows[static_cast<std::size_t>(r)]; ++k)
            Light(r, TopTile(r) - k,
                  _matrixLineData[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] == 1,
                  Glow::Choice2);
}

}  // namespace Zeph::Slot
