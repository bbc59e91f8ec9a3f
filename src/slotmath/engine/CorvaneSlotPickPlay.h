#pragma once
// A weighted picker over symbol codes, built the way a reel strip is (each id weight / GCF times).
// Kept for local bonus rules; no engine step picks through it yet.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "slotmath/config/Arrays.h"
#include "slotmath/engine/CorvaneSlotLinePlay.h"

namespace Zeph::Data {

class CorvaneSlotPickPlay {
  public:
    // Items up to the first of id 0 (the end marker).
    explicit CorvaneSlotPickPlay(const std::vector<CORVANE_WEIGHTED_ITEM>& items);
    // Rows [id, weight] up to the first of id 0 or the last row.
    explicit CorvaneSlotPickPlay(const Array2<std::int16_t>& items);
    // Every value once.
    explicit CorvaneSlotPickPlay(const std::vector<std::int32_t>& values);

    // A uniformly chosen entry; 0 when there is none (no item with a positive weight).
    std::int16_t pick() const;
    const std::vector<std::int16_t>& Ids() const { return _ids; }

  private:
    void Expand(const std::vector<CORVANE_WEIGHTED_ITEM>& items);
    std::vector<std::int16_t> _ids;
};

}  // namespace Zeph::Data
