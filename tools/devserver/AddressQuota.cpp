/*
 * Each public call locks the mutex, fetches the address's counters through Current, then checks
 * and changes them under that same lock.
 */
#include "devserver/AddressQuota.h"

namespace Devserver {

// The caller must hold the mutex for as long as it uses the reference, since a later sweep may
// erase the entry.
AddressQuota::Hour& AddressQuota::Current(const std::string& address) {
    const int64_t hour = clock_() / 3600;
    // Once an hour, the addresses of past hours go: the map holds one hour's clients at most.
    if (hour != sweptHour_) {
        std::erase_if(hours_, [hour](const auto& entry) { return entry.second.hour != hour; });
        sweptHour_ = hour;
    }
    Hour& h = hours_[address];
    if (h.hour != hour) h = Hour{hour};
    return h;
}

bool AddressQuota::TakeGuest(const std::string& address) {
    std::lock_guard lock(mutex_);
    Hour& h = Current(address);
    if (h.guests >= limits_.guestsPerHour) return false;
    ++h.guests;
    return true;
}

void AddressQuota::ReturnGuest(const std::string& address) {
    std::lock_guard lock(mutex_);
    Hour& h = Current(address);
    // The hour may have turned since the guest was counted, leaving a fresh count of 0 that must
    // not go negative.
    if (h.guests > 0) --h.guests;
}

bool AddressQuota::TakeRecord(const std::string& address, size_t bytes) {
    std::lock_guard lock(mutex_);
    Hour& h = Current(address);
    if (h.records >= limits_.recordsPerHour ||
        h.bytes + static_cast<int64_t>(bytes) > limits_.recordBytesPerHour)
        return false;
    ++h.records;
    h.bytes += static_cast<int64_t>(bytes);
    return true;
}

}  // namespace Devserver
