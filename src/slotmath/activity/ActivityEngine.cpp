/*
 * Keeps a stock of present spins and spends at most a daily number of them on paid spins. Two
 * stored values carry the state: the stock itself, and a record joining the day code with that
 * day's uses. PresentSpin reports what is available and starts a new day's record, while
 * UseStockedSpin spends one and updates both values. The clock is shared by all engines.
 */
#include "slotmath/activity/ActivityEngine.h"

#include <algorithm>
#include <string>

#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/data/DataManager.h"

namespace Zeph::Data {
namespace {

// Built once: the facade takes std::string keys and these sit on every paid local spin.
const std::string& StockKey() {
    static const std::string key(ConfigDataTag::PRESENTUSERFREECOUNT);
    return key;
}
const std::string& InfoKey() {
    static const std::string key(ConfigDataTag::FREESPININFODATA);
    return key;
}
const std::string& CapKey() {
    static const std::string key(ConfigDataTag::L_free_spins);
    return key;
}

ActivityEngine::Clock& ClockSlot() {
    static ActivityEngine::Clock clock;
    return clock;
}

constexpr std::int64_t kUsedMask = 0xFFFF;

// A missing callback or value gives a cap of 0, which means no present spins at all.
std::int32_t DailyCap(const DataManager& data) {
    const auto cap = data.getInterSceneParamInt ? data.getInterSceneParamInt(CapKey()) : std::nullopt;
    return cap.value_or(0);
}

}  // namespace

ActivityEngine::ActivityEngine(std::shared_ptr<DataManager> data)
    : _data(data ? std::move(data) : DataManager::Shared()) {}

bool ActivityEngine::Initialize(bool isDebug) {
    _isDebug = isDebug;
    ResetData();
    return true;
}

void ActivityEngine::ResetData() {
    DataManager& data = *_data;
    _presentSpinRemaining = static_cast<std::int32_t>(data.GetGameDataLong(StockKey()));
    // A value that arrives is added to the stock read above and the sum is stored; without one the
    // stock stays as it was.
    data.GetAsyncParamIntData(StockKey(), [this, &data](std::optional<std::int32_t> value) {
        if (!value) return;
        _presentSpinRemaining += *value;
        data.SetGameDataLong(StockKey(), _presentSpinRemaining);
    });
}

// The month fits in 4 bits and the day in 8, so each date has its own code: 15 March 2024 gives
// 8290304 + 768 + 15 = 8291087.
std::int64_t ActivityEngine::DayCode(std::chrono::system_clock::time_point t) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(t)};
    return (static_cast<std::int64_t>(static_cast<int>(date.year())) << 12) |
           (static_cast<std::int64_t>(static_cast<unsigned>(date.month())) << 8) |
           static_cast<std::int64_t>(static_cast<unsigned>(date.day()));
}

void ActivityEngine::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

std::int64_t ActivityEngine::Today() {
    const Clock& clock = ClockSlot();
    return DayCode(clock ? clock() : std::chrono::system_clock::now());
}

std::int32_t ActivityEngine::PresentSpin() {
    const DataManager& data = *_data;
    std::int32_t stock = static_cast<std::int32_t>(data.GetGameDataLong(StockKey()));
    const std::int32_t cap = DailyCap(data);
    const std::int64_t info = data.GetGameDataLong(InfoKey());
    const std::int64_t today = Today();

    // The cap limits only the reported number; the stored stock keeps its full size for later
    // days.
    if (stock > cap) stock = cap;
    if (info == 0 || (info >> 16) != today) {
        data.SetGameDataLong(InfoKey(), today << 16);
        _presentSpinRemaining = stock;
        return stock;
    }
    // With a cap of 5, a stock of 10 and 3 uses today, the stock counts as 5, 2 uses are left and
    // the answer is 2.
    const std::int64_t left = cap - (info & kUsedMask);
    _presentSpinRemaining = left <= 0 ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(stock, left));
    return _presentSpinRemaining;
}

void ActivityEngine::ProcessActivity(ISpinResult& result) {
    if (!result.FreeSpin()) ProcessPaidSpin(result);
}

// Calls the store's getter directly, so it must be bound; ProcessPaidSpin checks that first. With
// no stock or no use left today the result is not touched and the spin keeps its price.
void ActivityEngine::UseStockedSpin(ISpinResult& result) {
    const DataManager& data = *_data;
    const std::int64_t stock = data.getGameDataLong(StockKey());
    if (stock <= 0) return;

    const std::int32_t cap = DailyCap(data);
    const std::int64_t info = data.getGameDataLong(InfoKey());
    const std::int64_t today = Today();
    // Uses recorded on an earlier day do not count against today's cap.
    const std::int64_t used = (info > 0 && (info >> 16) == today) ? (info & kUsedMask) : 0;
    if (cap - used <= 0) return;

    // Uses stay at or below the cap, so they do not spill into the day code as long as the cap
    // fits in 16 bits.
    data.SetGameDataLong(InfoKey(), (today << 16) | (used + 1));
    _presentSpinRemaining = static_cast<std::int32_t>(stock - 1);
    result.PayToken(0);
    // A stock of 10, a cap of 5 and 3 earlier uses leave min(9, 1) = 1 for today.
    result.PresentSpinRemaining(static_cast<std::int32_t>(std::min<std::int64_t>(stock - 1, cap - used - 1)));
    data.SetGameDataLong(StockKey(), stock - 1);
}

// The debugMode argument decides here, not the flag kept by Initialize.
bool ActivityEngine::IsShieldSpin(const ISpinResult& result, bool debugMode) const {
    if (debugMode) return false;
    return _data->IsShieldSpin(result.AmoutToken());
}

}  // namespace Zeph::Data
