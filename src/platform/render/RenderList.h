#pragma once
// The frame's draw commands: collected from every renderer, sorted, then handed to a backend.
//
//   Render::RenderList list;
//   Render::Collect(list);          // walks the scene (Collect.h), appends and sorts
//   backend.Submit(list);           // NullBackend keeps a copy for tests
//   for (const Command& c : list)   // sorted order
//
// Sorting is stable on Command::key, so equal keys keep append order (tree order). Command
// slots are reused from frame to frame, so a warm list allocates nothing for the same scene.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/render/Command.h"

namespace Render {

class RenderList {
  public:
    // A command slot reset to defaults, at the end of the list.
    Command& Append();
    void Clear();
    // Stable sort by key; until it runs the list reads in append order.
    void Sort();

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const Command& operator[](std::size_t i) const { return *order_[i]; }

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Command;
        using difference_type = std::ptrdiff_t;
        using pointer = const Command*;
        using reference = const Command&;
        Iterator() = default;
        explicit Iterator(const Command* const* p) : p_(p) {}
        const Command& operator*() const { return **p_; }
        const Command* operator->() const { return *p_; }
        Iterator& operator++() {
            ++p_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++p_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

      private:
        const Command* const* p_ = nullptr;
    };
    Iterator begin() const { return Iterator(order_.data()); }
    Iterator end() const { return Iterator(order_.data() + order_.size()); }

    // The first command (in list order) of the object at `path`, or null.
    const Command* Find(std::string_view path) const;
    // Every command of that object, in list order.
    std::vector<const Command*> FindAll(std::string_view path) const;

  private:
    std::vector<Command> slots_;  // grows only; [0, count_) are this frame's
    std::size_t count_ = 0;
    std::vector<const Command*> order_;
    // Sort's working storage, kept so a warm frame allocates nothing.
    struct Keyed {
        SortKey key;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed_;
    struct Packed {
        std::uint64_t key;
        std::uint32_t index;
    };
    std::vector<Packed> packed_;
    std::vector<const Command*> scratch_;
};

}  // namespace Render
