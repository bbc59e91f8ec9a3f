/*
 * Gives the offer dialogs their shared helpers: formatting of chip counts and prices, logging, and
 * the display of a credited purchase. The functions hold no state and reach the game through its
 * singletons, testing each for null, so a log line without its service is dropped silently.
 * ShowCredit picks its targets by the active scene.
 */
#include "shop/OfferText.h"

#include <cmath>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "shop/PurchaseManager.h"
#include "slot/screen/SlotBase.h"

namespace OfferText {

std::int64_t Chips() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserChip() : 0;
}

std::string Grouped(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest 64-bit value valid, whose positive
    // counterpart does not fit in a signed one.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 1234567 that is
        // before the 2 (6 left) and before the 5 (3 left). i > 0 prevents a leading comma in
        // 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string BuyCaption(const std::string& skuId) {
    const PurchaseManager* pm = PurchaseManager::Instance();
    const float price = pm ? pm->GetSkuPrice(skuId) : 0;
    // Written as a negation so that NaN is caught along with 0 and negative prices; the upper
    // bound also stops infinity before it reaches llround.
    if (!(price > 0) || price > 1e9f) return "BUY";
    // The price is passed on in hundredths. Rounding is needed because a float 4.35 is slightly
    // below its value, and cutting it off would give 434 instead of 435.
    return "BUY " + Utilities::getCurrencyString(std::llround(static_cast<double>(price) * 100));
}

void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

void Analytics(const std::string& event, const std::map<std::string, std::string>& parameters) {
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace()) {
        kit->LogEvent(event, parameters);
    }
}

void ShowCredit(std::int64_t amount) {
    if (Engine::SceneManager::activeSceneName() == "Lobby") {
        // The lobby branch does not use amount and returns before the broadcast, so the message
        // goes out only from other scenes, with or without a slot machine present.
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateLobby();
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
        return;
    }
    if (Zeph::Slot::SlotBase* slot = Zeph::Slot::SlotBase::Inst()) slot->SendPurchasedCoins();
    Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION, amount);
}

}  // namespace OfferText
