/*
 * Reads, scrambles and writes whole files held in memory. XorDataFile reads, scrambles and
 * rewrites a file in place, while WriteFile appends a digest and goes through a temporary file
 * beside the target.
 */
#include "slotmath/config/FileIOHelper.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <openssl/evp.h>

namespace Zeph::Data::FileIOHelper {

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char chunk[kReadChunk];
    // A short last chunk fails the stream although it delivered bytes, so gcount decides too. A
    // file of 40000 bytes arrives as 32768 and then 7232.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (in.eof()) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

void BytesXor(std::span<uint8_t> buffer) {
    // XOR with the same byte is its own inverse, so a second pass restores the data.
    for (auto& b : buffer)
        b ^= kScrambleByte;
}

void BytesXor(std::vector<uint8_t>* buffer) {
    if (buffer) BytesXor(std::span<uint8_t>(*buffer));
}

bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

bool XorDataFile(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return false;
    BytesXor(std::span<uint8_t>(*bytes));
    return WriteAll(path, *bytes);
}

std::array<uint8_t, 16> GetChecksumBytes(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

bool WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temp = path + TemporarySuffix;
    std::vector<uint8_t> content(bytes.begin(), bytes.end());
    const auto digest = GetChecksumBytes(bytes);
    // The digest covers the content only and follows it: 100 bytes become 116 on disk.
    content.insert(content.end(), digest.begin(), digest.end());
    if (!WriteAll(temp, content)) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::copy_file(temp, path, std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::remove(temp);
    return !ec;
}

}  // namespace Zeph::Data::FileIOHelper
