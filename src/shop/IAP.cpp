/*
 * Carries purchases between the game and the local store. pay remembers one callback with its
 * order and offer, then asks the store to start, or initializes the store first and leaves the
 * start to OnInitialized. Update polls the store each frame, and the store answers through the
 * listener methods. onPay gives a readable purchase to the waiting callback if the product
 * matches, and otherwise to onUnclaimedPay. A purchase stays open at the store until Consume
 * confirms it.
 */
#include "shop/IAP.h"

#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/PurchaseProof.h"
#include "core/util/DateTime.h"
#include "core/util/Json.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

// The local store's receipt {"Store", "TransactionID", "Payload"}, its payload {"json",
// "signature"}: the server's check takes the purchase data and its signature.
std::string PayDataOf(const AppStore::Purchase& purchase) {
    // The receipt is JSON whose "Payload" is a string holding further JSON, hence the second
    // parse. A part that is absent or of the wrong type gives empty text, which onPay treats as
    // unreadable.
    const Json receipt = JsonText::Parse(purchase.receipt);
    if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_string()) return {};
    const Json payload = JsonText::Parse(receipt["Payload"].get<std::string>());
    if (!payload.is_object() || !payload.contains("json") || !payload.contains("signature") ||
        !payload["json"].is_string() || !payload["signature"].is_string())
        return {};
    return PurchaseProof::ToPayData(payload["json"].get<std::string>(),
                                    payload["signature"].get<std::string>(), purchase.productId,
                                    purchase.transactionId);
}

}  // namespace

IAP* IAP::getInstance() {
    return GameSingleton::GetInstance<IAP>("IAP");
}

const std::vector<AppStore::ProductDefinition>& IAP::Catalogue() {
    // Built once, so the returned reference stays valid. Position and number differ after coin4:
    // there is no coin5, and coin6 sits at index 5.
    static const std::vector<AppStore::ProductDefinition> kProducts = {
        {"coin0", "qbt_20000_1014_1.99_1"},   {"coin1", "qbt_50000_1014_4.99_2"},
        {"coin2", "qbt_100000_1014_9.99_3"},  {"coin3", "qbt_200000_1014_19.99_4"},
        {"coin4", "qbt_500000_1014_49.99_5"}, {"coin6", "qbt_20000_1014_0.99_7"},
        {"coin7", "qbt_50000_1014_4.99_8"},   {"coin8", "qbt_10000_1014_0.99_9"}};
    return kProducts;
}

std::string IAP::PayloadFor(const std::string& productId, const std::string& utcStamp,
                            const std::string& offer) {
    Json payload = Json::object();
    payload["signature"] = "Quillon";
    payload["purchase"] = "payload";
    payload["buyTime"] = utcStamp;
    payload["productId"] = productId;
    if (!offer.empty()) payload["offer"] = offer;
    return JsonText::Dump(payload);
}

void IAP::Init() {
    AppStore::LocalStore::Instance().Initialize(Catalogue(), this);
}

void IAP::pay(const std::string& order, PayCallback callback, const std::string& offer) {
    // Only one purchase is waited for at a time. A second call replaces the callback and the
    // order, so a later delivery of a different, earlier product goes to onUnclaimedPay.
    payCallback_ = std::move(callback);
    currentOrder_ = order;
    currentOffer_ = offer;
    const std::string payload = PayloadFor(order, DateTime::UtcNow().Format("yyyyMMddHHmmss"), offer);
    // Nothing is bought yet in this case; the stored order and offer let OnInitialized start the
    // purchase, with a payload stamped at that later time.
    if (!initialized_) {
        Engine::Log::Info("m_Controller null\xEF\xBC\x8C reInit");
        Init();
        return;
    }
    AppStore::LocalStore::Instance().Purchase(order, payload);
}

void IAP::getItemList(const std::string& /*jsonList*/,
                      std::function<void(const std::optional<std::string>&)> callback) {
    // Kept after it is answered, so a request made before the store is ready gets its list from
    // OnInitialized, and a caller can be answered more than once.
    priceCallback_ = std::move(callback);
    // The local store answers the price list from its product metadata.
    if (initialized_ && priceCallback_) {
        Json list = Json::object();
        for (const auto& p : products_)
            list[p.definition.id] = {{"price", p.priceText}};
        priceCallback_(JsonText::Dump(list));
    }
}

void IAP::Update() {
    AppStore::LocalStore::Instance().Poll();
}

void IAP::OnDestroy() {
    // The store holds this object as its listener and must not call it once it is destroyed.
    AppStore::LocalStore::Instance().Detach(this);
}

void IAP::OnInitialized(const std::vector<AppStore::Product>& products) {
    // Noted before the flag changes, so that a repeated initialization does not send the same
    // waiting order again.
    const bool first = !initialized_;
    initialized_ = true;
    products_ = products;
    Engine::Log::Info("Available items:");
    for (const auto& p : products_)
        Engine::Log::Info(p.title + " - " + p.priceText + " - " + p.isoCurrencyCode);
    // getItemList takes its callback by value, so passing the member that it then overwrites is
    // fine.
    if (priceCallback_) getItemList("", priceCallback_);
    // A purchase asked for before the store was ready starts now.
    if (first && payCallback_ && !currentOrder_.empty())
        AppStore::LocalStore::Instance().Purchase(
            currentOrder_,
            PayloadFor(currentOrder_, DateTime::UtcNow().Format("yyyyMMddHHmmss"), currentOffer_));
}

void IAP::OnInitializeFailed(AppStore::FailureReason reason) {
    Usage(std::string("LocalStore Init err : ") + AppStore::ReasonName(reason));
    Engine::Log::Error("Billing failed to initialize!");
}

void IAP::ProcessPurchase(const AppStore::Purchase& purchase) {
    // Consumed only once the server answered (Consume); until then the store delivers it again.
    onPay(purchase.productId, PayDataOf(purchase));
}

void IAP::OnPurchaseFailed(const std::string& productId, AppStore::FailureReason reason) {
    Engine::Log::Info("Purchase failed: " + productId + " " + AppStore::ReasonName(reason));
    Usage(std::string("LocalStore buy err : ") + AppStore::ReasonName(reason));
    // A failure of some other product leaves the waiting caller alone.
    if (payCallback_ && productId == currentOrder_) {
        // Moved out and cleared before the call, so a callback that starts a new purchase does not
        // have its new callback wiped afterwards.
        auto cb = std::move(payCallback_);
        payCallback_ = nullptr;
        cb("");
    }
}

void IAP::OnPurchaseDeferred(const std::string& productId) {
    Engine::Log::Info("Purchase deferred: " + productId);
    // Dropped without being called, as the outcome is still open. If the purchase completes later,
    // onPay finds nobody waiting and passes it to onUnclaimedPay.
    if (payCallback_ && productId == currentOrder_) payCallback_ = nullptr;
    if (onDeferred) onDeferred(productId);
}

void IAP::onPay(const std::string& productId, const std::string& payData) {
    // The product only: a receipt is never logged or reported.
    Engine::Log::Info("Recv on Pay:" + productId);
    Usage("PAY code : " + productId);
    if (payData.empty()) {
        Engine::Log::Error("receipt of " + productId + " unreadable");
        return;
    }
    // If the caller waits for coin1 and the store delivers coin3, the callback stays in place and
    // coin3 goes to the unclaimed handler.
    if (payCallback_ && productId == currentOrder_) {
        auto cb = std::move(payCallback_);
        payCallback_ = nullptr;
        cb(payData);
        return;
    }
    if (onUnclaimedPay) onUnclaimedPay(payData);
}

void IAP::Consume(const std::string& transactionId) {
    AppStore::LocalStore::Instance().ConfirmPendingPurchase(transactionId);
}

// The user id and the push id may come in either order: the first is stored and the second
// triggers the send. User "7" followed by push id "p" is stored here and sent from onPushID as the
// pair 7 and p.
void IAP::onUserID(const std::string& id) {
    if (!pushId_.empty()) {
        sendPushID(id, pushId_);
        return;
    }
    userId_ = id;
}

void IAP::onPushID(const std::string& id) {
    if (!userId_.empty()) {
        sendPushID(userId_, id);
        return;
    }
    // Stays set after a send, so each later user id is paired with it and sent at once.
    pushId_ = id;
}

void IAP::onErrorCode(const std::string& code) {
    Usage("PAY_ERROR code : " + code);
}

void IAP::sendPushID(const std::string& userID, const std::string& pushID) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    // The server takes the player from the session; "uid" stays in the form as the client sends it.
    web->PostHttpRequest({{"uid", userID}, {"pid", pushID}, {"type", "2"}}, "/api/pushid",
                         [](bool ok, const std::optional<std::string>& text) {
                             if (ok)
                                 Engine::Log::Info(text.value_or(""));
                             else
                                 Engine::Log::Warning("Error downloading: " + text.value_or(""));
                         });
}
