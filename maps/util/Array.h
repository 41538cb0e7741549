// Growable array that doubles its store when full and keeps it across clears.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Slots are addressable up to the capacity, not just the count, because callers index slots they
// have not pushed yet. Indices, counts and capacities outside their range throw std::out_of_range.
template <class T>
class Array {
 public:
  explicit Array(int32_t cap) : m_capacity(cap > 0 ? cap : 0), m_array(Slots(m_capacity)) {}

  int32_t count() const { return m_count; }
  int32_t Capacity() const { return m_capacity; }

  T& operator[](int32_t i) { return m_array[Checked(i)]; }
  const T& operator[](int32_t i) const { return m_array[Checked(i)]; }

  void push(T obj) {
    if (m_count >= m_capacity) Grow();
    m_array[static_cast<size_t>(m_count)] = std::move(obj);
    ++m_count;
  }

  // Drops the used slots' references and keeps the store for the next fill.
  void clear() {
    for (int32_t i = 0; i < m_count; ++i) m_array[static_cast<size_t>(i)] = T{};
    m_count = 0;
  }

  void adjust(int32_t count) {
    // A count past the store would make the next push write outside it.
    if (count < 0 || count > m_capacity)
      throw std::out_of_range("Array.adjust: count " + std::to_string(count) + " is outside 0 to " +
                              std::to_string(m_capacity));
    m_count = count;
  }

 private:
  static size_t Slots(int32_t n) { return static_cast<size_t>(n); }

  size_t Checked(int32_t i) const {
    if (i < 0 || i >= m_capacity)
      throw std::out_of_range("Array index " + std::to_string(i) + " is outside 0 to " +
                              std::to_string(m_capacity - 1));
    return static_cast<size_t>(i);
  }

  void Grow() {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    if (m_capacity == kMax) throw std::length_error("Array.push: the array is full");
    // A store of zero slots could never make room by doubling alone.
    int32_t next = m_capacity < 1 ? 1 : (m_capacity > kMax / 2 ? kMax : m_capacity << 1);
    std::vector<T> store(Slots(next));
    for (size_t i = 0; i < m_array.size(); ++i) store[i] = std::move(m_array[i]);
    m_array = std::move(store);
    m_capacity = next;
  }

  int32_t m_capacity;
  std::vector<T> m_array;
  int32_t m_count = 0;
};
