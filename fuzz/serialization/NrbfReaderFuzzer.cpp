#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serialization/Nrbf.h"
#include "slotmath/config/ConfigDataBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    // The generic reader, then the configuration mapping on top of it.
    const auto result = Nrbf::Read(bytes);
    if (!result.root && result.error.empty()) __builtin_trap();  // a refusal always says why
    (void)Zeph::Data::DecodeConfigData(bytes);
    return 0;
}
