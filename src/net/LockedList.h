#pragma once
// A list filled on the receive thread and drained or searched on the main thread. The list is
// its own lock: hold `mutex` for every look at `items`.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace Zeph::Net {

template <class T>
struct LockedList {
    mutable std::mutex mutex;
    std::deque<std::shared_ptr<T>> items;

    void Push(std::shared_ptr<T> item) {
        std::lock_guard lock(mutex);
        items.push_back(std::move(item));
    }
    // Takes the first entry; none when the list is empty.
    std::shared_ptr<T> TryPop() {
        std::lock_guard lock(mutex);
        if (items.empty()) return nullptr;
        auto front = std::move(items.front());
        items.pop_front();
        return front;
    }
    std::size_t Size() const {
        std::lock_guard lock(mutex);
        return items.size();
    }
    void Clear() {
        std::lock_guard lock(mutex);
        items.clear();
    }
};

// A single stored record, replaced whole: a reader sees the previous or the new one.
template <class T>
class Latest {
  public:
    std::shared_ptr<const T> Get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void Set(std::shared_ptr<const T> value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<const T> value_;
};

}  // namespace Zeph::Net
