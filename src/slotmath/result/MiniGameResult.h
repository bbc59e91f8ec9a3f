/*
 * Stores one bonus result and hands it back unchanged: the setters check nothing and no field is
 * derived from another. Strings and arrays are moved in and read back by reference, so a reader
 * that needs the old value past the next set must copy it. SpinResult reads the kind and the
 * payouts through the interface when it totals a spin.
 */
#pragma once
// The one implementation of IMiniGameResult: a plain record filled from the server's reply, from
// a level row, or by a local bonus rule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/result/IMiniGameResult.h"

namespace Zeph::Data {

class MiniGameResult final : public IMiniGameResult {
  public:
    MiniGameResult() = default;
    MiniGameResult(std::string name, std::int32_t result) : _name(std::move(name)), _resultId(result) {}

    // Sets these three fields only; a reused record keeps its kind, payouts and lists from before.
    void initVO(std::string name, std::int32_t result, std::int32_t multiplier) {
        _name = std::move(name);
        _resultId = result;
        _multiplier = multiplier;
    }

    MiniGameResultType ResultType() const override { return _resultType; }
    void ResultType(MiniGameResultType value) override { _resultType = value; }
    const std::vector<std::int32_t>& ListData() const override { return _listData; }
    void ListData(std::vector<std::int32_t> value) override { _listData = std::move(value); }
    std::int32_t TotalPayout() const override { return _totalPayout; }
    void TotalPayout(std::int32_t value) override { _totalPayout = value; }
    std::int32_t BonusPayout() const override { return _bonusPayout; }
    void BonusPayout(std::int32_t value) override { _bonusPayout = value; }
    std::int32_t ResultId() const override { return _resultId; }
    void ResultId(std::int32_t value) override { _resultId = value; }
    std::int32_t LineNum() const override { return _lineNum; }
    void LineNum(std::int32_t value) override { _lineNum = value; }
    std::int32_t Multiplier() const override { return _multiplier; }
    void Multiplier(std::int32_t value) override { _multiplier = value; }
    const std::string& Name() const override { return _name; }
    void Name(std::string value) override { _name = std::move(value); }

    // The spare array; none until set.
    const std::optional<std::vector<std::int32_t>>& Results() const { return _results; }
    // Not part of IMiniGameResult, so it is reachable only through the concrete type.
    void Results(std::optional<std::vector<std::int32_t>> value) { _results = std::move(value); }

    // Drops the spare array only; the revealed values stay for whoever still shows them.
    void Destroy() override { _results.reset(); }

  private:
    std::string _name;
    std::int32_t _resultId = 0;
    // A result whose kind was never set counts as STAR, which SpinResult::CalculatePayout adds to
    // no total.
    MiniGameResultType _resultType = MiniGameResultType::STAR;
    std::int32_t _totalPayout = 0;
    std::int32_t _bonusPayout = 0;
    std::int32_t _lineNum = 0;
    // Starts at 1, not 0, so multiplying by an unset multiplier changes nothing.
    std::int32_t _multiplier = 1;
    // Optional so that no array and an empty array stay distinct, unlike the list data below,
    // which is merely empty until set.
    std::optional<std::vector<std::int32_t>> _results;
    std::vector<std::int32_t> _listData;
};

}  // namespace Zeph::Data
