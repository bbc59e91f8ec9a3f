/*
 * Turns weighted symbol codes into a flat list in which each code is repeated in proportion to its
 * weight, so a uniform draw from the list is a weighted pick. The two weighted constructors gather
 * items up to the end marker and pass them to Expand, while the plain-value one fills the list
 * directly.
 */
#include "slotmath/engine/CorvaneSlotPickPlay.h"

#include "slotmath/engine/Random.h"

namespace Zeph::Data {

CorvaneSlotPickPlay::CorvaneSlotPickPlay(const std::vector<CORVANE_WEIGHTED_ITEM>& items) {
    std::vector<CORVANE_WEIGHTED_ITEM> used;
    for (const auto& item : items) {
        if (item.id == 0) break;
        used.push_back(item);
    }
    Expand(used);
}

CorvaneSlotPickPlay::CorvaneSlotPickPlay(const Array2<std::int16_t>& items) {
    std::vector<CORVANE_WEIGHTED_ITEM> used;
    if (items.cols >= 2) {
        for (std::int32_t i = 0; i < items.rows && items.at(i, 0) != 0; ++i) {
            used.push_back({items.at(i, 0), items.at(i, 1)});
        }
    }
    Expand(used);
}

CorvaneSlotPickPlay::CorvaneSlotPickPlay(const std::vector<std::int32_t>& values) {
    // Zeros and repeats are kept here, and each value is narrowed to 16 bits.
    for (const std::int32_t v : values)
        _ids.push_back(static_cast<std::int16_t>(v));
}

void CorvaneSlotPickPlay::Expand(const std::vector<CORVANE_WEIGHTED_ITEM>& items) {
    // Negative weights count as none; without a positive weight there is nothing to pick.
    std::vector<CORVANE_WEIGHTED_ITEM> positive;
    for (const auto& item : items) {
        if (item.weight > 0) positive.push_back(item);
    }
    if (positive.empty()) return;
    // Every weight left is above 0, so g is at least 1. Weights 6, 4 and 2 give g = 2 and 3, 2 and
    // 1 copies.
    const std::int32_t g = CorvaneSlotLinePlay::GetWeightGCF(positive);
    for (const auto& item : positive) {
        const std::int32_t copies = item.weight / g;
        if (_ids.size() + static_cast<std::size_t>(copies) > CorvaneSlotLinePlay::MAX_STRIP_LENGTH) break;
        _ids.insert(_ids.end(), static_cast<std::size_t>(copies), item.id);
    }
}

std::int16_t CorvaneSlotPickPlay::pick() const {
    if (_ids.empty()) return 0;
    return _ids[Random::Below(static_cast<std::uint32_t>(_ids.size()))];
}

}  // namespace Zeph::Data
