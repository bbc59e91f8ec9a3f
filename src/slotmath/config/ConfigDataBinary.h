#pragma once
// The built-in machine data file: the ConfigData object graph in the binary serialization format of
// [MS-NRBF], with a ConfigData as the root object.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Data {

std::vector<uint8_t> EncodeConfigData(const ConfigData& config);
// nullptr when the bytes are not a ConfigData graph of our shape; error says why.
std::shared_ptr<ConfigData> DecodeConfigData(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace Zeph::Data
