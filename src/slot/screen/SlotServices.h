#pragma once
// What the machine screen needs of the rest of the client, as replaceable calls: the spin
// exchange with the game server, the stored balance, the mini shop, the bonus-game chain and the
// machine's rules from its slot engine. Defaults() wires the real ones; tests replace any.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/protocol/slot.pb.h"
#include "slot/screen/BetRules.h"
#include "slot/screen/MiniGameChain.h"
#include "slotmath/config/ConfigData.h"

namespace Zeph::Data {
class SlotEngine;
}

namespace Zeph::Slot {

// The figures of the machine's engine that the screen reads.
struct MachineRules {
    IntList allowedBets;
    IntList allowedAutoTimes;
    std::int32_t maxPayLines = 25;
    Data::ConfigDataWins wins;
    std::int32_t presentSpin = 0;
    std::int64_t myTokens = 0;
    std::int32_t betMultiple = 0;  // the lobby's; 0 puts no limit on the starting bet
};

struct SlotServices {
    std::function<void(std::int32_t betLines, std::int32_t betUnit)> sendSpin;
    std::function<std::shared_ptr<const Protocol::slot::SlotSpinAck>()> storedReply;
    std::function<void()> clearReply;
    std::function<bool()> requestLost;                  // the request could not be written: fail at once
    std::function<void()> spinTimedOut;                 // no reply in time: a late one is dropped
    std::function<void(std::int64_t chips)> storeChip;  // the agent's balance, no change-log line
    std::function<void()> openMiniShop;
    std::function<void(const std::string& line)> usageLine;
    std::function<void()> quitTable;
    // The socket session and the table: up, reconnect, joined (or a join pending), join.
    std::function<bool()> connected;
    std::function<void()> reconnect;
    std::function<bool()> tableJoined;
    std::function<void(const std::string& machineId)> joinTable;
    std::function<void(std::int64_t chips)> tableCash;  // the player's seat at the table
    std::function<void()> showTable;                    // the table's seats, once the screen starts
    std::function<MachineRules()> rules;
    // The machine's pay lines (rows per reel); unset: the engine's.
    std::function<const Data::IntListList*()> paylines;
    std::shared_ptr<IMiniGameChain> miniGames = std::make_shared<SkipMiniGames>();

    // The real services for machine `engine` (may be null: empty rules).
    static SlotServices Defaults(Data::SlotEngine* engine);
};

// The bonus-game chain that Defaults() hands to every new screen; app/ sets the real one at
// start-up.
void SetDefaultMiniGameChain(std::shared_ptr<IMiniGameChain> chain);

}  // namespace Zeph::Slot
