/*
 * Resets the day's counters when the stored UTC date differs from today's, then records the new
 * date and schedules the reminder.
 */
#include "lobby/DailyConfig.h"

#include "core/facades/LocalPushNotification.h"
#include "core/store/LocalStorageHelper.h"

const std::vector<std::pair<const char*, std::int32_t>>& DailyConfig::Defaults() {
    static const std::vector<std::pair<const char*, std::int32_t>> values = {
        {"isShowWelcome", 1},          {"isShowProfile", 1},     {"gift_code_daily_count", 1},
        {"daily_free_coins_count", 3}, {"max_invite_times", 20}, {"per_invite_spins", 2},
        {"invite_bonus_times", 30},    {"invite_bonus", 1000},   {"invite_bonus_times_in_game", 5},
        {"invite_bonus_in_game", 2},   {"DAILY_WIN", 0},
    };
    return values;
}

// Converting first makes the day change at UTC midnight: 23:30 local time, two hours behind UTC,
// already counts as the next day.
std::string DailyConfig::DayOf(const DateTime& nowUtc) {
    return nowUtc.ToUniversalTime().Format("yyyy-MM-dd");
}

bool DailyConfig::ResetDailyConfig(const DateTime& nowUtc) {
    const std::string today = DayOf(nowUtc);
    // Tests for equality, not order, so a clock set back to another day also resets.
    if (LocalStorageHelper::GetMiscStringConf(DATE_KEY) == today) return false;
    for (const auto& [key, value] : Defaults())
        LocalStorageHelper::UpdateMiscIntConf(key, value);
    // Stored after the defaults, so a reset cut short before this point is done again.
    LocalStorageHelper::UpdateMiscStringConf(DATE_KEY, today);
    LocalPushNotification::SendDailyRepeatingNotification(LocalPushNotification::AFTER_24H_BONUS_ID,
                                                          LocalPushNotification::ONE_DAY_MS,
                                                          LocalPushNotification::DAILY_BONUS);
    return true;
}
