#pragma once
// Lists of rows are read by position counted from 1, as the tables are written: Nth(list, 1) is
// the first row. Out of range (0, negative, past the end) gives null, never a wrong row.
#include <cstddef>
#include <vector>

template <class T, class A>
const T* Nth(const std::vector<T, A>& list, long long n) {
  if (n < 1 || static_cast<unsigned long long>(n) > list.size()) return nullptr;
  return &list[static_cast<size_t>(n - 1)];
}

// A whole table that is a list of rows.
template <class Row>
struct TableList {
  std::vector<Row> rows;
  const Row* Nth(long long n) const { return ::Nth(rows, n); }
  size_t size() const { return rows.size(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
};
