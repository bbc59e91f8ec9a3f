#pragma once
// A list of callbacks (or anything walked while callbacks change it) that stays sound when an
// entry's own callback adds, removes or clears entries during the walk:
//   - an entry removed during a walk is skipped by that walk and swept once the outermost walk
//     ends;
//   - an entry added during a walk runs from the next walk on;
//   - a walk started inside a walk follows the same rules (it sees the entries that exist when
//     it starts, minus the removed ones).
// Main-thread (single-thread) use; a list shared with other threads needs its own lock and
// must not be walked under it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class DeferredList {
  public:
    using Id = std::uint64_t;  // 0 is never an entry

    DeferredList() = default;
    // Copies hold the live entries only (with their ids) and are not walking. Never move a list
    // out from under its own walk (assigning to it is fine).
    DeferredList(const DeferredList& other) : next_id_(other.next_id_) { CopyLive(other); }
    DeferredList& operator=(const DeferredList& other) {
        if (this != &other) Replace(other, [](const T& v) -> const T& { return v; });
        return *this;
    }
    DeferredList(DeferredList&& other) noexcept
        : entries_(std::move(other.entries_)), next_id_(other.next_id_) {
        other.entries_.clear();
        other.live_ = 0;
        live_ = CountLive();
    }
    // Assigning replaces the entries (the old ones count as removed, so a walk under way skips
    // them) and gives the new ones fresh ids of this list.
    DeferredList& operator=(DeferredList&& other) noexcept {
        if (this != &other) {
            Replace(other, [](T& v) -> T&& { return std::move(v); });
            other.entries_.clear();
            other.live_ = 0;
        }
        return *this;
    }

    // Appends `value`; returns its id.
    Id Add(T value) {
        const Id id = next_id_++;
        AppendEntry(id, std::move(value));
        return id;
    }

    // Removes the entry with this id; false when there is none (or it is already removed).
    bool Remove(Id id) {
        Entry* e = Find(id);
        if (!e || e->removed) return false;
        MarkRemoved(*e);
        SweepIfIdle();
        return true;
    }

    // Removes every entry whose value satisfies `pred`; returns how many.
    template <class Pred>
    std::size_t RemoveIf(Pred&& pred) {
        std::size_t n = 0;
        for (auto& e : entries_) {
            if (!e.removed && pred(std::as_const(e.value))) {
                MarkRemoved(e);
                n += 1;
            }
        }
        SweepIfIdle();
        return n;
    }

    void Clear() {
        for (auto& e : entries_) {
            if (!e.removed) MarkRemoved(e);
        }
        SweepIfIdle();
    }

    // Calls fn(value) or fn(id, value) for each entry present when the walk starts and not
    // removed by the time its turn comes. Values stay put while the walk runs, so a callback
    // may add entries freely. A callback that throws ends the walk (the list stays sound).
    template <class F>
    void ForEach(F&& fn) {
        WalkGuard guard(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removed) continue;
            if constexpr (std::is_invocable_v<F&, Id, T&>) {
                fn(e.id, e.value);
            } else {
                fn(e.value);
            }
        }
    }

    // The first live entry (for queues); null when there is none.
    T* Front() {
        for (auto& e : entries_) {
            if (!e.removed) return &e.value;
        }
        return nullptr;
    }
    // Takes the first live entry out; false when there is none.
    bool PopFront(T& out) {
        for (auto& e : entries_) {
            if (!e.removed) {
                out = std::move(e.value);
                MarkRemoved(e);
                SweepIfIdle();
                return true;
            }
        }
        return false;
    }

    bool Contains(Id id) const {
        const Entry* e = const_cast<DeferredList*>(this)->Find(id);
        return e && !e->removed;
    }
    // Live entries (added ones included, removed ones not).
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    bool walking() const { return depth_ > 0; }

  private:
    struct Entry {
        Id id;
        T value;
        bool removed = false;
    };

    struct WalkGuard {
        explicit WalkGuard(DeferredList& l) : list(l) { list.depth_ += 1; }
        ~WalkGuard() {
            list.depth_ -= 1;
            if (list.depth_ == 0) list.Sweep();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
        DeferredList& list;
    };

    void AppendEntry(Id id, T value) {
        entries_.push_back(Entry{id, std::move(value), false});
        live_ += 1;
    }
    void MarkRemoved(Entry& e) {
        e.removed = true;
        live_ -= 1;
    }
    void SweepIfIdle() {
        if (depth_ == 0) Sweep();
    }
    void Sweep() {
        // Queues take from the front: those go without moving the rest.
        while (!entries_.empty() && entries_.front().removed)
            entries_.pop_front();
        if (entries_.size() != live_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
    // Entries stay sorted by id: ids only grow and assignment renumbers.
    Entry* Find(Id id) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, Id v) { return e.id < v; });
        return it != entries_.end() && it->id == id ? &*it : nullptr;
    }
    template <class Src, class Pass>
    void Replace(Src& other, Pass pass) {
        Clear();
        for (auto& e : other.entries_) {
            if (!e.removed) AppendEntry(next_id_++, pass(e.value));
        }
    }
    std::size_t CountLive() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
    }
    void CopyLive(const DeferredList& other) {
        for (const auto& e : other.entries_) {
            if (!e.removed) AppendEntry(e.id, e.value);
        }
    }

    // A deque keeps every value at its address while entries are appended during a walk.
    std::deque<Entry> entries_;
    Id next_id_ = 1;
    std::size_t live_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
