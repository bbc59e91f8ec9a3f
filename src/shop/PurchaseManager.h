#pragma once
// The purchase flow: one store purchase at a time, its proof queued for the game server's check
// (log "verify", kept across restarts), and the chips of the server's answer. Nothing is credited
// from local shop data: the server pays the pack from its own table, once per store transaction,
// and answers the credit and the new balance, which the data agent takes; only then is the
// purchase consumed at the store and the waiting dialog answered (keyed by transaction). Also
// keeps the shop data with store prices for the dialogs.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/store/PurchaseProof.h"
#include "core/util/Json.h"
#include "core/web/WebServiceClientApiRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class PurchaseManager : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using Finish = std::function<void(std::int64_t amount)>;
    static constexpr float shopDataLifetimeS = 1200;
    static constexpr const char* tips = "Working on it, Please waiting for a moment";

    static PurchaseManager* Instance();

    // onFinish: the chips the server credited (the pack, without the VIP extra), or -1. offer
    // names a gift or special offer ("gift:10001", "promo:2002"): the server pays that offer's
    // coins (a gift's first bonus amount) and refuses a purchase past its limit.
    void Buy(const std::string& skuId, Finish onFinish,
             std::optional<std::vector<std::int64_t>> bonusList = {}, const std::string& offer = {});
    static bool parsePayData(const std::string& payData, std::optional<std::string>& purchase,
                             std::optional<std::string>& sig);
    void ShowOrHideTips(bool isShow);
    void procEndBuyFailed(const Finish& cb);
    void pollFBPayResult(std::int64_t payId, std::function<void(bool)> callback);

    // Shop data.
    void GetShopDataWithPrice(std::function<void(const ShopData*)> onFinish);
    const ShopData* getShopData() const;
    void CancelGetShopData() { getShopDataCancelled = true; }
    float GetSkuPrice(const std::string& skuId) const;

    // The VIP extra the server paid with the last purchase it answered (already in the balance).
    std::int64_t LastVipExtra() const { return lastVipExtra_; }
    bool buyOngoing = false;

    // Tells the app that a purchase nobody waited for was credited (the lobby counts it up).
    std::function<void(std::int64_t credit)> onUnclaimedCredit;

    void Awake() override;
    void OnDestroy() override;

  private:
    struct Waiting {
        std::string skuId;
        Finish onFinish;
    };
    void Queue(const std::string& payData, std::optional<Waiting> waiting);
    void OnProofAnswered(const PurchaseProof& proof, bool accepted, const std::optional<Json>& data);
    void fetch();
    Engine::Routine pollResult(std::function<void(const ShopData*)> onFinish);
    void processIapRes(const std::string& iapRes);

    std::map<std::string, Waiting> waiting_;  // by store transaction
    Finish currentFinish_;                    // the purchase at the store now
    std::int64_t lastVipExtra_ = 0;
    std::optional<ShopData> _shopData;
    float shopDataFetchTime = 0;
    bool fetchingShopData = false;
    bool getShopDataCancelled = false;
    int fetchShopRetry = 0;
    int pollFBPayResultRetry = 0;
};
REGISTER_COMPONENT(PurchaseManager);
