#pragma once
// Present spins: a stock of spins the player is given, of which only a daily number (the lobby's
// cap) can be used per UTC day. Reads and writes the stock and today's use through the data facade.
//
// Today's record is ((year << 12) | (month << 8) | day) << 16 with the day's uses in the low 16 bits.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "slotmath/data/DataManager.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Data {

enum class ActivityType : std::int32_t { NONE = 0, PRESENT_SPIN_REMAINNING = 1 };

class ActivityEngine {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Reads and writes the stock through `data` (the current context's facade when none).
    explicit ActivityEngine(std::shared_ptr<DataManager> data = nullptr);

    // Keeps isDebug and reads the stock; always true.
    bool Initialize(bool isDebug);
    void ResetData();

    // Present spins available today; a record of an earlier day is replaced by an unused today.
    std::int32_t PresentSpin();
    // Turns a paid local spin into a charge-free one while a present spin is available today.
    void ProcessActivity(ISpinResult& result);
    // ProcessActivity for a spin the caller knows is paid (not a free spin). Without a store bound
    // to the facade (the simulator, the local server) there is nothing to look up: no call.
    void ProcessPaidSpin(ISpinResult& result) {
        if (!_data->getGameDataLong) {
            _presentSpinRemaining = -1;
            return;
        }
        UseStockedSpin(result);
    }
    bool IsShieldSpin(const ISpinResult& result, bool debugMode) const;

    std::int32_t PresentSpinRemaining() const { return _presentSpinRemaining; }
    bool IsDebug() const { return _isDebug; }

    // (year << 12) | (month << 8) | day of the UTC date of t.
    static std::int64_t DayCode(std::chrono::system_clock::time_point t);
    // The clock the day is read from; tests set a fixed one. An empty clock restores the system's.
    static void SetClock(Clock clock);
    static std::int64_t Today();

  private:
    // A present spin from the stock, when one is left for today.
    void UseStockedSpin(ISpinResult& result);

    std::shared_ptr<DataManager> _data;
    std::int32_t _presentSpinRemaining = 0;
    bool _isDebug = false;
};

}  // namespace Zeph::Data
