/*
 * Packs a line win into 64 bits and sums the multiples back out of such values.
 */
#include "devserver/Spinner.h"

namespace Devserver {

int64_t SpinOutcome::LineMultiple() const {
    int64_t sum = 0;
    for (const int64_t w : lineWins)
        if (w != 0) sum += static_cast<int32_t>(static_cast<uint64_t>(w) & 0xffffffffu);
    return sum;
}

int64_t PackLineWin(int64_t multiple, int matchedLessOne, int payRow) {
    // Unsigned casts keep a negative field from spilling into its neighbours: 5, 2, 3 packs to
    // 0x0003000200000005, and LineMultiple reads 5.
    const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(multiple))) |
                            (static_cast<uint64_t>(static_cast<uint16_t>(matchedLessOne)) << 32) |
                            (static_cast<uint64_t>(static_cast<uint16_t>(payRow)) << 48);
    return static_cast<int64_t>(packed);
}

}  // namespace Devserver
