#pragma once
// What one client address may make in an hour: new guest accounts, and the records (usage lines,
// reports) stored for any of its players. Without it one client could fill the disk through fresh
// guests. Counted in memory by the hour of the clock given; safe from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Devserver {

class AddressQuota {
  public:
    using Clock = std::function<int64_t()>;  // UTC seconds

    struct Limits {
        int guestsPerHour = 0;
        int recordsPerHour = 0;
        int64_t recordBytesPerHour = 0;
    };

    AddressQuota(Clock clock, Limits limits) : clock_(std::move(clock)), limits_(limits) {}

    // Counts a new guest account of the address; false (nothing counted) when its hour is used up.
    bool TakeGuest(const std::string& address);
    // Counts a record of this many bytes; false (nothing counted) when the hour's are used up.
    bool TakeRecord(const std::string& address, size_t bytes);
    // A guest that was counted but could not be made gives its place back.
    void ReturnGuest(const std::string& address);

  private:
    struct Hour {
        int64_t hour = -1;
        int guests = 0;
        int records = 0;
        int64_t bytes = 0;
    };
    // The address's count of this hour (older hours forgotten).
    Hour& Current(const std::string& address);

    Clock clock_;
    Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Hour> hours_;
    int64_t sweptHour_ = -1;
};

}  // namespace Devserver
