#pragma once
// What a machine screen or the spin simulator needs of a machine's engine.
#include <cstdint>
#include <memory>

#include "slotmath/config/ConfigData.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Data {

class ISlotEngine {
  public:
    virtual ~ISlotEngine() = default;
    virtual const IntListList& PayoutTable() const = 0;
    // One local spin; nullptr when the engine is not initialised (or destroyed).
    virtual std::unique_ptr<ISpinResult> Spin(std::int32_t bu, std::int32_t bl, bool fs) = 0;
    virtual std::int32_t MaxPayLines() const = 0;
    virtual void Destroy() = 0;
};

}  // namespace Zeph::Data
