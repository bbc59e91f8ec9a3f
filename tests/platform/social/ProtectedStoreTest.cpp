#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>

#include "platform/social/ProtectedStore.h"

namespace {

using Social::ProtectedStore;

class ProtectedStorage : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("marzelle-protected-" + std::to_string(rd()));
        ProtectedStore::SetRoot(dir_ / "protected");
    }
    void TearDown() override {
        ProtectedStore::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static unsigned Mode(const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    std::filesystem::path dir_;
};

TEST_F(ProtectedStorage, SecretsAreOwnerOnlyAndRoundTrip) {
    ASSERT_TRUE(ProtectedStore::Save("fb_token", "abc"));
    EXPECT_EQ(ProtectedStore::Load("fb_token"), "abc");
    EXPECT_EQ(Mode(ProtectedStore::Root()), 0700u);
    EXPECT_EQ(Mode(ProtectedStore::Root() / "fb_token"), 0600u);
    ASSERT_TRUE(ProtectedStore::Save("fb_token", "newer"));
    EXPECT_EQ(ProtectedStore::Load("fb_token"), "newer");
    EXPECT_TRUE(ProtectedStore::Remove("fb_token"));
    EXPECT_FALSE(ProtectedStore::Load("fb_token"));
}

TEST_F(ProtectedStorage, KeysThatAreNoPlainNameAreRefused) {
    for (const char* key : {"", "../x", "a/b", "a.b", " "}) {
        EXPECT_FALSE(ProtectedStore::Save(key, "v")) << key;
        EXPECT_FALSE(ProtectedStore::Load(key)) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x"));
}

TEST_F(ProtectedStorage, NothingIsWrittenWithoutARoot) {
    ProtectedStore::SetRoot({});
    EXPECT_FALSE(ProtectedStore::Save("k", "v"));
    EXPECT_FALSE(ProtectedStore::Load("k"));
}

}  // namespace
