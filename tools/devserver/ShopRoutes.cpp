// Shop, purchases, VIP and the seven-day purchase promotion.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameTables.h"
#include "devserver/HttpForms.h"
#include "devserver/OfferTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/TaskPurchase.h"
#include "platform/engine/Log.h"

namespace Devserver::ShopRoutes {
namespace {
using ojson = nlohmann::ordered_json;
using namespace HttpForms;
}  // namespace

void Shop(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    ojson shop = ShopTable();
    shop["promos"] = PromosTable(ctx.store.Now());
    Send(res, OkReply(std::move(shop)));
}

// The special offer of the offer dialog: the first one running, with its end in UTC.
void Special(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    if (!Session(store, req, res)) return;
    const ojson promos = PromosTable(store.Now());
    if (promos.empty()) {
        Send(res, OkReply());
        return;
    }
    const ojson& first = promos.begin().value();
    ojson offer = first;
    offer.erase("expireTimeS");
    offer["expireTime"] = Iso8601(store.Now() + first["expireTimeS"].get<int64_t>());
    Send(res, OkReply(std::move(offer)));
}

// The player is the session's, never a form field. Only a receipt the store's verifier accepts
// pays: the pack of the server's own table with the VIP extra of the buyer's level, and its VIP
// points, once per store transaction. Any other proof is kept, pays nothing and is refused, so the
// client drops it.
void Verify(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const std::string type = req.get_param_value("type");
    const std::string purchase = req.get_param_value("purchase");
    const std::string signature = req.get_param_value("signature");
    if (purchase.empty()) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "missing purchase"));
        return;
    }
    const auto receipt = ctx.verifier ? ctx.verifier(type, purchase, signature) : std::nullopt;
    if (!receipt || PackChips(receipt->productId) <= 0) {
        Engine::Log::Warning("purchase proof of uid " + player->uidText() + " not verified: pays nothing");
        store.AddPurchaseProof(player->uid, type + ";" + purchase + ";" + signature, nullptr);
        Send(res, ErrorReply(ApiCode::kRefused, "receipt not verified"));
        return;
    }
    // A gift or special offer pays its own coins, without VIP extra or points, at most its
    // maxBuy times; one this server does not run (or of another product) pays the plain pack.
    std::optional<OfferTerms> terms;
    if (!receipt->offer.empty()) {
        terms = OfferTermsOf(receipt->offer, receipt->productId, store.Now());
        if (!terms)
            Engine::Log::Warning("purchase of uid " + player->uidText() + " names no running offer " +
                                 receipt->offer + ": paid as its pack");
    }
    const OfferLimit limit{terms ? terms->ref : "", terms ? terms->maxBuy : 0};
    const auto paid = store.PayVerifiedPurchase(
        player->uid, receipt->transactionId,
        [&](const Player& p) {
            if (terms) return VerifiedPack{terms->chips, 0, 0, PackCents(receipt->productId)};
            const int64_t chips = PackChipsWithVipExtra(receipt->productId, p.vipPoints);
            return VerifiedPack{chips, chips - PackChips(receipt->productId),
                                PackVipPoints(receipt->productId), PackCents(receipt->productId)};
        },
        terms ? &limit : nullptr);
    if (paid.status == PurchaseStatus::OverLimit) {
        Engine::Log::Warning("purchase of uid " + player->uidText() + " past the limit of " + limit.ref +
                             ": refused, nothing paid");
        Send(res, ErrorReply(ApiCode::kRefused, "offer bought up"));
        return;
    }
    if (paid.status == PurchaseStatus::StorageError || paid.status == PurchaseStatus::UnknownPlayer) {
        Send(res, ErrorReply(ApiCode::kStorage, "purchase could not be stored"));
        return;
    }
    if (paid.status == PurchaseStatus::OtherPlayer) {
        Engine::Log::Warning("purchase proof of uid " + player->uidText() +
                             " names another player's transaction: refused");
        Send(res, ErrorReply(ApiCode::kRefused, "transaction belongs to another player"));
        return;
    }
    const bool repeat = paid.status == PurchaseStatus::AlreadyPaid;
    Send(res, OkReply({{"productId", receipt->productId},
                       {"transactionId", receipt->transactionId},
                       {"credit", repeat ? 0 : paid.packChips},
                       {"vipExtra", repeat ? 0 : paid.vipExtra},
                       {"repeat", repeat ? 1 : 0},
                       {"chips", paid.chips},
                       {"vipPoints", paid.vipPoints}}));
}

void CheckClaimFbPay(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    if (Session(ctx.store, req, res)) Send(res, OkReply({{"result", 0}}));
}

void UpdVip(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player) return;
    const auto pts = ParseInt(req.get_param_value("pts"));
    if (!pts || *pts < 0 || *pts > INT32_MAX) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad pts"));
        return;
    }
    // The client sends its total; only verified purchases give points, so the stored total
    // is the answer and the report changes nothing.
    if (*pts > player->vipPoints)
        Engine::Log::Warning("VIP points of uid " + player->uidText() + ": " + std::to_string(*pts) +
                             " reported, " + std::to_string(player->vipPoints) + " from verified purchases");
    Send(res, OkReply({{"vipPoints", player->vipPoints}}));
}

// The seven-day purchase promotion, counted from the session player's verified purchases
// (a form's "uid" names nobody here).
void TaskPurchaseProgress(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const int64_t week = TaskWeekStart(store.Now());
    const auto cents = store.PurchaseCentsByDay(player->uid, week, kTaskDays);
    const auto refs = store.GrantRefs(player->uid, kTaskGrantKind);
    const int today = static_cast<int>(store.Now() / 86400 - week);
    Send(res, OkReply(Devserver::TaskPurchaseProgress(cents, today, week, {refs.begin(), refs.end()})));
}

void TaskPurchaseRecv(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const auto task = ParseTaskIds(req.get_param_value("task_ids"));
    if (!task) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad task_ids"));
        return;
    }
    // Plain names, not a structured binding: the check below captures them.
    const auto track = task->first;
    const auto day = task->second;
    const int64_t week = TaskWeekStart(store.Now());
    const int today = static_cast<int>(store.Now() / 86400 - week);
    const TaskTrack& rule = TaskTracks()[static_cast<size_t>(track)];
    const auto paid = store.PayTaskReward(
        player->uid, kTaskGrantKind, TaskGrantRef(week, track, day), week, kTaskDays,
        [&](const std::vector<int64_t>& cents) {
            return TaskReachedDays(rule, cents, today) > day ? rule.bonus[static_cast<size_t>(day)] : 0;
        });
    switch (paid.status) {
        case TaskClaimStatus::Paid:
            Engine::Log::Info("seven-day reward uid " + player->uidText() + " track " +
                              std::to_string(track) + " day " + std::to_string(day) + " paid " +
                              std::to_string(paid.bonus) + " balance " + std::to_string(paid.chips));
            Send(res, OkReply({{"bonus", paid.bonus}, {"chips", paid.chips}}));
            return;
        case TaskClaimStatus::AlreadyClaimed:
            Send(res, ErrorReply(ApiCode::kRefused, "day already claimed"));
            return;
        case TaskClaimStatus::NotReached:
            Send(res, ErrorReply(ApiCode::kRefused, "day not reached"));
            return;
        case TaskClaimStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "reward could not be paid"));
            return;
    }
}

}  // namespace Devserver::ShopRoutes
