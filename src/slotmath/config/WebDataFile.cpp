/*
 * Packs authoring text into its web form and back in mirrored steps: gzip then scramble one way,
 * the same scramble then gunzip the other.
 */
#include "slotmath/config/WebDataFile.h"

#include "platform/compress/Gzip.h"
#include "slotmath/config/FileIOHelper.h"

namespace Zeph::Data {

std::vector<uint8_t> EncodeWebData(std::string_view text) {
    const std::string packed = Compress::Gzip(text);
    std::vector<uint8_t> out(packed.begin(), packed.end());
    FileIOHelper::BytesXor(std::span<uint8_t>(out));
    return out;
}

std::optional<std::string> DecodeWebData(std::span<const uint8_t> bytes) {
    // Unscrambling works in place and the input is read-only, hence the copy.
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    FileIOHelper::BytesXor(std::span<uint8_t>(plain));
    return Compress::Gunzip(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()),
                            kMaxWebDataInflated);
}

}  // namespace Zeph::Data
