/*
 * Decides what the VIP welcome offers on a given day, without touching storage. Evaluate copies
 * the stored pair into the offer, leaves early where nothing is to be shown, and otherwise works
 * out the bonus or the days to wait. The caller has to write offer.store back.
 */
#include "lobby/rewards/VipWelcomeRules.h"

#include <cmath>

namespace VipMonthly {

std::int32_t DateCode(const DateTime& date) {
    // 5 March 2024 gives 8290304 + 768 + 5 = 8291077. Month and day together stay below 4096, so
    // the parts can be divided out again.
    return date.Year() * 4096 + date.Month() * 256 + date.Day();
}

Offer Evaluate(std::int32_t vipLevel, const Stored& stored, const DateTime& nowUtc, std::int64_t percent) {
    Offer offer;
    offer.store = stored;
    const std::int32_t today = DateCode(nowUtc);
    if (vipLevel <= 0) return offer;
    if (!stored.vdd) {
        offer.store = {today, 0};
        return offer;
    }
    if (*stored.vdd == today) return offer;
    // A settled date ahead of now, as after a clock was set back, drops the chip count but keeps
    // the date, so nothing is shown until that day has passed.
    if (*stored.vdd > today) {
        offer.store.vdk = 0;
        return offer;
    }
    if (stored.vdk) {
        const DateTime previous = nowUtc.AddMonths(-1);
        // The year is compared too, so a December date counts in the following January but not a
        // year later. With 333 chips at 10 percent the bonus is 33.3, floored to 33.
        const bool lastMonth =
            CodeYear(*stored.vdd) == previous.Year() && CodeMonth(*stored.vdd) == previous.Month();
        if (lastMonth) {
            if (*stored.vdk > 0)
                offer.bonusToken =
                    static_cast<std::int64_t>(std::floor(static_cast<double>(*stored.vdk * percent) / 100.0));
        } else {
            offer.store.vdk = 0;
        }
    }
    if (offer.bonusToken <= 0) {
        // Keeps the time of day, so the gap is measured in days: from noon on 10 March to noon on
        // 1 April is 22.
        const DateTime first(nowUtc.Year(), nowUtc.Month(), 1, nowUtc.Hour(), nowUtc.Minute(),
                             nowUtc.Second(), DateTimeKind::Utc);
        const DateTime next = first.AddMonths(1);
        offer.daysToClaim =
            static_cast<std::int32_t>((next.Ticks() - nowUtc.Ticks()) / DateTime::TicksPerDay);
    }
    offer.show = true;
    return offer;
}

}  // namespace VipMonthly
