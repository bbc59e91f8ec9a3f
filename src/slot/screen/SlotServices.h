#pragma once
// What the machine screen needs of the rest of the client, as replaceable calls: the spin
// exchange with the game server, the stored balance, the mini shop, the bonus-game chain and the
// machine's rules from its slot engine. Defaults() wires the real ones; tests replace any.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/slot.pb.h"
#include "slot/screen/BetRules.h"
#include "slot/screen/MiniGameChain.h"
#include "slotmath/config/ConfigData.h"
#include "slotmath/result/Bet.h"

namespace Engine {
class GameObject;
}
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

// A lobby machine as the new-machine offer weighs it.
struct MachineTile {
    std::string id;
    std::int32_t type = 0;         // the lobby item type; machines are 3
    std::int32_t unlockLevel = 0;  // the level that opens it
    bool entered = false;          // the player has been in it before
    bool available = false;        // built in, or its bundle of the tile's version is cached
};

// The machines to offer when the player reaches `level` in machine `currentId`: every machine
// tile that this level opens (never the level-1 ones), not entered before, not the current one,
// built in or downloaded.
std::vector<std::string> NewMachineOffers(std::int64_t level, const std::string& currentId,
                                          const std::vector<MachineTile>& tiles);

struct SlotServices {
    std::function<void(const Data::Bet& bet)> sendSpin;
    std::function<std::shared_ptr<const Protocol::slot::SlotSpinAck>()> storedReply;
    std::function<void()> clearReply;
    std::function<bool()> requestLost;                  // the request could not be written: fail at once
    std::function<void()> spinTimedOut;                 // no reply in time: a late one is dropped
    std::function<void(std::int64_t chips)> storeChip;  // the agent's balance, no change-log line
    // Chips credited here that the server's replies do not hold yet (unset: none).
    std::function<std::int64_t()> unsentChips;
    std::function<void()> openMiniShop;                   // the mini shop's pack 4, and its analytics event
    std::function<void()> openShop;                       // the coin shop of the buy button
    std::function<bool()> shopShowing;                    // unset: never showing
    std::function<void()> closeShop;                      // the back key's close
    std::function<void(std::int32_t code)> networkError;  // "MSG_ON_ERROR": the network error pop-up
    // The lobby's machines, and the offer of one of them over the screen's play area.
    std::function<std::vector<MachineTile>()> lobbyMachines;
    std::function<void(Engine::GameObject* parent, const std::string& id, std::int32_t level)> offerMachine;
    std::function<void(const std::string& line)> usageLine;
    // Enters another machine from this one (the new-machine offer's "Play").
    std::function<void(const std::string& machineId)> loadMachine;
    // Remembers the machine as the player's latest.
    std::function<void(const std::string& machineId)> latestGame;
    // The table view may fill its seats: the scene is up.
    std::function<void()> sceneLoaded;
    std::function<std::string()> playerName;  // the stored player's nick
    // The player's picture on the bottom bar's texture object.
    std::function<void(Engine::GameObject* head)> playerPicture;
    // The player's details over the machine.
    std::function<void()> openMyInfo;
    // A paid-out win for the player's statistics: this week's total and the biggest win.
    std::function<void(std::int64_t weeklyWin, std::int64_t biggestWin)> winStats;
    // The rate request over `parent` (a jackpot or a mega win), and the request made due for
    // the lobby's next entry (a visit that gained more than a third of its entry cash).
    std::function<void(Engine::GameObject* parent)> rateDialog;
    std::function<void()> rateDue;
    std::function<void()> quitTable;
    // The socket session and the table: up, reconnect, joined (or a join pending), join.
    std::function<bool()> connected;
    std::function<void()> reconnect;
    std::function<bool()> tableJoined;
    std::function<void(const std::string& machineId)> joinTable;
    std::function<void(std::int64_t chips)> tableCash;  // the player's seat at the table
    std::function<void()> showTable;                    // the table's seats, once the screen starts
    std::function<MachineRules()> rules;
    // Whether the rules can be read yet: false while the level table they depend on is still on
    // its way from the server. Unset: at once.
    std::function<bool()> rulesReady;
    // The machine's pay lines (rows per reel); unset: the engine's.
    std::function<const Data::IntListList*()> paylines;
    std::shared_ptr<IMiniGameChain> miniGames = std::make_shared<SkipMiniGames>();

    // The real services for machine `engine` (may be null: empty rules).
    static SlotServices Defaults(Data::SlotEngine* engine);
};

// The bonus-game chain, the mini shop and the new-machine offer that Defaults() hands to every
// new screen: they live in later libraries, and app/ sets the real ones at start-up.
void SetDefaultMiniGameChain(std::shared_ptr<IMiniGameChain> chain);
void SetDefaultMiniShop(std::function<void()> open);
// The coin shop: open it, whether it shows, close it.
void SetDefaultShop(std::function<void()> open, std::function<bool()> showing = {},
                    std::function<void()> close = {});
void SetDefaultMachineOffer(
    std::function<void(Engine::GameObject* parent, const std::string& id, std::int32_t level)> offer);
void SetDefaultRateDialog(std::function<void(Engine::GameObject* parent)> open);

}  // namespace Zeph::Slot
