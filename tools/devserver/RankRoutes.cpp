// The leader boards.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameRules.h"
#include "devserver/HttpForms.h"
#include "devserver/PlayerStore.h"

namespace Devserver::RankRoutes {
namespace {

using ojson = nlohmann::ordered_json;
using HttpForms::Send;

// Keeps the rows in the order the store gives them. valueKey names the field that carries the
// ranked value, so boards of different values can share this one row layout.
ojson RankItems(const std::vector<RankRow>& rows, const char* valueKey) {
    ojson items = ojson::array();
    for (const auto& r : rows)
        items.push_back({{"fbName", r.nick}, {valueKey, r.value}, {"shortId", r.uid}, {"picID", r.picId}});
    return items;
}

}  // namespace

// Last week's spin winnings, the week the board's rewards are for (weeks Monday to Sunday, UTC).
void Weekly(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    // The 1 counts whole periods back from now, where Monthly passes 0 for the period still
    // running.
    Send(res, OkReply({{"items",
                        RankItems(ctx.store.TopPeriodWins(WinPeriod::Week, 1, Rules::kRankRows), "chips")}}));
}

// This month's spin winnings so far.
void Monthly(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    Send(res, OkReply({{"items", RankItems(ctx.store.TopPeriodWins(WinPeriod::Month, 0, Rules::kRankRows),
                                           "chips")}}));
}

// The ranked value goes out as vipPoints instead of chips; the rest of the row is the same as on
// the win boards.
void VipPoints(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    Send(res, OkReply({{"items", RankItems(ctx.store.TopByVipPoints(Rules::kRankRows), "vipPoints")}}));
}

// This board has its own field names, so it does not use RankItems, and its array is handed to
// OkReply bare, without the items key around it.
void DailyWin(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    ojson items = ojson::array();
    for (const auto& r : ctx.store.TopDailyWins(Rules::kRankRows))
        items.push_back(
            {{"userId", r.uid}, {"dailyWins", r.value}, {"nickname", r.nick}, {"picID", r.picId}});
    Send(res, OkReply(std::move(items)));
}

}  // namespace Devserver::RankRoutes
