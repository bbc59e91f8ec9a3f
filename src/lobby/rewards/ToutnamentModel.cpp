/*
 * Fills the tournament list from the class's parallel tables, where one index describes one
 * tournament, and turns an entry's end time into a countdown. The end is stored as text, so
 * TimeLeftText parses it again on each call.
 */
#include "lobby/rewards/ToutnamentModel.h"

#include <cmath>

#include "platform/text/NumberFormat.h"

ToutnamentModel& ToutnamentModel::Inst() {
    static ToutnamentModel model;
    return model;
}

void ToutnamentModel::GenTestData(const DateTime& nowLocal) {
    _toutnamentItems.clear();
    for (std::size_t i = 0; i < kRows; ++i) {
        ToutnamentItem item;
        item.slotId = slotIds[i];
        item.enterFee = enterFees[i];
        item.prizePool = prizePools[i];
        item.players = players[i];
        item.timeInSecond = seconds[i];
        item.expireTime = nowLocal.AddSeconds(seconds[i]).ToRoundTripString();
        _toutnamentItems.push_back(std::move(item));
    }
}

std::string ToutnamentModel::TimeLeftText(const ToutnamentItem& item, const DateTime& nowLocal) {
    const auto end = DateTime::Parse(item.expireTime);
    if (!end) return "00:00";
    const std::int64_t span = end->ToUnixSeconds() - nowLocal.ToUnixSeconds();
    // With 90 seconds left this gives 1 and the remainder 30, "01:30". Past the end, floor rounds
    // down while % keeps the sign: -90 gives -2 and -30.
    const auto minutes = static_cast<std::int64_t>(std::floor(static_cast<double>(span) / 60.0));
    return Text::FormatInteger(minutes, "D2") + ":" + Text::FormatInteger(span % 60, "D2");
}
