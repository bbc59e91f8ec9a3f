/*
 * Exercises the small file cache in LocalStorageHelper, where each key has a cache_ file and an
 * entry with its write time in the cache_meta index. Reads only judge the age; a write adds or
 * renews its entry and also clears away at most one stale entry with its file. The fixture
 * supplies the store directory and a settable clock, now_, so ages are exact. Several tests write
 * the index by hand to show how damaged or hostile entries are treated.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/store/LocalStorageHelper.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::LogCapture;

class PictureCache : public CoreTest::StoreFixture {
  protected:
    std::vector<std::string> IndexKeys() const {
        std::vector<std::string> keys;
        // value() needs an object, so this must not be called while the index holds a bare value
        // such as 7.
        for (const auto& e : LocalStorageHelper::loadCacheMeta())
            keys.push_back(e.value("key", ""));
        return keys;
    }
};

TEST_F(PictureCache, FreshForSixHundredSecondsInclusive) {
    const Bytes png{0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(LocalStorageHelper::UpdateCache("k", png));
    EXPECT_EQ(Read("cache_k"), std::string("\x89PNG"));
    EXPECT_EQ(Read("cache_meta"), "[{\"key\":\"k\",\"ctime\":1800000000}]\n");
    struct Case {
        std::int64_t age;
        bool fresh;
    };
    // The limit is inclusive for reading: 600 seconds is still fresh and 601 is not.
    for (const Case c : {Case{0, true}, Case{599, true}, Case{600, true}, Case{601, false}}) {
        SetNow(1'800'000'000 + c.age);
        EXPECT_EQ(LocalStorageHelper::GetCache("k").has_value(), c.fresh) << c.age;
    }
    EXPECT_TRUE(Exists("cache_k")) << "a stale entry stays until a write removes it";
    EXPECT_EQ(LocalStorageHelper::GetCache("other"), std::nullopt);
}

TEST_F(PictureCache, AWriteRemovesOnlyTheFirstStaleEntry) {
    LocalStorageHelper::UpdateCache("A", Bytes{1});
    SetNow(now_ + 10);
    LocalStorageHelper::UpdateCache("B", Bytes{2});
    SetNow(now_ + 600);  // A is 610 s old, B exactly 600 s: both stale for the walk
    LocalStorageHelper::UpdateCache("C", Bytes{3});
    // The walk stops after A, so B stays in the index although it counts as stale for a write. The
    // next write finds B at the front and removes it, while C has age 0.
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(Exists("cache_A"));
    EXPECT_TRUE(LocalStorageHelper::GetCache("B")) << "exactly 600 s old still reads";
    LocalStorageHelper::UpdateCache("D", Bytes{4});
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"C", "D"}));
    EXPECT_FALSE(Exists("cache_B"));
    EXPECT_TRUE(Exists("cache_C"));
}

TEST_F(PictureCache, WithTwoStaleAndOneFreshAWriteRemovesOnlyTheFirst) {
    for (const char* f : {"cache_A", "cache_B", "cache_C"})
        Write(f, "x");
    // Times of 1 and 2 are far in the past by the test clock, so A and B are both stale and C is
    // new.
    Write("cache_meta", "[{\"key\":\"A\",\"ctime\":1},{\"key\":\"B\",\"ctime\":2},{\"key\":\"C\",\"ctime\":" +
                            std::to_string(now_) + "}]\n");
    LocalStorageHelper::UpdateCache("D", Bytes{4});
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_FALSE(Exists("cache_A"));
    EXPECT_TRUE(Exists("cache_B"));
    EXPECT_TRUE(Exists("cache_C"));
}

TEST_F(PictureCache, RewritingAKeyKeepsItsPlaceAndRenewsItsTime) {
    LocalStorageHelper::UpdateCache("A", Bytes{1});
    LocalStorageHelper::UpdateCache("B", Bytes{2});
    SetNow(now_ + 300);
    LocalStorageHelper::UpdateCache("A", Bytes{5});
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(LocalStorageHelper::loadCacheMeta()[0]["ctime"], now_);
    // A was renewed 500 s ago and still reads, whereas B is now 300 + 500 = 800 s old. Had the
    // rewrite kept A's first time, A would be gone too.
    SetNow(now_ + 500);
    EXPECT_EQ(LocalStorageHelper::GetCache("A"), (Bytes{5}));
    EXPECT_EQ(LocalStorageHelper::GetCache("B"), std::nullopt);
}

TEST_F(PictureCache, DamagedIndexCountsAsEmpty) {
    // The texts are no JSON at all, an object instead of an array, an empty file and a cut-off
    // array. In each case a write must still succeed and leave a sound index with one entry.
    for (const char* damaged : {"not json", "{\"key\":\"A\"}", "", "[1,"}) {
        Write("cache_meta", damaged);
        EXPECT_EQ(LocalStorageHelper::GetCache("A"), std::nullopt) << damaged;
        ASSERT_TRUE(LocalStorageHelper::UpdateCache("A", Bytes{1})) << damaged;
        EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A"})) << damaged;
    }
}

TEST_F(PictureCache, EntriesWithoutUsableTimeAreStale) {
    Write("cache_X", "x");
    Write("cache_Y", "y");
    Write("cache_meta", "[{\"key\":\"X\",\"ctime\":\"soon\"},7,{\"key\":\"Y\"}]\n");
    LogCapture log;
    EXPECT_EQ(LocalStorageHelper::GetCache("X"), std::nullopt);
    EXPECT_TRUE(log.Contains(Channel::Error, "parse int err "));
    EXPECT_EQ(LocalStorageHelper::GetCache("Y"), std::nullopt);
    // X is first in the index and stale because its time cannot be read, so this write removes it.
    // The two writes after it take out the 7 and then Y, one each.
    LocalStorageHelper::UpdateCache("Z", Bytes{1});
    EXPECT_FALSE(Exists("cache_X"));
    EXPECT_EQ(LocalStorageHelper::loadCacheMeta().size(), 3u);  // 7, Y, Z
    LocalStorageHelper::UpdateCache("Z", Bytes{1});             // the 7: no file to delete
    LocalStorageHelper::UpdateCache("Z", Bytes{1});
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"Z"}));
    EXPECT_FALSE(Exists("cache_Y"));
}

TEST_F(PictureCache, AnIndexEntryNeverLeadsADeleteOutOfTheStore) {
    // The file lies beside the store directory, where the "../" in the key points.
    const auto outside = dir_.parent_path() / (dir_.filename().string() + "_victim");
    std::ofstream(outside) << "keep";
    Write("cache_meta", "[{\"key\":\"../" + outside.filename().string() + "\",\"ctime\":1}]\n");
    LocalStorageHelper::UpdateCache("A", Bytes{1});
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
    // The entry itself is still dropped, so it does not hold up the removal of later stale
    // entries.
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"A"}));
}

TEST_F(PictureCache, MissingCacheFileWithAFreshEntryLogsAndGivesNone) {
    LocalStorageHelper::UpdateCache("A", Bytes{1});
    // The index still calls A fresh, so the read gets as far as opening the file and has to handle
    // its absence.
    std::filesystem::remove(Path("cache_A"));
    LogCapture log;
    EXPECT_EQ(LocalStorageHelper::GetCache("A"), std::nullopt);
    EXPECT_TRUE(log.Contains(Channel::Error, "get file failed " + Path("cache_A")));
}

TEST_F(PictureCache, FailedWriteLeavesTheIndexAlone) {
    LocalStorageHelper::UpdateCache("A", Bytes{1});
    const std::string index = Read("cache_meta");
    // A directory that already holds the temporary name makes the write of cache_B fail.
    std::filesystem::create_directory(Path(".tmp_cache_B"));
    LogCapture log;
    EXPECT_FALSE(LocalStorageHelper::UpdateCache("B", Bytes{2}));
    EXPECT_TRUE(log.Contains(Channel::Warning, "saving " + Path("cache_B")));
    EXPECT_TRUE(log.Contains(Channel::Error, "write cache for B failed"));
    // The index must match byte for byte: an entry for B would promise a file that was never
    // written.
    EXPECT_EQ(Read("cache_meta"), index);
}

}  // namespace
