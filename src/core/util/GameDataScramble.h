#pragma once
// The one-byte key with which downloaded machine data and the converter's web copies are
// scrambled. A build setting (-DMARZELLE_GAME_DATA_XOR_KEY=0x..); the machine-data readers and
// the download unpacker must use this same constant.
#include <cstdint>

#ifndef MARZELLE_GAME_DATA_XOR_KEY
#define MARZELLE_GAME_DATA_XOR_KEY 0x5A
#endif

inline constexpr std::uint8_t GAME_DATA_XOR_KEY = MARZELLE_GAME_DATA_XOR_KEY;
