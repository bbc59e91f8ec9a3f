/*
 * Converts between bytes and Base64 through OpenSSL's block functions, which know only the
 * standard alphabet, so URL-safe text is translated after encoding and before decoding.
 * Base64Decode has two paths: plain standard text goes straight to EVP_DecodeBlock, while other
 * text is first copied without blanks and checked character by character. The slower path is also
 * the one that finds a precise reason for bad text.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Crypto {
namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsStandardChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

void Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
}

// A standard text with no blanks, in whole quads, padded only at its end: decoded in place.
bool IsPlainStandard(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    std::size_t body = text.size();
    // At most two '=' are set aside. In "A===" the third stays in the body and fails the loop,
    // which sends the text to the slower path to be refused there.
    if (body > 0 && text[body - 1] == '=') --body;
    if (body > 0 && text[body - 1] == '=') --body;
    for (std::size_t i = 0; i < body; ++i)
        if (!IsStandardChar(text[i])) return false;
    return true;
}

}  // namespace

std::string Base64Encode(const std::uint8_t* data, std::size_t size, Base64Alphabet alphabet) {
    std::string out;
    if (size == 0) return out;
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. Four bytes need 4 * 2 + 1 = 9.
    out.resize(4 * ((size + 2) / 3) + 1);
    // EVP_EncodeBlock takes an int length: feed it in chunks that are multiples of three.
    constexpr std::size_t kChunk = 3 * (1 << 20);
    std::size_t written = 0;
    // Only the last chunk can have a length that is not a multiple of three, so padding appears
    // only at the very end.
    for (std::size_t done = 0; done < size; done += kChunk) {
        const std::size_t n = std::min(kChunk, size - done);
        // The returned count leaves out the NUL, so the next chunk overwrites it and the final
        // resize drops the last one.
        written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[written]),
                                                            data + done, static_cast<int>(n)));
    }
    out.resize(written);
    // Just the two differing characters are swapped; the '=' padding stays, and Base64Decode
    // relies on it.
    if (alphabet == Base64Alphabet::UrlSafe) {
        for (char& c : out) {
            if (c == '+')
                c = '-';
            else if (c == '/')
                c = '_';
        }
    }
    return out;
}

std::string Base64Encode(std::string_view bytes, Base64Alphabet alphabet) {
    return Base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), alphabet);
}

std::optional<Bytes> Base64Decode(std::string_view text, std::string* error, Base64Alphabet alphabet) {
    if (alphabet == Base64Alphabet::Standard && IsPlainStandard(text)) {
        Bytes out(text.size() / 4 * 3);
        // Empty text counts as plain; leaving here keeps the padding check below from reading
        // before the start of the view.
        if (out.empty()) return out;
        const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
        if (n < 0) {
            Fail(error, "The input is not a valid Base-64 string.");
            return std::nullopt;
        }
        // EVP_DecodeBlock counts three bytes for every quad, padded or not. "QQ==" gives n = 3 and
        // padding = 2, which leaves one byte.
        const std::size_t padding = (text.end()[-1] == '=') + (text.end()[-2] == '=');
        out.resize(static_cast<std::size_t>(n) - padding);
        return out;
    }
    std::string clean;
    clean.reserve(text.size());
    std::size_t padding = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (alphabet == Base64Alphabet::UrlSafe) {
            // Has to come before the translation, after which a stray '+' or '/' could not be told
            // from a translated '-' or '_'.
            if (c == '+' || c == '/') {
                Fail(error, "The input is not a valid Base-64 string: it contains a non-base 64 character.");
                return std::nullopt;
            }
            if (c == '-')
                c = '+';
            else if (c == '_')
                c = '/';
        }
        if (c == '=') {
            ++padding;
        } else if (!IsStandardChar(c)) {
            Fail(error, "The input is not a valid Base-64 string: it contains a non-base 64 character.");
            return std::nullopt;
        } else if (padding > 0) {
            Fail(error, "The input is not a valid Base-64 string: padding characters in the middle.");
            return std::nullopt;
        }
        // Padding is copied as well, because EVP_DecodeBlock wants whole quads.
        clean.push_back(c);
    }
    // Blanks are already gone and '=' counts, so unpadded text such as "QQ" is refused in either
    // alphabet.
    if (clean.size() % 4 != 0) {
        Fail(error, "Invalid length for a Base-64 char array or string.");
        return std::nullopt;
    }
    if (padding > 2) {
        Fail(error, "The input is not a valid Base-64 string: more than two padding characters.");
        return std::nullopt;
    }
    Bytes out;
    // Text made only of blanks ends here as a valid, empty result.
    if (clean.empty()) return out;
    out.resize(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) {
        Fail(error, "The input is not a valid Base-64 string.");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace Crypto
