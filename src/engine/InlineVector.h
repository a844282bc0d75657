#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

/// A growing list of plain values that holds its first N itself, so that the short lists made while a widget is laid
/// out cost no allocation. It never shrinks.
template <class T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    InlineVector() = default;
    explicit InlineVector(std::size_t count, const T& value = T{}) {
        for (std::size_t i = 0; i < count; ++i) push_back(value);
    }

    void push_back(const T& value) {
        if (m_size < N) {
            m_inline[m_size++] = value;
            return;
        }
        if (m_size == N) m_spilled.assign(m_inline.begin(), m_inline.end());
        m_spilled.push_back(value);
        ++m_size;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T* data() { return m_size > N ? m_spilled.data() : m_inline.data(); }
    const T* data() const { return m_size > N ? m_spilled.data() : m_inline.data(); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }

    operator std::span<const T>() const { return {data(), m_size}; }

private:
    std::array<T, N> m_inline;
    std::vector<T> m_spilled;  // all of them, once there are more than N
    std::size_t m_size = 0;
};

}  // namespace engine
