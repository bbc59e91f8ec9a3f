#pragma once
// The small JSON records of the lobby data and the shop: the Facebook-connect reward, the list
// of available promotions and the player's currency.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/PromoItemData.h"
#include "core/util/IJSONObj.h"

// {"reward": integer}: chips for connecting through Facebook.
class SocialConnectConf : public IJSONObj {
  public:
    std::int32_t reward = 0;

    Json ToJSONObj() const override;
    // "reward" through its text form; missing or no integer fails.
    bool LoadFromJSONObj(const Json& objDict) override;
};

// {"items": [promotion objects]}.
class AvailablePromos : public IJSONObj {
  public:
    std::optional<std::vector<PromoItemData>> items;

    Json ToJSONObj() const override;
    // "items" must be a list whose every element loads.
    bool LoadFromJSONObj(const Json& objDict) override;
};

// The player's store currency: {"currency": {"user_currency": name, "usd_exchange_inverse": rate}}.
struct CurrencyInfo {
    std::string name;
    std::optional<float> usd_rate;

    // None when "currency" is no dictionary holding a text "user_currency".
    static std::optional<CurrencyInfo> FromJSONObj(const Json& obj);
};
