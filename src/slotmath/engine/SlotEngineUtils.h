#pragma once
// Array helpers of the engine: each returns a new array and leaves its argument as it was, so an
// array a result already handed out is never changed under its reader.
#include <memory>
#include <vector>

#include "slotmath/result/ISpinResult.h"

namespace Zeph::Data::SlotEngineUtils {

template <class T>
std::vector<T> PushToArray(T value, const std::vector<T>& array) {
    std::vector<T> longer;
    longer.reserve(array.size() + 1);
    longer.insert(longer.end(), array.begin(), array.end());
    longer.push_back(std::move(value));
    return longer;
}

inline MiniGameResultList PushMiniGameResultArray(std::shared_ptr<IMiniGameResult> result,
                                                  const MiniGameResultList& array) {
    return PushToArray(std::move(result), array);
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
}

}  // namespace Zeph::Data::SlotEngineUtils
