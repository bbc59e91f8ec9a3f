#pragma once
#include <cstdint>
#include <vector>

// Raw file and download contents.
using Bytes = std::vector<std::uint8_t>;
