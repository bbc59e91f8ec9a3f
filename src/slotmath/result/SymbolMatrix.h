#pragma once
// The visible symbol codes of one spin: [row, reel], row 0 at the top. Stored row by row in one
// block so the engine can clear and refill it without allocating.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zeph::Data {

class SymbolMatrix {
  public:
    SymbolMatrix() = default;
    SymbolMatrix(std::int32_t rows, std::int32_t cols)
        : _rows(rows > 0 ? rows : 0),
          _cols(cols > 0 ? cols : 0),
          _cells(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_cols), 0) {}

    std::int32_t Rows() const { return _rows; }
    std::int32_t Cols() const { return _cols; }
    bool Contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && row < _rows && col >= 0 && col < _cols;
    }

    // Unchecked access; callers stay inside Rows() x Cols() (see Contains).
    std::int16_t operator()(std::int32_t row, std::int32_t col) const { return _cells[Index(row, col)]; }
    std::int16_t& operator()(std::int32_t row, std::int32_t col) { return _cells[Index(row, col)]; }

    void Fill(std::int16_t code) { std::fill(_cells.begin(), _cells.end(), code); }
    const std::int16_t* Data() const { return _cells.data(); }
    std::int16_t* Data() { return _cells.data(); }

    friend bool operator==(const SymbolMatrix&, const SymbolMatrix&) = default;

  private:
    std::size_t Index(std::int32_t row, std::int32_t col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_cols) +
               static_cast<std::size_t>(col);
    }

    std::int32_t _rows = 0;
    std::int32_t _cols = 0;
    std::vector<std::int16_t> _cells;
};

}  // namespace Zeph::Data
