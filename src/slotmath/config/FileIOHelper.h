#pragma once
// File routines of the machine data files.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/GameDataScramble.h"

namespace Zeph::Data::FileIOHelper {

// The one-byte scramble of web data files: the same build setting as the download unpacker's key.
inline constexpr uint8_t kScrambleByte = GAME_DATA_XOR_KEY;
inline constexpr const char* TemporarySuffix = "._temp_";
inline constexpr size_t ChecksumBytes = 16;
inline constexpr size_t kReadChunk = 32768;

// The whole file, read in chunks of at most 32768 bytes; nullopt when it cannot be opened.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
// Scrambles the file in place; true on success.
bool XorDataFile(const std::string& path);
void BytesXor(std::span<uint8_t> buffer);
void BytesXor(std::vector<uint8_t>* buffer);  // a null buffer is left alone
std::array<uint8_t, 16> GetChecksumBytes(std::span<const uint8_t> data);
// Writes path + "._temp_" with the bytes and their MD5 digest, then moves it over path.
bool WriteFile(const std::string& path, std::span<const uint8_t> bytes);
// Creates or truncates path and writes the bytes.
bool WriteAll(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace Zeph::Data::FileIOHelper
