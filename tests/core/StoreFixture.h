/*
 * Gives each test an empty temporary directory as the root of the local store, and a device clock
 * that stands still until the test moves it. Both are set through static calls and would outlast
 * the test, so TearDown resets them before it deletes the directory.
 */
#pragma once
// A fresh store directory per test and a hand-set device clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"

namespace CoreTest {

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/marzelle_store_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        LocalStorageHelper::SetRootDirectory(dir_.string());
        SetNow(1'800'000'000);
    }
    void TearDown() override {
        // The clock source captures this, so it must be gone before the fixture is destroyed.
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void SetNow(std::int64_t unixSeconds) {
        now_ = unixSeconds;
        // The lambda reads now_ at each call, so a later change to now_ shows at once.
        DeviceClock::SetSourceForTesting(
            [this] { return DeviceClock::TimePoint(std::chrono::seconds(now_)); });
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
    std::int64_t now_ = 0;
};

}  // namespace CoreTest
