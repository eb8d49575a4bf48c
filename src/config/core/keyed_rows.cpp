/*
 * Sorts places instead of keys, so that the caller can move its heavy rows once, afterwards.
 */
#include "config/core/keyed_rows.h"

#include <algorithm>
#include <numeric>

namespace keyed_rows_detail {
namespace {
template <class K>
void Order(const K* keys, size_t n, size_t* order) {
  std::iota(order, order + n, size_t{0});
  // Stability lets Seal find the last of equal keys: keys 5, 2, 5 give order 1, 0, 2.
  std::stable_sort(order, order + n, [keys](size_t a, size_t b) { return keys[a] < keys[b]; });
}
}  // namespace

void StableOrder(const long long* keys, size_t n, size_t* order) { Order(keys, n, order); }
void StableOrder(const unsigned long long* keys, size_t n, size_t* order) { Order(keys, n, order); }
void StableOrder(const std::string_view* keys, size_t n, size_t* order) { Order(keys, n, order); }
}  // namespace keyed_rows_detail
