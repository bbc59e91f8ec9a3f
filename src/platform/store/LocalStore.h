#pragma once
// The app store as the game reaches it: consumable products, purchases with a developer payload,
// signed receipts, and purchases kept until the game consumes them. Here it is a local store of
// our own: its ledger lives in the client's data folder and each receipt is signed with the
// store's private key (made at first start), so the game server can check it with the public key
// alone. Settings make it decline, hold purchases pending, or stop the client between charging
// and consuming, so every road of a purchase can be driven.
//
// Callbacks never run inside a call: they are queued and delivered by Poll(), which the caller
// runs on the main thread once a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppStore {

struct ProductDefinition {
    std::string id;       // the game's product id ("coin0")
    std::string storeId;  // the store's id ("qbt_20000_1014_1.99_1")
};

struct Product {
    ProductDefinition definition;
    std::string title;
    std::string priceText;  // localized, e.g. "$1.99"
    std::string isoCurrencyCode = "USD";
};

// A charged purchase as the store hands it over. receipt: {"Store", "TransactionID", "Payload"},
// the payload {"json": the purchase data text, "signature": its Base64 signature}.
struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string receipt;
};

enum class FailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};
const char* ReasonName(FailureReason reason);

// What the store does with the next purchases.
enum class Mode {
    Complete,         // charge and deliver
    Decline,          // the payment is declined
    HoldPending,      // charged later: held until ReleasePending (or a start without this mode)
    StopAfterCharge,  // charge, keep it in the ledger, then stop the client before delivery
};

struct Settings {
    std::string folder;          // the ledger and the keys live here (the client's data folder)
    std::string privateKeyPath;  // empty: folder + "/store_private.pem"
    std::string publicKeyPath;   // empty: folder + "/store_public.pem"
    Mode mode = Mode::Complete;
    // Stops the client for Mode::StopAfterCharge (the app ends the process; tests record it).
    std::function<void()> stop;
};

class Listener {
  public:
    virtual ~Listener() = default;
    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(FailureReason reason) = 0;
    // A charged purchase not yet consumed: answered by ConfirmPendingPurchase once the game has
    // delivered it (after the server's check); until then it comes again at each start.
    virtual void ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, FailureReason reason) = 0;
    virtual void OnPurchaseDeferred(const std::string& productId) = 0;
};

class LocalStore {
  public:
    // The process's store; Configure before Initialize.
    static LocalStore& Instance();
    void Configure(Settings settings);
    const Settings& settings() const { return settings_; }
    void SetMode(Mode mode) { settings_.mode = mode; }

    // Loads the ledger and the keys (made on first use), then answers OnInitialized and
    // re-delivers every charged purchase not yet consumed.
    void Initialize(std::vector<ProductDefinition> catalogue, Listener* listener);
    bool Initialized() const { return initialized_; }
    void Purchase(const std::string& productId, const std::string& developerPayload);
    // The game delivered the purchase: it is consumed and never delivered again.
    void ConfirmPendingPurchase(const std::string& transactionId);
    // Held purchases are charged and delivered now.
    void ReleasePending();
    // Delivers what is queued; the main thread calls it once a frame.
    void Poll();
    // Forgets the listener (it is going away) and everything queued for it.
    void Detach(const Listener* listener);

    // The ledger's counts, for tests and the developer screen.
    int CountInState(const std::string& state) const;
    std::string PublicKeyPath() const;

  private:
    struct Entry {
        std::string transactionId;
        std::string productId;
        std::string state;  // "pending", "charged", "consumed"
        std::string receipt;
    };
    bool LoadLedger();
    bool SaveLedger() const;
    std::string LedgerPath() const;
    std::string PrivateKeyPath() const;
    std::optional<std::string> MakeReceipt(const Entry& entry, const std::string& payload) const;
    const ProductDefinition* Find(const std::string& productId) const;
    void Charge(Entry& entry);

    Settings settings_;
    std::vector<ProductDefinition> catalogue_;
    std::vector<Entry> ledger_;
    std::int64_t nextNumber_ = 1;
    Listener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<std::function<void(Listener&)>> queue_;
};

// "$1.99" from a store id whose fourth part is the dollar price ("qbt_20000_1014_1.99_1").
std::string PriceTextOfStoreId(const std::string& storeId);

}  // namespace AppStore
