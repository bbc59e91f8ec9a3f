#pragma once
// Result records of the endpoint operations of WebServiceClient, and the shop's reply records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/PromoItemData.h"
#include "core/util/IJSONObj.h"

struct ClaimFreeResult {
    bool succ = false;
    std::int64_t newChips = 0;
};

struct ConnectResult {
    std::int32_t retcode = 0;
    std::optional<std::string> message;
    // What the server granted for this connection (0 when it paid before); none when unsaid.
    std::optional<std::int64_t> reward;
};

struct GetPromoRes {
    std::int32_t retcode = 0;
    std::optional<PromoItemData> item;
};

struct FBPayClaimResult {
    std::int32_t result = 0;
};

// One coin pack of the shop.
class SkuItemData : public IJSONObj {
  public:
    std::string id;
    std::int32_t baseChip = 0;
    std::int32_t addChip = 0;
    std::int32_t status = 0;
    std::string freePercent;
    std::optional<std::string> price;
    std::optional<std::string> fbObjId;
    float cost = 0;
    std::int32_t point = 0;

    Json ToJSONObj() const override;
    // False without "id", "baseChip", "addChip", "status" or "freePercent".
    bool LoadFromJSONObj(const Json& objDict) override;
};

// The shop reply: packs, offers and the prompt line.
class ShopData : public IJSONObj {
  public:
    std::optional<std::vector<SkuItemData>> skus;
    std::optional<std::string> prompt;
    std::optional<std::vector<PromoItemData>> promoItems;

    Json ToJSONObj() const override;
    bool LoadFromJSONObj(const Json& objDict) override;  // always true
};
