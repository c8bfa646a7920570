#pragma once
// A table of 64-bit values, each as the student typed it, with rows and columns numbered from
// 1, one row per load.
// Empty until sized; sizing discards what it held and fills it with zeros.

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

namespace dremlo {

class LoadTable {
  public:
    // No dialog sizes a table beyond this many rows: more loads than any exercise has, and
    // few enough that a diagram of 100,000 sections stays instant.
    static constexpr int kMaxRows = 1000;

    // The loads a table takes when its calculator keeps `rowsAfter` rows of its own after them
    // (a beam with overhangs keeps its two reactions there): every table kind states its
    // rows after the loads, and a file or a dialog gives no more loads than this.
    static constexpr int maxLoads(int rowsAfter) { return kMaxRows - rowsAfter; }

    explicit LoadTable(int columns) : columns_(columns) {}

    bool empty() const { return rows_ == 0; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool hasRow(int row) const { return row >= 1 && row <= rows_; }

    // Whether `rows` is a size the table can take (1 to kMaxRows).
    static bool sizable(double rows) { return rows >= 1 && rows <= kMaxRows; }
    // Sizes to `rows` zero rows; a size that cannot be made leaves the table empty.
    void size(double rows) {
        cells_.clear();
        rows_ = sizable(rows) ? static_cast<int>(rows) : 0;
        cells_.assign(static_cast<std::size_t>(rows_ * columns_), 0.0);
    }
    void erase() { size(0); }

    // Cells of rows 1 to the integer part of `count`, row after row, but never past the last
    // row: what a loop "for i = 1 to count" over the table may read.
    std::span<const double> firstRows(double count) const {
        const double n = std::min(std::floor(count), static_cast<double>(rows_));
        if (!(n >= 1)) return {};
        return {cells_.data(), static_cast<std::size_t>(n) * static_cast<std::size_t>(columns_)};
    }

    bool operator==(const LoadTable&) const = default;

    double& operator()(int row, int column) { return cells_[index(row, column)]; }
    double operator()(int row, int column) const { return cells_[index(row, column)]; }

  private:
    std::size_t index(int row, int column) const {
        if (!hasRow(row) || column < 1 || column > columns_)
            throw std::out_of_range("load table cell outside the table");
        return static_cast<std::size_t>((row - 1) * columns_ + (column - 1));
    }
    int columns_;
    int rows_ = 0;
    std::vector<double> cells_;
};

} // namespace dremlo
