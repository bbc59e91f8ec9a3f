/*
 * Pins down the text, digest and game-data codecs with fixed inputs and known outputs. The Base-64
 * cases run from strict input checks to the repair of bytes that are not UTF-8. The game-data
 * cases build their own input by gzip and then XOR, and expect gdUnpack to undo both in reverse
 * order, giving none when the data does not inflate.
 */
#include <gtest/gtest.h>

#include "core/util/GameDataScramble.h"
#include "core/util/Utilities.h"
#include "platform/crypto/Base64.h"
#include "support/GzipText.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

TEST(Base64Text, EncryptAndDecryptRoundTripUtf8) {
    EXPECT_EQ(Utilities::Encrypt("abc"), "YWJj");
    EXPECT_EQ(Utilities::Encrypt("{}"), "e30=");
    EXPECT_EQ(Utilities::Encrypt(""), "");
    EXPECT_EQ(Utilities::Decrypt("YWJj\n"), "abc");
    // Whitespace is skipped wherever it stands, even inside a group of four.
    EXPECT_EQ(Utilities::Decrypt(" YW\r\nJj \t"), "abc");
    EXPECT_EQ(Utilities::Decrypt(""), "");
    const std::string text = "Grüße \xE2\x82\xAC 7";
    EXPECT_EQ(Utilities::Decrypt(Utilities::Encrypt(text)), text);
}

TEST(Base64Text, TextThatIsNotBase64LogsAndGivesNone) {
    // In order: a character outside the alphabet, a length of three, three padding signs, data
    // after padding, padding in the middle, and a length of five.
    for (const char* bad : {"YW*j", "YWJ", "Y===", "YW=j", "e30=e30=", "YWJj="}) {
        LogCapture log;
        EXPECT_EQ(Utilities::Decrypt(bad), std::nullopt) << bad;
        EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "Base-64")) << bad;
    }
}

TEST(Base64Text, DecodedBytesThatAreNotUtf8BecomeReplacementCharacters) {
    // "/w==" is the single byte 0xFF.
    EXPECT_EQ(Utilities::Decrypt("/w=="), "\xEF\xBF\xBD");
    // Good runs around bad bytes stay whole; a sequence cut at the end is replaced byte by byte.
    const std::string mixed =
        "a\xFF"
        "b\xC3\xA9\xE2\x82";
    // The seven input bytes become thirteen: FF turns into one three-byte replacement, the pair C3
    // A9 is kept, and E2 82, which lacks its third byte, turns into two replacements.
    EXPECT_EQ(Utilities::Decrypt(Utilities::Encrypt(mixed)),
              "a\xEF\xBF\xBD"
              "b\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Base64Text, UrlSafeAlphabetForNames) {
    // 0xFB 0xFF encodes to "+/8=" in the standard alphabet.
    const std::string raw = "\xFB\xFF";
    EXPECT_EQ(Crypto::Base64Encode(raw), "+/8=");
    EXPECT_EQ(Crypto::Base64Encode(raw, Crypto::Base64Alphabet::UrlSafe), "-_8=");
    // The alphabets do not mix: plus and slash are refused here rather than mapped. Padding stays
    // the same in both.
    EXPECT_FALSE(Crypto::Base64Decode("+/8=", nullptr, Crypto::Base64Alphabet::UrlSafe));
    EXPECT_EQ(Crypto::Base64Decode("-_8=", nullptr, Crypto::Base64Alphabet::UrlSafe),
              (Crypto::Bytes{0xFB, 0xFF}));
}

TEST(Digest, Md5IsLowerCaseHex) {
    EXPECT_EQ(Utilities::MD5SUM(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The text and byte overloads must agree on the same UTF-8 content.
    EXPECT_EQ(Utilities::MD5SUM("http://x/a.png"),
              Utilities::MD5SUM(std::optional<Bytes>(Utilities::GetUTF8Buffer("http://x/a.png"))));
    EXPECT_EQ(Utilities::MD5SUM("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // No buffer gives no digest, unlike empty text, which has a digest of its own.
    EXPECT_EQ(Utilities::MD5SUM(std::optional<Bytes>()), std::nullopt);
}

Bytes GzipScrambled(const std::string& text) {
    const std::string packed = TestSupport::GzipText(text);
    Bytes out(packed.begin(), packed.end());
    // XOR with the same key is its own inverse, so this one loop would both scramble and
    // unscramble.
    for (auto& b : out)
        b ^= GAME_DATA_XOR_KEY;
    return out;
}

TEST(GameData, UnpackUndoesTheScrambleAndTheGzip) {
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "reel " + std::to_string(i) + ";";  // several 4096-byte chunks
    Bytes packed = GzipScrambled(text);
    const Bytes original = packed;
    const auto unpacked = Utilities::gdUnpack(&packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(std::string(unpacked->begin(), unpacked->end()), text);
    // The caller's buffer no longer holds the scrambled bytes afterwards, so passing it in a
    // second time would scramble it again.
    EXPECT_NE(packed, original) << "the scramble is undone in place";
    EXPECT_EQ(Utilities::gdUnpack(nullptr), std::nullopt);
}

TEST(GameData, DataThatDoesNotInflateFailsWithoutCrashing) {
    Bytes packed = GzipScrambled("some machine data");
    // Half of a valid stream starts correctly but ends too early, which is a different failure
    // from the garbage bytes below.
    Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    Bytes garbage = {1, 2, 3, 4, 5};
    Bytes empty;
    LogCapture log;
    EXPECT_EQ(Utilities::gdUnpack(&truncated), std::nullopt);
    EXPECT_EQ(Utilities::gdUnpack(&garbage), std::nullopt);
    EXPECT_EQ(Utilities::gdUnpack(&empty), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "gdUnpack failed"));
}

}  // namespace
