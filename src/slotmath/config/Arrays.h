#pragma once
// Fixed-shape arrays handed to the reel engine: one flat buffer, row-major, so a reel set is built from
// one allocation and the cells can be compared as values.
#include <cstdint>
#include <vector>

namespace Zeph::Data {

template <typename T>
struct Array2 {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<T> cells;

    Array2() = default;
    Array2(int32_t r, int32_t c) : rows(r), cols(c), cells(static_cast<size_t>(r) * static_cast<size_t>(c)) {}
    T& at(int32_t r, int32_t c) { return cells[static_cast<size_t>(r) * cols + c]; }
    const T& at(int32_t r, int32_t c) const { return cells[static_cast<size_t>(r) * cols + c]; }
    bool operator==(const Array2&) const = default;
};

template <typename T>
struct Array3 {
    int32_t d0 = 0;
    int32_t d1 = 0;
    int32_t d2 = 0;
    std::vector<T> cells;

    Array3() = default;
    Array3(int32_t a, int32_t b, int32_t c)
        : d0(a),
          d1(b),
          d2(c),
          cells(static_cast<size_t>(a) * static_cast<size_t>(b) * static_cast<size_t>(c)) {}
    T& at(int32_t i, int32_t j, int32_t k) { return cells[(static_cast<size_t>(i) * d1 + j) * d2 + k]; }
    const T& at(int32_t i, int32_t j, int32_t k) const {
        return cells[(static_cast<size_t>(i) * d1 + j) * d2 + k];
    }
    bool operator==(const Array3&) const = default;
};

}  // namespace Zeph::Data
