// Rewards the server decides and pays.
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/BonusRules.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/HttpForms.h"
#include "devserver/PlayerStore.h"
#include "devserver/SocialApi.h"
#include "platform/engine/Log.h"
#include "slotmath/minigame/PexaDeal.h"

namespace Devserver::RewardRoutes {
namespace {

using ojson = nlohmann::ordered_json;
using namespace HttpForms;

// The online bonus gathered since the player's last claim: {seconds, chips}.
std::pair<int64_t, int64_t> IdleBonus(const Player& p, int64_t now) {
    // A start time later than now counts as 0 instead of giving a negative bonus, and time beyond
    // the maximum earns nothing more.
    const int64_t duration = std::clamp<int64_t>(now - p.idleSince, 0, Rules::kIdleBonusMaxSeconds);
    const int level = VipLevelOf(p.vipPoints);
    const int64_t cap = IdleBonusCap(level);
    // The bonus grows evenly up to the cap of the VIP level. Multiplying comes before the integer
    // division: with a cap of 1000 and a third of the full time it gives 333, while dividing first
    // would give 0 for anything short of the full time.
    return {duration, cap * duration / Rules::kIdleBonusMaxSeconds};
}

// Comma-separated card numbers, at most `max` of them; nullopt for anything else.
std::optional<std::vector<int32_t>> ParseCardList(const std::string& text, size_t max) {
    std::vector<int32_t> out;
    size_t start = 0;
    // The end of the text closes the last item like a comma would. For "3,17" the first pass reads
    // 3 and moves start to 2, the second finds no comma, reads 17 and moves start to 5, past the
    // size of 4. After a trailing comma start equals the size, so one more, empty item goes to
    // ParseInt.
    while (start <= text.size() && !text.empty()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const auto n = ParseInt(text.substr(start, comma - start));
        // One bad item refuses the whole list. Only the form is checked here; whether the numbers
        // fit the dealt cards is left to ReplayDeal in Pexa.
        if (!n || *n < 1 || *n > 99 || out.size() >= max) return std::nullopt;
        out.push_back(static_cast<int32_t>(*n));
        start = comma + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace

void GetFree(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    bool tooEarly = false;
    const auto chips =
        store.ClaimFree(player->uid, Rules::kFreeChipsAmount, Rules::kFreeChipsIntervalMin, &tooEarly);
    // Tested before the missing result, so that a claim made too soon is told to wait and is not
    // reported as a storage failure.
    if (tooEarly) {
        Send(res, ErrorReply(ApiCode::kTooEarly, "free chips are not ready yet"));
    } else if (!chips) {
        Send(res, ErrorReply(ApiCode::kStorage, "claim failed"));
    } else {
        Send(res, OkReply({{"chips", *chips}}));
    }
}

void IdleBonusView(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    // The view pays nothing. It uses the same formula as the claim, so the two differ only by the
    // time and any player changes between them.
    const auto [duration, bonus] = IdleBonus(*player, store.Now());
    Send(res,
         OkReply({{"vipLevel", VipLevelOf(player->vipPoints)}, {"duration", duration}, {"bonus", bonus}}));
}

void IdleBonusReceive(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    // The bonus is worked out from the player the store hands to the callback, not from the
    // session's copy read earlier, which another claim may have outdated.
    const auto paid =
        store.ClaimIdleBonus(player->uid, [&](const Player& p) { return IdleBonus(p, store.Now()).second; });
    if (!paid) {
        Send(res, ErrorReply(ApiCode::kStorage, "claim failed"));
        return;
    }
    // A claim with nothing gathered is still an OK reply, with receiveSuccess 0; only a missing
    // result is an error.
    const auto [bonus, chips] = *paid;
    Send(res, OkReply({{"receiveSuccess", bonus > 0 ? 1 : 0},
                       {"receiveBonus", bonus},
                       {"receiveBonusTotal", bonus},
                       {"chips", chips}}));
}

// The gift code is compared here, never in the client; an account redeems a code once.
void GiftCode(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const std::string entered = req.get_param_value("code");
    // A blank entry is refused before the comparison, so it can never match, whatever code is set.
    if (entered.empty() || entered.size() > Rules::kMaxGiftCodeBytes || entered != ctx.giftCode) {
        // The log line names the player but leaves out the text that was entered.
        Engine::Log::Warning("gift code from uid " + player->uidText() + " refused: not the gift code");
        Send(res, ErrorReply(ApiCode::kRefused, "unknown gift code"));
        return;
    }
    switch (store.RedeemGiftCode(player->uid, entered, Rules::kGiftCodeChips)) {
        case GiftCodeStatus::Paid:
            // The inbox message is added only on the Paid branch, so entering the same code again
            // does not add another.
            AddGiftCodeMessage(store, player->uid, entered);
            Send(res, OkReply({{"paid", 1}, {"amount", Rules::kGiftCodeChips}}));
            return;
        // A repeat is answered as OK with paid 0, so the client must look at paid and not only at
        // the reply's status.
        case GiftCodeStatus::AlreadyUsed:
            Send(res, OkReply({{"paid", 0}, {"amount", 0}}));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "gift code failed"));
            return;
    }
}

// The lobby wheel: the server picks the sector, takes the turn's cost and pays its prize in one
// transaction; the client's wheel then comes to rest on that sector.
void SpinWheel(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const auto option = ParseInt(req.get_param_value("option"));
    // Text that is no number and an option without a price both end as an empty cost, and one
    // reply covers them.
    const auto cost = option ? WheelTurnCost(static_cast<int>(*option)) : std::nullopt;
    if (!cost) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad option"));
        return;
    }
    // Drawn before the store is asked, so a turn refused for lack of chips still uses up a draw.
    const int sector = ctx.NextWheelSector();
    WheelWin win;
    // The callback does two jobs: it returns the prize for the store to pay and keeps its parts in
    // win for the reply. The VIP share follows the player the store passes in. When the turn is
    // refused, win is not read.
    const WheelTurnOutcome turn = store.TurnWheel(player->uid, *cost, [&](const Player& p) {
        win = WheelWinOf(sector, static_cast<int>(*option), VipLevelOf(p.vipPoints));
        return win.bonus;
    });
    switch (turn.status) {
        case WheelTurnStatus::Turned:
            Engine::Log::Info("wheel uid " + player->uidText() + " cost " + std::to_string(*cost) +
                              " sector " + std::to_string(sector) + " paid " + std::to_string(turn.paid) +
                              " balance " + std::to_string(turn.chips));
            Send(res, OkReply({{"sector", win.sector},
                               {"prize", win.prize},
                               {"addBonus", win.addBonus},
                               {"vipBonus", win.vipBonus},
                               {"bonus", win.bonus},
                               {"cost", *cost},
                               {"chips", turn.chips}}));
            return;
        case WheelTurnStatus::ShortOfChips:
            Send(res, ErrorReply(ApiCode::kRefused, "not enough chips for the turn"));
            return;
        case WheelTurnStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "turn failed"));
            return;
    }
}

// The briefcase game: the cards were dealt with the spin that started it; the player's
// removals and deal are replayed on them and exactly the deal they give is paid, once.
void Pexa(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const std::string machine = req.get_param_value("machine");
    const auto removals = ParseCardList(req.get_param_value("removed"), Zeph::MiniGame::Pexa::kCards);
    const std::string deal = req.get_param_value("deal");
    // The form of the report is checked in full before the store is asked, so a malformed one
    // never reaches the dealt game.
    if (!FindMachine(machine) || !removals || (deal != "0" && deal != "1")) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad game report"));
        return;
    }
    int64_t multiple = 0;
    // The callback gets the stored text of the deal, so cards and unit come from the server's
    // record and only the removals and the deal choice from the client. An empty result means
    // nothing is to be paid; a value is the amount in chips.
    const DealtGameOutcome out =
        store.SettleDealtGame(player->uid, machine, kPexaGame, [&](const std::string& text) {
            const auto state = ojson::parse(text, nullptr, false);
            if (!state.is_object() || !state.contains("cards") || !state["cards"].is_array() ||
                !state.contains("unit") || !state["unit"].is_number_integer())
                return std::optional<int64_t>();
            // An entry that is no integer becomes -1 instead of being skipped, so the cards after
            // it keep their positions for the replay.
            std::vector<int32_t> cards;
            for (const auto& c : state["cards"])
                cards.push_back(c.is_number_integer() ? c.get<int32_t>() : -1);
            const auto offer = Zeph::MiniGame::Pexa::ReplayDeal(cards, *removals, deal == "1");
            if (!offer) return std::optional<int64_t>();
            // Kept outside the callback because the log and the reply need the multiple, while the
            // store returns only the chips. A multiple of 25 on a unit of 200 pays 5000; a
            // negative unit counts as 0.
            multiple = *offer;
            return std::optional<int64_t>(int64_t{*offer} *
                                          std::max<int64_t>(0, state["unit"].get<int64_t>()));
        });
    switch (out.status) {
        case DealtGameStatus::Paid:
            Engine::Log::Info("briefcase uid " + player->uidText() + " on " + machine + " deal " +
                              std::to_string(multiple) + " paid " + std::to_string(out.paid) + " balance " +
                              std::to_string(out.chips));
            Send(res, OkReply({{"deal", multiple}, {"paid", out.paid}, {"chips", out.chips}}));
            return;
        // No game waiting and choices that do not replay get separate log lines and messages,
        // though both go out under the same refusal code.
        case DealtGameStatus::NoGame:
            Engine::Log::Warning("briefcase report of uid " + player->uidText() + " on " + machine +
                                 " refused: no game dealt");
            Send(res, ErrorReply(ApiCode::kRefused, "no game dealt"));
            return;
        case DealtGameStatus::Refused:
            Engine::Log::Warning("briefcase report of uid " + player->uidText() + " on " + machine +
                                 " refused: the choices do not replay on the dealt cards");
            Send(res, ErrorReply(ApiCode::kRefused, "report does not replay"));
            return;
        case DealtGameStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "game could not be paid"));
            return;
    }
}

}  // namespace Devserver::RewardRoutes
