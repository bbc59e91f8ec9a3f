// Base64 texts, UTF-8 buffers, MD5 texts and the time stamp.
#include <chrono>

#include "core/util/DeviceClock.h"
#include "core/util/Utilities.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Log.h"

// Plain Base64 encoding with no key involved; Decrypt turns it back.
std::string Utilities::Encrypt(std::string_view raw) {
    return Crypto::Base64Encode(raw);
}

// Text that is not valid Base64 is logged and gives none, which callers can tell apart from an
// empty result. The decoded bytes are then read as UTF-8.
std::optional<std::string> Utilities::Decrypt(std::string_view enc) {
    std::string error;
    const auto bytes = Crypto::Base64Decode(enc, &error);
    if (!bytes) {
        Engine::Log::Error(error);
        return std::nullopt;
    }
    return Crypto::Utf8DecodeInPlace(std::string(bytes->begin(), bytes->end()));
}

Bytes Utilities::GetUTF8Buffer(std::string_view s) {
    return Crypto::Utf8Bytes(s);
}

std::string Utilities::GetStringFromUTF8Buffer(const Bytes& buf) {
    return Crypto::Utf8Decode(buf.data(), buf.size());
}

std::string Utilities::MD5SUM(std::string_view strToEncrypt) {
    return Crypto::Md5Hex(strToEncrypt);
}

// No buffer gives no digest, whereas an empty buffer is still hashed.
std::optional<std::string> Utilities::MD5SUM(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return Crypto::Md5Hex(bytes->data(), bytes->size());
}

// Whole seconds since the epoch of DeviceClock; the cast cuts the fraction, so 10.9 s counts as
// 10.
std::int64_t Utilities::GetTimeStamp() {
    return std::chrono::duration_cast<std::chrono::seconds>(DeviceClock::Now().time_since_epoch()).count();
}
