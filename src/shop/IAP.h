#pragma once
// The one way to the app store: the catalogue of eight coin packs, purchases with a developer
// payload, and the store's answers turned into the pay data the purchase flow queues for the
// server's check ({"purchase", "signature", "productId", "transactionId"}). A purchase the store
// delivers while nobody waits for it (re-delivery at start-up, a replaced callback) goes to the
// unclaimed handler, so it is queued and credited, never lost. Receipts are never logged or sent
// in usage lines.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/store/LocalStore.h"

class IAP : public Engine::Component, public AppStore::Listener {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using PayCallback = std::function<void(const std::string& payData)>;

    static IAP* getInstance();
    static const std::vector<AppStore::ProductDefinition>& Catalogue();
    // The developer payload of a purchase: {"signature", "purchase", "buyTime", "productId"}, and
    // "offer" when it buys a gift or special offer ("gift:10001"), which the server pays.
    static std::string PayloadFor(const std::string& productId, const std::string& utcStamp,
                                  const std::string& offer = {});

    void Init();
    // callback gets the pay data, or the empty text when the store failed or declined.
    void pay(const std::string& order, PayCallback callback, const std::string& offer = {});
    void getItemList(const std::string& jsonList,
                     std::function<void(const std::optional<std::string>&)> callback);
    void onUserID(const std::string& id);
    void onPushID(const std::string& id);
    void onErrorCode(const std::string& code);
    // The purchase was delivered from the server's answer: consumed at the store.
    void Consume(const std::string& transactionId);

    // A purchase delivered with no caller waiting; and a purchase the store holds pending.
    std::function<void(const std::string& payData)> onUnclaimedPay;
    std::function<void(const std::string& productId)> onDeferred;

    bool Waiting() const { return static_cast<bool>(payCallback_); }
    const std::vector<AppStore::Product>& Products() const { return products_; }

    void Update() override;
    void OnDestroy() override;

    // AppStore::Listener
    void OnInitialized(const std::vector<AppStore::Product>& products) override;
    void OnInitializeFailed(AppStore::FailureReason reason) override;
    void ProcessPurchase(const AppStore::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, AppStore::FailureReason reason) override;
    void OnPurchaseDeferred(const std::string& productId) override;

  private:
    void onPay(const std::string& productId, const std::string& payData);
    void sendPushID(const std::string& userID, const std::string& pushID);

    PayCallback payCallback_;
    std::string currentOrder_;
    std::string currentOffer_;
    std::function<void(const std::optional<std::string>&)> priceCallback_;
    std::vector<AppStore::Product> products_;
    std::string userId_;
    std::string pushId_;
    bool initialized_ = false;
};
REGISTER_COMPONENT(IAP);
