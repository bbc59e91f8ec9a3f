#include "devtools/DevSettings.h"

#include <utility>

namespace DevTools {

namespace {

DevSettings& Current() {
    static DevSettings settings;
    return settings;
}

}  // namespace

const DevSettings& CurrentDevSettings() {
    return Current();
}

void SetDevSettings(DevSettings settings) {
    Current() = std::move(settings);
}

}  // namespace DevTools
