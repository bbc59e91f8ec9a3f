// The shop's endpoint operations of WebServiceClient and the shop reply records.
#include <exception>

#include "core/util/JsonHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "core/web/WebServiceClientApiDetail.h"
#include "platform/engine/Log.h"

using namespace WebServiceApiDetail;

namespace {

// Requests the shop, promo offers, purchase checks and payment claims, and turns the replies into
// records or result codes. Each operation starts a coroutine whose completion first sorts out
// transport errors, then has parseAPIResult split the reply into code, message and data. Data is
// used as a record only when the code is 0; the parsers start the code at -1, so an unset one
// never passes as success. The record classes read their fields through TextMember, which yields
// none for a missing or non-string value.
std::optional<std::string> TextMember(const Json& dict, std::string_view key) {
    const Json* value = JsonValue::Member(dict, key);
    if (value && value->is_string()) return value->get<std::string>();
    return std::nullopt;
}

// The answer to a proof: delivered once the server replied; accepted only for code 0.
// delivered only for a valid envelope: a reply that is not one says nothing about the proof.
WebServiceClient::TextCallback VerifyReply(WebServiceClient::VerifyCallback callback) {
    // The callback gets (delivered, accepted, data). The first flag decides whether the proof has
    // been dealt with: only a valid envelope with a code other than SESSION_REFUSED sets it.
    return [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                      const std::optional<HeaderMap>&) {
        if (!error.empty()) {
            Engine::Log::Error("send pay verify err " + error);
            if (cb) cb(false, false, std::nullopt);
            return;
        }
        std::int32_t code = -1;
        std::optional<std::string> message;
        std::optional<Json> data;
        if (!text || !WebServiceEnvelope::parseAPIResult(*text, code, message, data)) {
            Engine::Log::Error("send pay verify err no valid reply");
            if (cb) cb(false, false, std::nullopt);
            return;
        }
        // Must come before the general code check, which would report the proof as delivered and
        // refused.
        if (code == WebServiceEnvelope::SESSION_REFUSED) {
            // The session was refused, not the proof: it stays for a later try with a session.
            Engine::Log::Warning("pay verify session refused, proof kept");
            if (cb) cb(false, false, std::nullopt);
            return;
        }
        if (code != 0)
            Engine::Log::Error("pay verify failed code " + std::to_string(code) + " msg " +
                               message.value_or(""));
        // Code 0 gives (true, true, data) and code 7 gives (true, false, data): a refusal is still
        // a final answer, and its data is passed on.
        if (cb) cb(true, code == 0, data);
    };
}

}  // namespace

// --- records ----------------------------------------------------------------------------------

Json SkuItemData::ToJSONObj() const {
    Json out = Json::object();
    out["id"] = id;
    out["baseChip"] = baseChip;
    out["addChip"] = addChip;
    out["status"] = status;
    out["freePercent"] = freePercent;
    // An absent text is written as null, which TextMember reads back as none, so price and fbObjId
    // survive a round trip.
    out["price"] = price ? Json(*price) : Json(nullptr);
    out["fbObjId"] = fbObjId ? Json(*fbObjId) : Json(nullptr);
    out["cost"] = cost;
    out["point"] = point;
    return out;
}

bool SkuItemData::LoadFromJSONObj(const Json& objDict) {
    // Required values go into locals first, so a refused pack leaves the object unchanged. Texts
    // are not converted: an "id" of 12 instead of "12" refuses the pack.
    const auto readId = TextMember(objDict, "id");
    const auto base = Utilities::parseIntFromJsonDict(objDict, "baseChip");
    const auto add = Utilities::parseIntFromJsonDict(objDict, "addChip");
    const auto readStatus = Utilities::parseIntFromJsonDict(objDict, "status");
    const auto percent = TextMember(objDict, "freePercent");
    if (!readId || !base || !add || !readStatus || !percent) return false;
    id = *readId;
    baseChip = *base;
    addChip = *add;
    status = *readStatus;
    freePercent = *percent;
    // From here on the fields are optional. A missing one resets the member to none or 0, so no
    // value of an earlier load remains.
    price = TextMember(objDict, "price");
    fbObjId = TextMember(objDict, "fbObjId");
    cost = Utilities::parseFloatFromJsonDict(objDict, "cost").value_or(0.0f);
    point = Utilities::parseIntFromJsonDict(objDict, "point").value_or(0);
    return true;
}

Json ShopData::ToJSONObj() const {
    Json out = Json::object();
    // Only packs and prompt are written. The offers in promoItems are not part of this object.
    out["skus"] = JsonHelper::ToListOfObjs(skus);
    out["prompt"] = prompt ? Json(*prompt) : Json(nullptr);
    return out;
}

bool ShopData::LoadFromJSONObj(const Json& objDict) {
    // Without a "skus" array the member keeps its previous value, unlike prompt, which is
    // overwritten on each load.
    if (const Json* list = JsonValue::Member(objDict, "skus"); list && list->is_array())
        skus = JsonHelper::LoadFromListOfObjs<SkuItemData>(*list);
    if (const Json* promos = JsonValue::Member(objDict, "promos"); promos && promos->is_object()) {
        // An empty "promos" object gives an empty list, while a missing one leaves promoItems
        // untouched, so on a fresh ShopData the two cases can be told apart.
        promoItems.emplace();
        for (const auto& [key, offer] : promos->items()) {
            // The try block sits inside the loop so that one bad offer is logged and skipped while
            // the others are kept.
            try {
                PromoItemData item;
                item.id = offer.at("id").get<std::string>();
                item.skuId = offer.at("skuId").get<std::string>();
                // A missing "addChip" or "lifeTimeLimit" throws and drops the offer, whereas a
                // present value that ToInt32 cannot convert becomes 0.
                item.addChip = JsonValue::ToInt32(offer.at("addChip")).value_or(0);
                item.lifeTimeLimit = JsonValue::ToInt32(offer.at("lifeTimeLimit")).value_or(0);
                item.freePercent = offer.at("freePercent").get<std::string>();
                const auto seconds = JsonValue::ToInt64(offer.at("expireTimeS"));
                if (!seconds) throw std::runtime_error("expireTimeS is no integer");
                // The server sends remaining seconds, not a point in time: 3600 means one hour
                // after this parse. Parsing a kept reply again later would therefore push the
                // expiry back.
                item.expireTime = DateTime::Now().AddSeconds(*seconds);
                promoItems->push_back(std::move(item));
            } catch (const std::exception& e) {
                // Reached for any unreadable field of the offer, not just the expiry; e.what()
                // tells which kind of failure it was.
                Engine::Log::Error(std::string("parse expireTime time failed ") + e.what());
            }
        }
    }
    prompt = TextMember(objDict, "prompt");
    return true;
}

// --- operations -------------------------------------------------------------------------------

void WebServiceClient::FetchShop(std::function<void(std::optional<ShopData>)> callback) {
    // No cookie is sent, so the request carries no user identity. RecordReply answers none on a
    // transport error and otherwise hands the text to processShopData.
    StartCoroutine(GetForText(URLs::getFullURL(std::string(URLs::SHOP_URL) + "?platform=android"),
                              std::nullopt, std::nullopt, HTTP_TIMEOUT,
                              RecordReply<ShopData>("get shop err ", std::move(callback), processShopData)));
}

// Gives none for an invalid envelope, a code other than 0 or data that is no object. The caller
// cannot tell these apart; only the log separates the last two.
std::optional<ShopData> WebServiceClient::processShopData(std::string_view text) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    if (code != 0) {
        Engine::Log::Error("shop data failed code " + std::to_string(code) + " msg " + message.value_or(""));
        return std::nullopt;
    }
    if (!data || !data->is_object()) {
        Engine::Log::Error("shop data null");
        return std::nullopt;
    }
    ShopData shop;
    if (!shop.LoadFromJSONObj(*data)) return std::nullopt;
    return shop;
}

void WebServiceClient::GetPromo(std::string reason, std::string uid, std::string skey,
                                std::function<void(std::optional<GetPromoRes>)> callback) {
    // Identifies the user by the uid and skey passed in, not by the client's SessionCookie.
    StartCoroutine(GetForText(
        URLs::getFullURL(URLs::SHOP_SPECIAL_URL + reason), std::nullopt, CookieOf(uid, skey), HTTP_TIMEOUT,
        [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                   const std::optional<HeaderMap>&) {
            if (!error.empty() || !text) {
                Engine::Log::Error("get promo err " + error + " text: " + text.value_or(""));
                if (cb) cb(std::nullopt);
                return;
            }
            if (cb) cb(parsePromoItemDataFromHTTPRes(*text));
        }));
}

// None means an unreadable envelope. Otherwise retcode holds the server's code, and item is set
// only when the code is 0 and the offer loads.
std::optional<GetPromoRes> WebServiceClient::parsePromoItemDataFromHTTPRes(std::string_view text) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    GetPromoRes res;
    if (code != 0) {
        Engine::Log::Error("promo item data failed code " + std::to_string(code) + " msg " +
                           message.value_or(""));
        res.retcode = code;
        return res;
    }
    if (!data || !data->is_object()) {
        Engine::Log::Error("promo data null");
        // Returns retcode 0 without an item: the server accepted the request but gave no usable
        // offer, so callers must check item as well as retcode.
        return res;
    }
    PromoItemData item;
    if (item.LoadFromJSONObj(*data)) res.item = std::move(item);
    return res;
}

void WebServiceClient::SendPayVerifyAndroid(std::string uid, std::string purchaseData, std::string signature,
                                            VerifyCallback callback) {
    // Both platforms post the same four fields to the same address; "type" is "2" here and "1" for
    // iOS. The uid travels as a form field while the cookie comes from the client's own session.
    FormFields fields = {{"signature", std::move(signature)},
                         {"purchase", std::move(purchaseData)},
                         {"type", "2"},
                         {"uid", uid}};
    StartCoroutine(PostForText(URLs::getFullURL(URLs::PURCHASE_VERIFY_URL), std::move(fields),
                               SessionCookie(), HTTP_TIMEOUT, VerifyReply(std::move(callback))));
}

void WebServiceClient::SendPayVerifyIOS(std::string uid, std::string receipt, VerifyCallback callback) {
    FormFields fields = {
        {"signature", ""}, {"purchase", std::move(receipt)}, {"type", "1"}, {"uid", std::move(uid)}};
    // Shares VerifyReply with the Android variant, so a refused session leaves the receipt
    // undelivered here too.
    StartCoroutine(PostForText(URLs::getFullURL(URLs::PURCHASE_VERIFY_URL), std::move(fields),
                               SessionCookie(), HTTP_TIMEOUT, VerifyReply(std::move(callback))));
}

void WebServiceClient::ClaimFBPayStatus(std::string uid, std::string skey, std::int64_t payId,
                                        std::function<void(std::int32_t)> callback) {
    // The payment id is the last part of the path: payId 42 asks for an address ending in "/42".
    StartCoroutine(GetForText(
        URLs::getFullURL(std::string(URLs::POLLFBPAY_URL) + "/" + std::to_string(payId)), std::nullopt,
        CookieOf(uid, skey), HTTP_TIMEOUT,
        [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                   const std::optional<HeaderMap>&) {
            if (!error.empty() || !text) {
                Engine::Log::Warning("claim fb pay err" + error);
                // -100 stands for no reply at all, in contrast to the -200 of
                // parseFBPayClaimResult for a reply without a usable result.
                if (cb) cb(-100);
                return;
            }
            if (cb) cb(parseFBPayClaimResult(*text));
        }));
}

// Returns the "result" number of an accepted reply: code 0 with data {"result": 3} gives 3. A
// refusal with code 5 gives -200, and the 5 appears only in the log.
std::int32_t WebServiceClient::parseFBPayClaimResult(std::string_view text) {
    constexpr std::int32_t kUnreadable = -200;
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    // Kept optional so that a real result of 0 is not mistaken for a failed parse.
    std::optional<std::int32_t> result;
    if (parseAPIResult(text, code, message, data)) {
        if (code != 0) {
            Engine::Log::Error("claim fbpay data failed code " + std::to_string(code) + " msg " +
                               message.value_or(""));
        } else if (!data) {
            Engine::Log::Error("no data in claim result");
        } else {
            const Json* value = JsonValue::Member(*data, "result");
            result = value ? JsonValue::ToInt32(*value) : std::nullopt;
            if (!result) Engine::Log::Error("parse result from claim fbpay res failed " + std::string(text));
        }
    }
    // All failures meet here, including an invalid envelope, which has no log line of its own
    // above.
    if (!result) {
        Engine::Log::Warning("claim fb pay result parse null");
        return kUnreadable;
    }
    return *result;
}
