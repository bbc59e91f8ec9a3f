#pragma once
// One promotion or special offer.
#include <cstdint>
#include <string>

#include "core/util/DateTime.h"
#include "core/util/IJSONObj.h"

class PromoItemData : public IJSONObj {
  public:
    std::string id;
    std::string skuId;  // the store product
    std::int32_t addChip = 0;
    std::string freePercent;  // a label text
    DateTime expireTime;
    std::int32_t lifeTimeLimit = 0;  // most purchases allowed; not written to JSON

    // {"id", "skuId", "addChip", "freePercent", "expireTime" (round-trip date text)}.
    Json ToJSONObj() const override;
    // False when "id", "skuId", "addChip" or "freePercent" is missing or unusable, or when
    // "expireTime" is no readable date text (logged).
    bool LoadFromJSONObj(const Json& objDict) override;
};
