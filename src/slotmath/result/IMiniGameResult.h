#pragma once
// One bonus game's result as everything outside this folder reaches it. Each property is a
// getter and a setter of the same name.
#include <cstdint>
#include <string>
#include <vector>

#include "slotmath/result/MiniGameResultType.h"

namespace Zeph::Data {

class IMiniGameResult {
  public:
    virtual ~IMiniGameResult() = default;

    virtual MiniGameResultType ResultType() const = 0;
    virtual void ResultType(MiniGameResultType value) = 0;
    virtual const std::vector<std::int32_t>& ListData() const = 0;
    virtual void ListData(std::vector<std::int32_t> value) = 0;
    virtual std::int32_t TotalPayout() const = 0;
    virtual void TotalPayout(std::int32_t value) = 0;
    virtual std::int32_t BonusPayout() const = 0;
    virtual void BonusPayout(std::int32_t value) = 0;
    virtual std::int32_t ResultId() const = 0;
    virtual void ResultId(std::int32_t value) = 0;
    virtual std::int32_t LineNum() const = 0;
    virtual void LineNum(std::int32_t value) = 0;
    virtual std::int32_t Multiplier() const = 0;
    virtual void Multiplier(std::int32_t value) = 0;
    virtual const std::string& Name() const = 0;
    virtual void Name(std::string value) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Zeph::Data
