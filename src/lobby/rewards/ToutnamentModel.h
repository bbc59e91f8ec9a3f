#pragma once
// The lobby's tournaments: a built-in table of five timed tournaments, one per featured machine,
// whose end times are set when the list is generated.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/DateTime.h"

struct ToutnamentItem {
    std::string slotId;
    std::int32_t enterFee = 0;
    std::int32_t prizePool = 0;
    std::string expireTime;  // local date and time
    std::int32_t timeInSecond = 0;
    std::int32_t players = 0;
};

class ToutnamentModel {
  public:
    static constexpr int kRows = 5;
    static constexpr std::array<const char*, kRows> slotIds = {"s3", "s5", "s9", "s8", "s6"};
    static constexpr std::array<std::int32_t, kRows> enterFees = {1000, 1000, 1000, 1000, 1000};
    static constexpr std::array<std::int32_t, kRows> prizePools = {10000, 20000, 30000, 40000, 50000};
    static constexpr std::array<std::int32_t, kRows> players = {100, 200, 300, 400, 500};
    static constexpr std::array<std::int32_t, kRows> seconds = {600, 900, 1200, 1800, 2700};
    static constexpr std::array<const char*, kRows> titleTexts = {"10", "15", "20", "30", "45"};

    static ToutnamentModel& Inst();
    // Replaces the list with the five tournaments ending `seconds` after `nowLocal`.
    void GenTestData(const DateTime& nowLocal);
    void GenTestData() { GenTestData(DateTime::Now()); }
    const std::vector<ToutnamentItem>& items() const { return _toutnamentItems; }

    // "MM:SS" of the time left: floor of the minutes and the seconds component, negative after
    // the end (-01:-30).
    static std::string TimeLeftText(const ToutnamentItem& item, const DateTime& nowLocal);

  private:
    std::vector<ToutnamentItem> _toutnamentItems;
};
