#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

/// One value for each tile, indexed (x, y). An index outside the grid throws.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& fill = T{})
        : m_width(width), m_height(height), m_cells(static_cast<std::size_t>(width * height), Cell{fill}) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    T& operator()(int x, int y) { return m_cells[IndexOf(x, y)].value; }
    const T& operator()(int x, int y) const { return m_cells[IndexOf(x, y)].value; }

    /// The value at (x, y), or `outside` where the grid does not reach.
    T ValueOr(int x, int y, const T& outside) const { return Contains(x, y) ? (*this)(x, y) : outside; }

    /// Keeps the values that still fit.
    void Resize(int width, int height, const T& fill = T{}) {
        Grid resized(width, height, fill);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) resized(x, y) = ValueOr(x, y, fill);
        }
        *this = std::move(resized);
    }

    bool operator==(const Grid&) const = default;

private:
    /// Wrapped so that a grid of bool hands out real references.
    struct Cell {
        T value;
        bool operator==(const Cell&) const = default;
    };

    std::size_t IndexOf(int x, int y) const {
        if (!Contains(x, y)) throw std::out_of_range("tile outside the grid");
        return static_cast<std::size_t>(y) * m_width + x;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
};
