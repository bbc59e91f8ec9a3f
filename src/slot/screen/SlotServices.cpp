/*
 * Builds the set of callbacks through which a machine screen reaches the network, the data store,
 * the shops and the other players' table. Most forward to process-wide singletons or statics; the
 * shops, offer and rate dialog go through static slots that the SetDefault functions fill. These
 * are looked up when a callback runs, so a later setter also reaches sets already built, except
 * for the mini-game chain, which is copied. A missing singleton or empty slot means nothing done
 * or a neutral value.
 */
#include "slot/screen/SlotServices.h"

#include "core/lobby/SocialServices.h"

#include <algorithm>
#include <climits>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/log/ErrorHandler.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StatGameData.h"
#include "core/web/WebServiceClient.h"
#include "net/OtherPlayersInRoom.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/SceneManager.h"
#include "slotmath/engine/SlotEngine.h"

namespace Zeph::Slot {

namespace {
// Starts with SkipMiniGames, and the setter puts one back for null, so the slot always holds a
// chain. Being built on first use, it is ready however early a setter runs.
std::shared_ptr<IMiniGameChain>& ChainSlot() {
    static std::shared_ptr<IMiniGameChain> chain = std::make_shared<SkipMiniGames>();
    return chain;
}
// Empty until a setter fills it; calling an empty std::function throws, so the callbacks below
// test it first.
std::function<void()>& MiniShopSlot() {
    static std::function<void()> open;
    return open;
}
std::function<void()>& ShopSlot() {
    static std::function<void()> open;
    return open;
}
std::function<bool()>& ShopShowingSlot() {
    static std::function<bool()> showing;
    return showing;
}
std::function<void()>& ShopCloseSlot() {
    static std::function<void()> close;
    return close;
}
using OfferFn = std::function<void(Engine::GameObject*, const std::string&, std::int32_t)>;
OfferFn& OfferSlot() {
    static OfferFn offer;
    return offer;
}
std::function<void(Engine::GameObject*)>& RateSlot() {
    static std::function<void(Engine::GameObject*)> open;
    return open;
}
constexpr std::int32_t kSlotTile = 3;
constexpr std::int32_t kOfferEntryMode =
    3;  // the data agent's mode of an entry from the offer  // the lobby item type of a machine
}  // namespace

// Gives ids in tile order for machines that unlock exactly at this level: at level 5 a tile with
// unlockLevel 5 passes and one with 4 does not. A jump from 4 to 6 therefore misses level 5's
// machines unless 5 is asked for as well.
std::vector<std::string> NewMachineOffers(std::int64_t level, const std::string& currentId,
                                          const std::vector<MachineTile>& tiles) {
    std::vector<std::string> offers;
    if (level <= 1) return offers;
    for (const MachineTile& t : tiles) {
        if (t.type != kSlotTile || t.unlockLevel == 1 || t.unlockLevel != level) continue;
        if (t.entered || t.id == currentId || !t.available) continue;
        offers.push_back(t.id);
    }
    return offers;
}

// The rules callback keeps the raw engine pointer, so the engine must outlive every copy of the
// returned set; null is allowed and leaves the engine's fields at their defaults.
SlotServices SlotServices::Defaults(Data::SlotEngine* engine) {
    SlotServices s;
    s.sendSpin = [](const Data::Bet& bet) { Net::SlotProtoHandler::SendSpinReq(bet); };
    s.storedReply = [] { return Net::SlotProtoHandler::_spinAck(); };
    // Must run before sendSpin: the spin coroutine looks for a reply straight after sending, and
    // one left from the previous spin would be taken as the new one's.
    s.clearReply = [] { Net::SlotProtoHandler::ClearSlotSpinData(); };
    s.requestLost = [] { return Net::SlotProtoHandler::IsSpinRequestLost(); };
    // Runs whenever the wait ends without a reply, so also when requestLost cut it short before
    // the time limit.
    s.spinTimedOut = [] { Net::SlotProtoHandler::OnSpinTimedOut(); };
    s.storeChip = [](std::int64_t chips) {
        if (auto* agent = DataStoreAgent::Instance()) agent->SetUserChip(chips);
    };
    // ParseSpinResult adds this to the reply's coins: a reply of 1000 with 200 unsent sets the
    // balance to 1200. Without an agent, zero leaves the reply's figure as it is.
    s.unsentChips = [] {
        auto* agent = DataStoreAgent::Instance();
        return agent ? agent->UnsentChips() : std::int64_t{0};
    };
    s.networkError = [](std::int32_t code) { ErrorHandler::OnError(code); };
    s.openMiniShop = [] {
        if (const auto& open = MiniShopSlot()) open();
        if (auto* kit = ZephAnalyticsKitBase::Instace())
            kit->LogEvent("open_mini_shop", {{"from", Engine::SceneManager::activeSceneName()}});
    };
    s.openShop = [] {
        if (const auto& open = ShopSlot()) open();
    };
    s.shopShowing = [] {
        const auto& showing = ShopShowingSlot();
        return showing && showing();
    };
    s.closeShop = [] {
        if (const auto& close = ShopCloseSlot()) close();
    };
    s.lobbyMachines = [] {
        std::vector<MachineTile> tiles;
        const auto* agent = DataStoreAgent::Instance();
        const auto lobby = agent ? agent->GetLobbyData() : std::nullopt;
        if (!lobby || !lobby->items) return tiles;
        for (const LobbyItemData& item : *lobby->items) {
            if (!item.gameId || item.gameId->empty()) continue;
            MachineTile t;
            t.id = *item.gameId;
            t.type = item.type;
            t.unlockLevel = item.unlockLevel;
            // A machine entered before has its misc value, which its first entry writes.
            t.entered = LocalStorageHelper::GetMiscIntConf(t.id).has_value();
            // The cache is asked for the scene version the lobby lists now; a built-in game passes
            // without that look.
            t.available = DataStoreAgent::IsBuiltinGame(t.id) ||
                          DataStoreAgent::IsGameAssetBundleCached(t.id, item.sceneVersion);
            tiles.push_back(std::move(t));
        }
        return tiles;
    };
    s.offerMachine = [](Engine::GameObject* parent, const std::string& id, std::int32_t level) {
        if (const auto& offer = OfferSlot()) offer(parent, id, level);
    };
    s.usageLine = [](const std::string& line) {
        if (auto* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
    };
    s.loadMachine = [](const std::string& id) {
        if (auto* agent = DataStoreAgent::Instance()) agent->LoadScene(id, kOfferEntryMode);
    };
    s.latestGame = [](const std::string& id) { LocalStorageHelper::UpdateMiscStringConf("LatestGame", id); };
    s.sceneLoaded = [] {
        if (auto* table = Net::OtherPlayersInRoom::Instance()) table->SetSceneLoadedFlag(true);
    };
    s.playerName = [] {
        const auto* agent = DataStoreAgent::Instance();
        return agent ? agent->nickName : std::string();
    };
    s.playerPicture = [](Engine::GameObject* head) {
        if (auto* agent = DataStoreAgent::Instance()) agent->UpdateUserPic(head, agent->userPicID);
    };
    s.openMyInfo = [] {
        if (ISocialDialogs* dialogs = SocialServices::Dialogs()) dialogs->ShowMyDetails(true);
    };
    s.winStats = [](std::int64_t weekly, std::int64_t biggest) {
        // Narrows to 32 bits without wrapping: a win of 3,000,000,000 is passed on as
        // 2,147,483,647, and a negative one as 0.
        auto clamp = [](std::int64_t v) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
        };
        if (StatGameData* stats = StatGameData::Instance()) {
            stats->IncreaseWeeklyData("numberOfTotalwinOfThisWeek", clamp(weekly));
            stats->UpdateMaxData("numberOfBiggestWin", clamp(biggest));
        }
    };
    s.rateDialog = [](Engine::GameObject* parent) {
        if (const auto& open = RateSlot()) open(parent);
    };
    s.rateDue = [] { Net::StarmoorCasinoSDK::_isRatePopup = true; };
    s.quitTable = [] { Net::SlotProtoHandler::SlotQuitTableReq(); };
    s.connected = [] { return Net::StarmoorCasinoSDK::isConnected(); };
    s.reconnect = [] {
        Net::SlotProtoHandler::ClearRoomPlayerInfo();
        Net::StarmoorCasinoSDK::Reconnect();
    };
    s.tableJoined = [] {
        return Net::SlotProtoHandler::IsJoinTableAck() || Net::StarmoorCasinoSDK::_isSendInitGameReq.load();
    };
    s.joinTable = [](const std::string& id) { Net::StarmoorCasinoSDK::SendInitGameReq("slot", id); };
    s.tableCash = [](std::int64_t chips) {
        if (auto* table = Net::OtherPlayersInRoom::Instance()) table->SetMyCash(chips);
    };
    s.showTable = [] {
        if (auto* table = Net::OtherPlayersInRoom::Instance()) table->Show();
    };
    // Collected anew at each call from two independent sources: betMultiple comes from the lobby
    // data and is filled even without an engine, the other fields from the engine.
    s.rules = [engine] {
        MachineRules r;
        if (engine) {
            r.allowedBets = engine->AllowedBets();
            r.allowedAutoTimes = engine->AllowedAutoTimes();
            r.maxPayLines = engine->MaxPayLines();
            r.wins = engine->Wins();
            r.presentSpin = engine->PresentSpin();
            r.myTokens = engine->MyTokens();
        }
        if (auto* agent = DataStoreAgent::Instance()) {
            if (const auto lobby = agent->GetLobbyData(); lobby && lobby->lobbyGameConf)
                r.betMultiple = lobby->lobbyGameConf->betMultiple;
        }
        return r;
    };
    // With no web client there is no level config to wait for, so the answer is true.
    s.rulesReady = [] {
        const WebServiceClient* web = WebServiceClient::Current();
        return !web || !web->LevelConfigPending();
    };
    // Copied here, so a later SetDefaultMiniGameChain does not change this set; the shared pointer
    // keeps the replaced chain alive for it.
    s.miniGames = ChainSlot();
    return s;
}

void SetDefaultMiniGameChain(std::shared_ptr<IMiniGameChain> chain) {
    ChainSlot() = chain ? std::move(chain) : std::make_shared<SkipMiniGames>();
}

void SetDefaultMiniShop(std::function<void()> open) {
    MiniShopSlot() = std::move(open);
}

// Replaces all three together; empty functions leave opening and closing without effect and the
// shop reported as not showing.
void SetDefaultShop(std::function<void()> open, std::function<bool()> showing, std::function<void()> close) {
    ShopSlot() = std::move(open);
    ShopShowingSlot() = std::move(showing);
    ShopCloseSlot() = std::move(close);
}

void SetDefaultMachineOffer(OfferFn offer) {
    OfferSlot() = std::move(offer);
}

void SetDefaultRateDialog(std::function<void(Engine::GameObject*)> open) {
    RateSlot() = std::move(open);
}

}  // namespace Zeph::Slot
