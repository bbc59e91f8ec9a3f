/*
 * Carries purchases through a ledger file and answers the listener through a queue that Poll
 * empties. Configure comes first, then Initialize, which prepares the keys, loads the ledger and
 * queues a delivery for each entry in the "charged" state. Purchase signs a receipt and saves the
 * entry before it queues the delivery, so a charge outlives a stopped process. An entry starts as
 * "pending" or "charged", and ConfirmPendingPurchase turns a charged one into "consumed", which
 * ends its deliveries.
 */
#include "platform/store/LocalStore.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/crypto/Signature.h"

namespace AppStore {
namespace {

using ojson = nlohmann::ordered_json;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

const char* ReasonName(FailureReason reason) {
    switch (reason) {
        case FailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case FailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case FailureReason::UserCancelled:
            return "UserCancelled";
        case FailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case FailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string PriceTextOfStoreId(const std::string& storeId) {
    // qbt_<coins>_<app>_<price>_<n>
    std::vector<std::string> parts;
    std::string part;
    for (const char c : storeId) {
        if (c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no underscore after it, so it is added here. "qbt_20000_1014_1.99_1" gives
    // five parts, and parts[3] is "1.99"; an id with any other number of parts gets an empty price
    // text.
    parts.push_back(part);
    return parts.size() == 5 ? "$" + parts[3] : std::string();
}

LocalStore& LocalStore::Instance() {
    static LocalStore store;
    return store;
}

void LocalStore::Configure(Settings settings) {
    settings_ = std::move(settings);
    initialized_ = false;
    // Clears the ledger in memory only; the file stays, and the next Initialize reads it from the
    // folder set here.
    ledger_.clear();
    queue_.clear();
    listener_ = nullptr;
}

std::string LocalStore::LedgerPath() const {
    return settings_.folder + "/store_ledger.json";
}
std::string LocalStore::PrivateKeyPath() const {
    return settings_.privateKeyPath.empty() ? settings_.folder + "/store_private.pem"
                                            : settings_.privateKeyPath;
}
std::string LocalStore::PublicKeyPath() const {
    return settings_.publicKeyPath.empty() ? settings_.folder + "/store_public.pem" : settings_.publicKeyPath;
}

bool LocalStore::LoadLedger() {
    ledger_.clear();
    nextNumber_ = 1;
    std::ifstream in(LedgerPath(), std::ios::binary);
    if (!in) return true;  // a first start
    // Parsing without exceptions turns damaged text into a value that is no object. That gives
    // false, so Initialize reports a failure instead of starting with an empty ledger that a later
    // save would write over the file.
    const ojson doc = ojson::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!doc.is_object()) return false;
    nextNumber_ = doc.value("next", std::int64_t{1});
    for (const auto& e : doc.value("purchases", ojson::array())) {
        if (!e.is_object()) continue;
        ledger_.push_back({e.value("transactionId", ""), e.value("productId", ""), e.value("state", ""),
                           e.value("receipt", "")});
    }
    return true;
}

bool LocalStore::SaveLedger() const {
    ojson doc;
    doc["next"] = nextNumber_;
    ojson list = ojson::array();
    for (const auto& e : ledger_)
        list.push_back({{"transactionId", e.transactionId},
                        {"productId", e.productId},
                        {"state", e.state},
                        {"receipt", e.receipt}});
    doc["purchases"] = std::move(list);
    std::error_code ec;
    std::filesystem::create_directories(settings_.folder, ec);
    // The new ledger is written in full under another name and its stream closed before the
    // rename, so a failed write leaves the previous ledger untouched.
    const std::string temp = LedgerPath() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << doc.dump(1);
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, LedgerPath(), ec);
    return !ec;
}

const ProductDefinition* LocalStore::Find(const std::string& productId) const {
    for (const auto& p : catalogue_)
        if (p.id == productId) return &p;
    return nullptr;
}

std::optional<std::string> LocalStore::MakeReceipt(const Entry& entry, const std::string& payload) const {
    ojson data;
    data["orderId"] = entry.transactionId;
    data["productId"] = entry.productId;
    data["purchaseTime"] = NowMs();
    data["developerPayload"] = payload;
    // The signature covers exactly this text. It is therefore embedded as a string, not as a JSON
    // object, because writing it out again could change its bytes and break the check. The receipt
    // thus nests JSON text twice: Payload is text, and its "json" member is text again.
    const std::string json = data.dump();
    const auto signature = Crypto::SignWithKeyFile(PrivateKeyPath(), json);
    if (!signature) return std::nullopt;
    ojson inner;
    inner["json"] = json;
    inner["signature"] = *signature;
    ojson receipt;
    receipt["Store"] = "LocalStore";
    receipt["TransactionID"] = entry.transactionId;
    receipt["Payload"] = inner.dump();
    return receipt.dump();
}

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, Listener* listener) {
    catalogue_ = std::move(catalogue);
    listener_ = listener;
    if (settings_.folder.empty() || !Crypto::EnsureSigningKeys(PrivateKeyPath(), PublicKeyPath()) ||
        !LoadLedger()) {
        initialized_ = false;
        queue_.push_back([](Listener& l) { l.OnInitializeFailed(FailureReason::PurchasingUnavailable); });
        return;
    }
    initialized_ = true;
    std::vector<Product> products;
    for (const auto& d : catalogue_)
        products.push_back({d, d.id, PriceTextOfStoreId(d.storeId)});
    // Queued ahead of the deliveries below, so the listener has its products before the first
    // ProcessPurchase.
    queue_.push_back([products](Listener& l) { l.OnInitialized(products); });
    // A purchase held pending completes once the store no longer holds purchases.
    if (settings_.mode != Mode::HoldPending) {
        bool changed = false;
        for (auto& e : ledger_) {
            if (e.state != "pending") continue;
            Charge(e);
            changed = true;
        }
        if (changed) SaveLedger();
    }
    // Covers entries charged just above as well as those charged in an earlier run and not
    // confirmed. The stored receipt is handed over again, not signed anew.
    for (const auto& e : ledger_) {
        if (e.state != "charged") continue;
        const AppStore::Purchase p{e.transactionId, e.productId, e.receipt};
        queue_.push_back([p](Listener& l) { l.ProcessPurchase(p); });
    }
}

// Changes the entry in memory only; the callers save the ledger once after their loop.
void LocalStore::Charge(Entry& entry) {
    entry.state = "charged";
}

void LocalStore::Purchase(const std::string& productId, const std::string& developerPayload) {
    if (!initialized_) {
        queue_.push_back([productId](Listener& l) {
            l.OnPurchaseFailed(productId, FailureReason::PurchasingUnavailable);
        });
        return;
    }
    if (!Find(productId)) {
        queue_.push_back(
            [productId](Listener& l) { l.OnPurchaseFailed(productId, FailureReason::ProductUnavailable); });
        return;
    }
    // A declined purchase leaves no ledger entry and uses up no number.
    if (settings_.mode == Mode::Decline) {
        queue_.push_back(
            [productId](Listener& l) { l.OnPurchaseFailed(productId, FailureReason::PaymentDeclined); });
        return;
    }
    // With the clock at 1700000000000 and nextNumber_ at 7 the id is "LS.1700000000000.7", and
    // nextNumber_ becomes 8. The counter is saved with the ledger, so numbering goes on after a
    // restart.
    Entry entry{"LS." + std::to_string(NowMs()) + "." + std::to_string(nextNumber_++), productId, "", ""};
    const auto receipt = MakeReceipt(entry, developerPayload);
    if (!receipt) {
        queue_.push_back([productId](Listener& l) { l.OnPurchaseFailed(productId, FailureReason::Unknown); });
        return;
    }
    entry.receipt = *receipt;
    entry.state = settings_.mode == Mode::HoldPending ? "pending" : "charged";
    // SaveLedger writes what ledger_ holds, so the entry has to be added first. If the save fails
    // it is taken out again, and a purchase reported as failed is not delivered later.
    ledger_.push_back(entry);
    if (!SaveLedger()) {
        ledger_.pop_back();
        queue_.push_back([productId](Listener& l) { l.OnPurchaseFailed(productId, FailureReason::Unknown); });
        return;
    }
    if (entry.state == "pending") {
        queue_.push_back([productId](Listener& l) { l.OnPurchaseDeferred(productId); });
        return;
    }
    // The entry is already saved as charged, so the next Initialize delivers it. Without a stop
    // function the purchase goes on to normal delivery.
    if (settings_.mode == Mode::StopAfterCharge && settings_.stop) {
        settings_.stop();
        return;
    }
    const AppStore::Purchase p{entry.transactionId, entry.productId, entry.receipt};
    queue_.push_back([p](Listener& l) { l.ProcessPurchase(p); });
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    for (auto& e : ledger_) {
        // Only a charged entry can be consumed: an unknown id, a pending entry or a second
        // confirmation changes nothing.
        if (e.transactionId == transactionId && e.state == "charged") {
            e.state = "consumed";
            SaveLedger();
            return;
        }
    }
}

void LocalStore::ReleasePending() {
    bool changed = false;
    for (auto& e : ledger_) {
        if (e.state != "pending") continue;
        Charge(e);
        changed = true;
        // Without an initialised store the charge is only recorded; the delivery is left to
        // Initialize, which queues charged entries.
        if (!initialized_) continue;
        const AppStore::Purchase p{e.transactionId, e.productId, e.receipt};
        queue_.push_back([p](Listener& l) { l.ProcessPurchase(p); });
    }
    if (changed) SaveLedger();
}

void LocalStore::Poll() {
    // Without a listener the queue is kept, not dropped.
    if (!listener_ || queue_.empty()) return;
    // Callbacks may queue more: those wait for the next poll.
    auto batch = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
    // add to it.
    queue_.clear();
    for (auto& call : batch) {
        // A callback may call Detach or Configure, which clear listener_; the rest of the batch is
        // then dropped.
        if (!listener_) break;
        call(*listener_);
    }
}

void LocalStore::Detach(const Listener* listener) {
    // A listener that has already been replaced cannot cut off its successor or empty the
    // successor's queue.
    if (listener_ != listener) return;
    listener_ = nullptr;
    queue_.clear();
}

int LocalStore::CountInState(const std::string& state) const {
    int n = 0;
    for (const auto& e : ledger_)
        n += e.state == state ? 1 : 0;
    return n;
}

}  // namespace AppStore
