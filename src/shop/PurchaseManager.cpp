/*
 * Takes a purchase from the store's payment through a logged proof to the server's answer, and
 * also shows the busy tip and caches shop data. Buy hands the payment to Queue, which logs it and
 * asks the data agent to flush; the answer comes back through OnProofAnswered, which finds the
 * caller by transaction id. Payments that arrive outside Buy enter Queue with no caller and, once
 * credited, end in onUnclaimedCredit. Shop requests share one fetch cycle, while a pollResult
 * routine per caller waits for the data.
 */
#include "shop/PurchaseManager.h"

#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/ui/UiUtils.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/tweens/Tweens.h"
#include "shop/IAP.h"
#include "shop/PurchaseDialogs.h"
#include "shop/VipLogic.h"

namespace {

constexpr float kTipSeconds = 3.0f;  // the busy tip stays and fades out over this

void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

std::optional<std::int64_t> Int(const Json& data, const char* key) {
    const Json* v = JsonValue::Member(data, key);
    return v ? JsonValue::ToInt64(*v) : std::nullopt;
}

Engine::ComponentRef<UI::UILabel>& TipLabel() {
    static Engine::ComponentRef<UI::UILabel> label;
    return label;
}

}  // namespace

PurchaseManager* PurchaseManager::Instance() {
    return GameSingleton::GetInstance<PurchaseManager>("PurchaseManager");
}

void PurchaseManager::Awake() {
    Events::Messenger::AddListener<bool>("ShowOrHideTips", *this,
                                         [this](bool show) { ShowOrHideTips(show); });
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) {
        // The agent keeps this handler, so it holds a Ref in place of a bare pointer and does
        // nothing once the manager is gone.
        Engine::Ref<PurchaseManager> self(this);
        agent->ProofQueue().SetAnswered(
            [self](const PurchaseProof& proof, bool accepted, const std::optional<Json>& data) {
                if (PurchaseManager* pm = self.get()) pm->OnProofAnswered(proof, accepted, data);
            });
    }
    if (IAP* iap = IAP::getInstance()) {
        Engine::Ref<PurchaseManager> self(this);
        iap->onUnclaimedPay = [self](const std::string& payData) {
            if (PurchaseManager* pm = self.get()) pm->Queue(payData, std::nullopt);
        };
        iap->onDeferred = [self](const std::string&) {
            // Held by the store: nothing is credited now; the purchase is credited when the store
            // delivers it (no caller waits for it then).
            if (PurchaseManager* pm = self.get()) {
                // A deferred purchase ends the wait of Buy: the gate opens and the caller gets -1
                // now, though the payment may still be credited later without it.
                pm->buyOngoing = false;
                if (auto finish = std::move(pm->currentFinish_)) finish(-1);
                pm->currentFinish_ = nullptr;
            }
            if (PurchasePendingLogic* dlg = PurchasePendingLogic::Instance()) {
                dlg->SetChecking(false);
                dlg->Show([] {});
            }
        };
    }
}

void PurchaseManager::OnDestroy() {
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->ProofQueue().SetAnswered(nullptr);
}

// Answers -1 at once when a purchase is under way or there is no store; otherwise the answer comes
// from a later step. The unnamed bonus list is ignored.
void PurchaseManager::Buy(const std::string& skuId, Finish onFinish, std::optional<std::vector<std::int64_t>>,
                          const std::string& offer) {
    if (buyOngoing) {
        Engine::Ref<PurchaseManager> self(this);
        // A refused call also schedules the gate to open after half a second, so a store that
        // never answers cannot block buying for good.
        StartCoroutine(Utilities::DelayAction(0.5f, [self] {
            if (PurchaseManager* pm = self.get()) {
                pm->buyOngoing = false;
                pm->ShowOrHideTips(false);
            }
        }));
        ShowOrHideTips(true);
        Usage("PurchaseManager::Buy buyOngoing, ret -1");
        if (onFinish) onFinish(-1);
        return;
    }
    IAP* iap = IAP::getInstance();
    if (!iap) {
        if (onFinish) onFinish(-1);
        return;
    }
    // Both are set before pay(), so they are already in place if the store answers from inside the
    // call.
    buyOngoing = true;
    currentFinish_ = onFinish;
    Engine::Ref<PurchaseManager> self(this);
    iap->pay(
        skuId,
        [self, skuId, onFinish](const std::string& payData) {
            PurchaseManager* pm = self.get();
            if (!pm) return;
            pm->buyOngoing = false;
            // Cleared because onFinish now travels with this callback; otherwise a later deferral
            // would answer the same caller a second time.
            pm->currentFinish_ = nullptr;
            if (payData.empty()) {
                Engine::Log::Error("got null or empty paydata");
                pm->procEndBuyFailed(onFinish);
                return;
            }
            pm->Queue(payData, Waiting{skuId, onFinish});
        },
        offer);
}

// The order matters: the payment is written to the log, then the caller is registered, then the
// flush starts. A flush before the registration could bring an answer that finds no caller, and a
// payment that was not logged could not be sent after a restart. Unreadable pay data, or data
// without a transaction id, ends with -1.
void PurchaseManager::Queue(const std::string& payData, std::optional<Waiting> waiting) {
    const auto proof = PurchaseProof::parsePayData(payData);
    if (!proof || !proof->transactionId) {
        if (waiting && waiting->onFinish) waiting->onFinish(-1);
        return;
    }
    // A purchase delivered again (a restart before the server answered) is queued once.
    bool queued = false;
    if (const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY)) {
        for (const auto& record : *log) {
            const auto other = record ? PurchaseProof::parsePayData(*record) : std::nullopt;
            if (other && other->transactionId == proof->transactionId) queued = true;
        }
    }
    if (!queued && !LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY, payData)) {
        Engine::Log::Error("purchase " + proof->productId.value_or("") + " could not be queued");
        if (waiting && waiting->onFinish) waiting->onFinish(-1);
        return;
    }
    if (waiting) waiting_[*proof->transactionId] = std::move(*waiting);
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->TryFlushLocalVerifyLogToServer();
}

void PurchaseManager::OnProofAnswered(const PurchaseProof& proof, bool accepted,
                                      const std::optional<Json>& data) {
    const std::string tx = proof.transactionId.value_or("");
    std::optional<Waiting> waiting;
    if (auto it = waiting_.find(tx); it != waiting_.end()) {
        // Taken out of the map before any callback runs, so a second answer for the same
        // transaction finds no caller.
        waiting = std::move(it->second);
        waiting_.erase(it);
    }
    const auto credit = data ? Int(*data, "credit") : std::nullopt;
    const auto chips = data ? Int(*data, "chips") : std::nullopt;
    // Acceptance alone is not enough: without a readable credit and chips the answer goes the way
    // of a refusal, and the balance is left alone.
    if (!accepted || !credit || !chips) {
        Engine::Log::Error("purchase of " + proof.productId.value_or("?") +
                           " refused by the server: nothing credited");
        if (IAP* iap = IAP::getInstance(); iap && !tx.empty()) iap->Consume(tx);  // it can never pass
        if (waiting) procEndBuyFailed(waiting->onFinish);
        return;
    }
    // For example, chips 5000 with unsent changes of -200 sets 4800; taking 5000 alone would drop
    // those changes.
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The server's balance, with the changes it has not seen yet.
    if (agent) agent->SetUserChip(*chips + agent->UnsentChips());
    // Set before the callbacks below, so LastVipExtra() is up to date inside them; a missing
    // member gives 0 and not the extra of an earlier purchase.
    lastVipExtra_ = Int(*data, "vipExtra").value_or(0);
    if (const auto points = Int(*data, "vipPoints"))
        if (VipLogic* vip = VipLogic::Instance()) vip->SetVipPoint(static_cast<std::int32_t>(*points));
    if (IAP* iap = IAP::getInstance(); iap && !tx.empty()) iap->Consume(tx);
    Usage("buyVerified " + proof.productId.value_or("") + " " + std::to_string(*credit));
    Engine::Log::Info("purchase of " + proof.productId.value_or("") +
                      " credited by the server: " + std::to_string(*credit) + ", balance " +
                      std::to_string(agent ? agent->getUserChip() : *chips));
    // With credit 1000 and vipExtra 100, a waiting caller gets 1000 and can read the 100 from
    // LastVipExtra(), while onUnclaimedCredit gets 1100.
    if (waiting) {
        if (waiting->onFinish) waiting->onFinish(*credit);
    } else if (onUnclaimedCredit) {
        onUnclaimedCredit(*credit + lastVipExtra_);
    }
}

bool PurchaseManager::parsePayData(const std::string& payData, std::optional<std::string>& purchase,
                                   std::optional<std::string>& sig) {
    const auto proof = PurchaseProof::parsePayData(payData);
    if (!proof) return false;
    purchase = proof->purchase;
    sig = proof->signature;
    return true;
}

void PurchaseManager::ShowOrHideTips(bool isShow) {
    UI::UILabel* label = TipLabel().get();
    if (!isShow) {
        if (label) label->gameObject()->SetActive(false);
        return;
    }
    const float scale = Engine::SceneManager::activeSceneName() == "Lobby" ? 1.0f : 3.0f;
    if (!label) {
        label = UiUtils::CreateTipsLabel({0, 0, 0}, tips, scale);
        TipLabel() = Engine::ComponentRef<UI::UILabel>(label);
    }
    if (!label) return;
    // The toast's root carries the scale: the tip is three times larger over a machine.
    if (Engine::GameObject* toast = label->gameObject()->parent())
        toast->transform().SetLocalScale({scale, scale, scale});
    label->gameObject()->SetActive(true);
    // Shown at full opacity, it fades out over the 3 s it stays.
    label->SetAlpha(1);
    UI::TweenAlpha::Begin(label->gameObject(), kTipSeconds, 0);
    Engine::Ref<PurchaseManager> self(this);
    // The timer opens the purchase gate as well as hiding the tip. It reads TipLabel() again,
    // because a captured label could be gone after three seconds.
    StartCoroutine(Utilities::DelayAction(kTipSeconds, [self] {
        if (PurchaseManager* pm = self.get()) pm->buyOngoing = false;
        if (UI::UILabel* l = TipLabel().get()) l->gameObject()->SetActive(false);
    }));
}

void PurchaseManager::procEndBuyFailed(const Finish& cb) {
    // The gate opens before the callback, so the callback can call Buy again without hitting the
    // busy branch.
    buyOngoing = false;
    PurchaseFailedLogic* dlg = PurchaseFailedLogic::Instance();
    if (dlg && !dlg->IsShowing())
        dlg->Show([] {});
    else if (dlg)
        dlg->Show([] {});
    if (cb) cb(-1);
}

// Reports true when the server answers 0, and false when a second ask, 3 seconds after the first
// answer, still brings something else. Without an agent or web service it returns and the callback
// is not called.
void PurchaseManager::pollFBPayResult(std::int64_t payId, std::function<void(bool)> callback) {
    pollFBPayResultRetry = 0;  // each poll has its own retry
    DataStoreAgent* agent = DataStoreAgent::Instance();
    WebServiceClient* web = WebServiceClient::Instance();
    if (!agent || !web) return;
    Engine::Ref<PurchaseManager> self(this);
    std::function<void()> ask;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [self, payId, callback, poll] {
        PurchaseManager* pm = self.get();
        DataStoreAgent* a = DataStoreAgent::Instance();
        WebServiceClient* w = WebServiceClient::Instance();
        if (!pm || !a || !w) return;
        w->ClaimFBPayStatus(a->Uid, a->Skey, payId, [self, callback, poll](std::int32_t result) {
            PurchaseManager* p = self.get();
            if (!p) return;
            if (result == 0) {
                if (callback) callback(true);
                return;
            }
            const int tried = p->pollFBPayResultRetry++;
            if (tried > 0) {
                if (callback) callback(false);
                return;
            }
            p->StartCoroutine(Utilities::DelayAction(3.0f, [poll] { (*poll)(); }));
        });
    };
    (*poll)();
}

// --- shop data ------------------------------------------------------------------------------

const ShopData* PurchaseManager::getShopData() const {
    // With a lifetime of 1200 s, data fetched at 100 s is served up to 1300 s and then counts as
    // absent. The pointer leads into _shopData, which a later fetch overwrites, so use it at once.
    if (!_shopData || Engine::Time::realtimeSinceStartup() > shopDataFetchTime + shopDataLifetimeS)
        return nullptr;
    return &*_shopData;
}

// Gives 0 both for an unknown sku and without current shop data. The number is the sku's cost, not
// the store's price text.
float PurchaseManager::GetSkuPrice(const std::string& skuId) const {
    const ShopData* shop = getShopData();
    if (!shop || !shop->skus) return 0;
    for (const auto& sku : *shop->skus)
        if (sku.id == skuId) return sku.cost;
    return 0;
}

void PurchaseManager::GetShopDataWithPrice(std::function<void(const ShopData*)> onFinish) {
    getShopDataCancelled = false;
    if (getShopData()) {
        Engine::Ref<PurchaseManager> self(this);
        // The delay keeps the callback from running inside this call. The data is looked up again
        // afterwards, since it can expire in the meantime.
        StartCoroutine(Utilities::DelayAction(0.2f, [self, onFinish] {
            PurchaseManager* pm = self.get();
            if (!pm || !pm->getShopData()) return;
            if (onFinish) onFinish(pm->getShopData());
        }));
        return;
    }
    if (!fetchingShopData) {
        fetchingShopData = true;
        fetchShopRetry = 0;
        fetch();
    }
    StartCoroutine(pollResult(std::move(onFinish)));
}

// Calls itself again after a failure: n runs from 0 to 3 for four requests, and the fifth call
// gives up. Routines in pollResult go on waiting then, until a later cycle brings data or the wait
// is cancelled.
void PurchaseManager::fetch() {
    const int n = fetchShopRetry++;
    if (n >= 4) {
        Engine::Log::Error("fetch shop max retry exceed " + std::to_string(fetchShopRetry));
        // The cycle gives up: a later request starts a fresh one.
        fetchingShopData = false;
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        fetchingShopData = false;
        return;
    }
    Engine::Ref<PurchaseManager> self(this);
    web->FetchShop([self](std::optional<ShopData> data) {
        PurchaseManager* pm = self.get();
        if (!pm) return;
        if (!data) {
            Engine::Log::Error("fetch shop data error: " + std::to_string(pm->fetchShopRetry));
            // Cancellation is looked at when a request has failed; a good answer is stored even if
            // nobody waits for it.
            if (pm->getShopDataCancelled) {
                pm->fetchingShopData = false;
                return;
            }
            pm->StartCoroutine(Utilities::DelayAction(0.5f, [self] {
                if (PurchaseManager* p = self.get()) p->fetch();
            }));
            return;
        }
        // The ids are collected before the move below, after which data can no longer be relied on
        // to hold its list.
        Json items = Json::array();
        if (data->skus)
            for (const auto& sku : *data->skus)
                items.push_back(sku.id);
        // From here getShopData() returns the data, whether or not the store's prices are in;
        // processIapRes adds them to the same object.
        pm->_shopData = std::move(*data);
        pm->shopDataFetchTime = Engine::Time::realtimeSinceStartup();
        pm->fetchingShopData = false;
        if (IAP* iap = IAP::getInstance()) {
            Json request = Json::object();
            request["items"] = items;
            iap->getItemList(JsonText::Dump(request), [self](const std::optional<std::string>& answer) {
                if (PurchaseManager* p = self.get(); p && answer) p->processIapRes(*answer);
            });
        }
    });
}

// Checks for data before cancellation, so data that is there is still delivered. A cancelled wait
// ends without calling onFinish.
Engine::Routine PurchaseManager::pollResult(std::function<void(const ShopData*)> onFinish) {
    while (true) {
        if (const ShopData* data = getShopData()) {
            if (onFinish) onFinish(data);
            co_return;
        }
        if (getShopDataCancelled) co_return;
        co_await Engine::NextFrame();
    }
}

// Expects an object keyed by sku id: for example, {"coins1":{"price":"$1.99"}} puts "$1.99" on the
// sku coins1.
void PurchaseManager::processIapRes(const std::string& iapRes) {
    const Json res = JsonText::Parse(iapRes);
    if (!res.is_object()) {
        Engine::Log::Error("parse iapRes failed " + iapRes);
        return;
    }
    if (!_shopData || !_shopData->skus) return;
    for (auto& sku : *_shopData->skus) {
        const Json* entry = JsonValue::Member(res, sku.id);
        const Json* price = entry && entry->is_object() ? JsonValue::Member(*entry, "price") : nullptr;
        if (!price || price->is_null()) {
            Engine::Log::Error("no price for " + sku.id);
            return;
        }
        sku.price = price->is_string() ? std::optional<std::string>(price->get<std::string>()) : std::nullopt;
    }
}
