/*
 * Checks the file helpers on real files: reading in chunks, scrambling in place, and writing with
 * a checksum at the end. Each test works in a temporary folder that the fixture creates before it
 * and deletes after it, and compares what was written with what ReadBytes returns.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "slotmath/config/FileIOHelper.h"

namespace {

namespace fs = std::filesystem;
using namespace Zeph::Data;

class FileIOHelperTest : public ::testing::Test {
  protected:
    // One folder per process and test: the plain and the shuffled runs of a test may run at once.
    fs::path dir =
        fs::temp_directory_path() / ("slotcfg_io_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Neighbouring bytes differ and the sequence repeats only after 256 bytes (3, 10, 17, ...), so
    // lost or shifted bytes show up in a comparison.
    std::vector<uint8_t> Pattern(size_t n) {
        std::vector<uint8_t> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i] = static_cast<uint8_t>(i * 7 + 3);
        return v;
    }
};

TEST_F(FileIOHelperTest, ReadsFilesLongerThanOneChunk) {
    // The sizes are an empty file, exactly one chunk, and two full chunks with a remainder of 5
    // bytes.
    for (size_t n : {size_t{0}, FileIOHelper::kReadChunk, FileIOHelper::kReadChunk * 2 + 5}) {
        SCOPED_TRACE(n);
        const auto data = Pattern(n);
        ASSERT_TRUE(FileIOHelper::WriteAll((dir / "f").string(), data));
        EXPECT_EQ(FileIOHelper::ReadBytes((dir / "f").string()), data);
    }
    // A missing file gives no value, unlike the empty file above, which gives an empty vector.
    EXPECT_FALSE(FileIOHelper::ReadBytes((dir / "missing").string()));
}

TEST_F(FileIOHelperTest, ScrambleTwiceRestoresTheFile) {
    const auto data = Pattern(1000);
    const auto path = (dir / "x").string();
    ASSERT_TRUE(FileIOHelper::WriteAll(path, data));
    ASSERT_TRUE(FileIOHelper::XorDataFile(path));
    const auto once = FileIOHelper::ReadBytes(path);
    ASSERT_TRUE(once);
    // Looks at the file between the two passes; a function that changed nothing would pass the
    // round trip alone.
    EXPECT_EQ((*once)[0], data[0] ^ FileIOHelper::kScrambleByte);
    ASSERT_TRUE(FileIOHelper::XorDataFile(path));
    EXPECT_EQ(FileIOHelper::ReadBytes(path), data);
    EXPECT_FALSE(FileIOHelper::XorDataFile((dir / "missing").string()));
    FileIOHelper::BytesXor(static_cast<std::vector<uint8_t>*>(nullptr));  // left alone
}

TEST_F(FileIOHelperTest, WriteFileAppendsTheDigestAndLeavesNoTemporary) {
    const std::string text = "abc";
    const std::vector<uint8_t> data(text.begin(), text.end());
    const auto path = (dir / "w").string();
    ASSERT_TRUE(FileIOHelper::WriteFile(path, data));
    const auto written = FileIOHelper::ReadBytes(path);
    ASSERT_TRUE(written);
    // Must hold before the digest bytes are indexed. The digest starts at index 3, after the data,
    // and its sixteenth and last byte is at 3 + 15 = 18.
    ASSERT_EQ(written->size(), 3 + FileIOHelper::ChecksumBytes);
    // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
    EXPECT_EQ((*written)[3], 0x90);
    EXPECT_EQ((*written)[18], 0x72);
    EXPECT_FALSE(fs::exists(path + FileIOHelper::TemporarySuffix));
}

}  // namespace
