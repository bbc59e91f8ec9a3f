// One change record appended to the log and flushed to the disk, with 0, 2,000 and 50,000
// records already in it, beside a plain synced append of the same bytes to an open file; and
// the append alone, as a spin pays it (the flush comes at most once per frame).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/store/LocalStorageHelper.h"
#include "core/util/Utilities.h"

namespace {

constexpr const char* kRecord = "0;2500;1000123;48213";

// A fresh store folder on the disk (TMPDIR or /var/tmp), holding `records` records.
class Store {
  public:
    explicit Store(std::int64_t records) {
        const char* base = std::getenv("MARZELLE_BENCH_DIR");
        std::string pattern = std::string(base ? base : "/var/tmp") + "/marzelle_log_bench_XXXXXX";
        dir_ = ::mkdtemp(pattern.data());
        LocalStorageHelper::SetRootDirectory(dir_);
        for (std::int64_t i = 0; i < records; ++i)
            LocalStorageHelper::appendLog("chip_exp", kRecord);
        LocalStorageHelper::SyncPending();
    }
    ~Store() {
        LocalStorageHelper::SetRootDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string File(const char* name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

void BM_LogAppendSynced(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state) {
        LocalStorageHelper::appendLog("chip_exp", kRecord);
        LocalStorageHelper::SyncPending();
    }
}

void BM_LogAppend(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state)
        LocalStorageHelper::appendLog("chip_exp", kRecord);
    LocalStorageHelper::SyncPending();
}

void BM_PlainSyncedAppend(benchmark::State& state) {
    Store store(0);
    const std::string line = Utilities::Encrypt(kRecord) + "\n";
    const int fd = ::open(store.File("plain").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
        ::fdatasync(fd);
    }
    ::close(fd);
}

void BM_LogRead(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalStorageHelper::readLog("chip_exp"));
}

BENCHMARK(BM_PlainSyncedAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogAppendSynced)->Arg(0)->Arg(2000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogAppend)->Arg(0)->Arg(2000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogRead)->Arg(2000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
