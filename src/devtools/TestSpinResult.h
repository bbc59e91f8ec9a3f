#pragma once
// Made-up spin results for exercising the machine screens and their bonus games without a
// server: a fixed symbol matrix, one winning line and the caller's payouts, with one bonus result
// of the machine's bonus games attached, the next one on each call. The turn counter is shared by
// every machine and only grows, so each machine's results come once each, in order, while the
// counter stays within the machine's list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/data/SlotGameName.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/MiniGameResultType.h"
#include "slotmath/result/SpinResult.h"

namespace DevTools {

class TestSpinResults {
  public:
    explicit TestSpinResults(Zeph::Data::RandomGenerator& random = Zeph::Data::Random::Shared())
        : _random(random) {}

    std::shared_ptr<Zeph::Data::SpinResult> GetSpinResultForTest(
        Zeph::Data::SlotGameName slotName, std::int32_t bonusPayout, std::int32_t payToken,
        std::int32_t presentSpinRemaining, std::int64_t totalLinePayout, std::int64_t totalMiniGamePayout,
        bool isFreeSpin, std::int32_t freeSpinRemaining);
    // Attaches the machine's next test bonus result to the current result.
    void TestFactory(Zeph::Data::SlotGameName slotName);
    void BonusMinigameTest(const std::string& name, std::int32_t resultId,
                           Zeph::Data::MiniGameResultType type, std::uint8_t iconIndex,
                           std::optional<std::vector<std::int32_t>> listData);
    void StarMinigameTest(std::int32_t resultId, Zeph::Data::MiniGameResultType type, std::uint8_t iconIndex,
                          std::int32_t totalPayout);
    // Shuffles the values in place and returns them as a list in the shuffled order.
    std::vector<std::int32_t> InitResultListData(std::vector<std::int32_t>& values);
    void reshuffle(std::vector<std::int32_t>& values);

    std::int32_t MiniGameIndex() const { return _miniGameIndex; }
    void SetMiniGameIndex(std::int32_t index) { _miniGameIndex = index; }
    const std::shared_ptr<Zeph::Data::SpinResult>& Result() const { return _result; }

  private:
    Zeph::Data::RandomGenerator& _random;
    std::shared_ptr<Zeph::Data::SpinResult> _result;
    std::int32_t _miniGameIndex = 0;
};

}  // namespace DevTools
