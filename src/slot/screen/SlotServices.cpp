#include "slot/screen/SlotServices.h"

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "net/OtherPlayersInRoom.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "slotmath/engine/SlotEngine.h"

namespace Zeph::Slot {

namespace {
std::shared_ptr<IMiniGameChain>& ChainSlot() {
    static std::shared_ptr<IMiniGameChain> chain = std::make_shared<SkipMiniGames>();
    return chain;
}
}  // namespace

SlotServices SlotServices::Defaults(Data::SlotEngine* engine) {
    SlotServices s;
    s.sendSpin = [](std::int32_t lines, std::int32_t unit) {
        Net::SlotProtoHandler::SendSpinReq(lines, unit);
    };
    s.storedReply = [] { return Net::SlotProtoHandler::_spinAck(); };
    s.clearReply = [] { Net::SlotProtoHandler::ClearSlotSpinData(); };
    s.requestLost = [] { return Net::SlotProtoHandler::IsSpinRequestLost(); };
    s.spinTimedOut = [] { Net::SlotProtoHandler::OnSpinTimedOut(); };
    s.storeChip = [](std::int64_t chips) {
        if (auto* agent = DataStoreAgent::Instance()) agent->SetUserChip(chips);
    };
    s.openMiniShop = [] {};
    s.usageLine = [](const std::string& line) {
        if (auto* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
    };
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
    s.miniGames = ChainSlot();
    return s;
}

void SetDefaultMiniGameChain(std::shared_ptr<IMiniGameChain> chain) {
    ChainSlot() = chain ? std::move(chain) : std::make_shared<SkipMiniGames>();
}

}  // namespace Zeph::Slot
