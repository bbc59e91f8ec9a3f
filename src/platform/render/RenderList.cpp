/*
 * Commands live in slots that are kept between frames, while a separate array of pointers gives
 * the reading order. Appending fills the next slot and adds its pointer; sorting rearranges only
 * the pointers, so commands are never moved by it. Clearing resets the count and the order but
 * leaves the slots for reuse.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <bit>

namespace Render {

// Mesh vertices are measured as they stand, without the transform; other kinds, and a mesh with no
// vertices, use the transformed rect. The box starts at the first vertex so that the origin is not
// drawn in.
Rect Command::bounds() const {
    if (kind == CommandKind::Mesh && !mesh.vertices.empty()) {
        const auto& p0 = mesh.vertices.front().position;
        Rect r{p0.x, p0.y, p0.x, p0.y};
        for (const auto& v : mesh.vertices)
            r = r.Union({v.position.x, v.position.y, v.position.x, v.position.y});
        return r;
    }
    return transform.Bounds(rect);
}

// The reference holds only until a later Append() grows the storage. Growth that moves the slots
// also rebuilds the order in append order, so append everything before Sort().
Command& RenderList::Append() {
    if (count_ == slots_.size()) {
        // Growing may move the slots: point the order at the new storage then.
        const Command* before = slots_.data();
        slots_.emplace_back();
        if (slots_.data() != before) {
            order_.clear();
            for (std::size_t i = 0; i < count_; ++i)
                order_.push_back(&slots_[i]);
        }
    } else {
        // Reuse the slot and the capacity of its strings and vectors.
        Command& c = slots_[count_];
        // Each field is reset by hand because assigning a fresh Command would give up the kept
        // capacity. A field added to Command must be reset here too, or it carries over from an
        // earlier frame.
        c.kind = CommandKind::Quad;
        c.transform = {};
        c.rect = {};
        c.color = Engine::Color::White();
        c.clipped = false;
        c.clip = {};
        c.picture.clear();
        c.material = nullptr;
        c.fill = {};
        c.text.font.clear();
        c.text.fontSize = 0;
        c.text.lineHeight = 0;
        c.text.lines.clear();
        c.mesh.vertices.clear();
        c.mesh.indices.clear();
        c.path.clear();
        c.key = {};
        c.source = nullptr;
    }
    Command& c = slots_[count_++];
    order_.push_back(&c);
    return c;
}

void RenderList::Clear() {
    count_ = 0;
    order_.clear();
}

void RenderList::Sort() {
    const std::size_t n = order_.size();
    if (n < 2) return;
    // Sorting the commands through their pointers reads a scattered command per comparison.
    // The keys are gathered instead and, when their ranges fit, packed into one 64-bit number
    // each (field by field, most significant first), so a comparison is one integer compare.
    int lo[6], hi[6];
    // The order of the fields must agree with SortKey's operator<, or the packed sort and the
    // fallback would give different results.
    auto fields = [](const SortKey& k, int out[6]) {
        out[0] = k.camera;
        out[1] = k.layer;
        out[2] = k.order;
        out[3] = k.panelDepth;
        out[4] = k.panelOrder;
        out[5] = k.depth;
    };
    fields(order_[0]->key, lo);
    fields(order_[0]->key, hi);
    bool sorted = true;
    for (std::size_t i = 1; i < n; ++i) {
        int f[6];
        fields(order_[i]->key, f);
        for (int j = 0; j < 6; ++j) {
            lo[j] = std::min(lo[j], f[j]);
            hi[j] = std::max(hi[j], f[j]);
        }
        // Compares neighbours with the full key; a list already in order returns below without any
        // sorting.
        if (sorted && order_[i]->key < order_[i - 1]->key) sorted = false;
    }
    if (sorted) return;
    int bits[6];
    int total = 0;
    for (int j = 0; j < 6; ++j) {
        // Widened to 64 bits first, since the distance between two ints may not fit in an int. A
        // layer range of -2 to 5 has span 7 and needs 3 bits; a field equal in all commands needs
        // none.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi[j]) - lo[j]);
        bits[j] = span == 0 ? 0 : static_cast<int>(std::bit_width(span));
        total += bits[j];
    }
    scratch_.assign(order_.begin(), order_.end());
    if (total <= 64) {
        packed_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            int f[6];
            fields(scratch_[i]->key, f);
            std::uint64_t packed = 0;
            for (int j = 0; j < 6; ++j) {
                if (bits[j] == 0) continue;
                // Subtracting the minimum makes every field non-negative, so unsigned order
                // matches signed order. With camera 0..1 in 1 bit and layer -2..5 in 3 bits,
                // camera 1 and layer 0 pack to (1 << 3) | 2 = 10.
                packed =
                    (packed << bits[j]) | static_cast<std::uint64_t>(static_cast<std::int64_t>(f[j]) - lo[j]);
            }
            packed_.push_back({packed, static_cast<std::uint32_t>(i)});
        }
        // Stability matters: commands with equal keys must keep their append order.
        std::stable_sort(packed_.begin(), packed_.end(),
                         [](const Packed& a, const Packed& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < n; ++i)
            order_[i] = scratch_[packed_[i].index];
        return;
    }
    // Fallback for keys whose ranges need more than 64 bits: same stable sort, comparing whole
    // SortKeys.
    keyed_.clear();
    for (std::size_t i = 0; i < n; ++i)
        keyed_.push_back({scratch_[i]->key, static_cast<std::uint32_t>(i)});
    std::stable_sort(keyed_.begin(), keyed_.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < n; ++i)
        order_[i] = scratch_[keyed_[i].index];
}

const Command* RenderList::Find(std::string_view path) const {
    for (const Command* c : order_) {
        if (c->path == path) return c;
    }
    return nullptr;
}

// The pointers lead into the slots, so they hold only until the list is refilled or grows.
std::vector<const Command*> RenderList::FindAll(std::string_view path) const {
    std::vector<const Command*> out;
    for (const Command* c : order_) {
        if (c->path == path) out.push_back(c);
    }
    return out;
}

}  // namespace Render
