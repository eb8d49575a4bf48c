#pragma once
// KeyedRows<K, Row>: the container of every keyed table. Rows sit in one vector sorted by key,
// so a table iterates in key order (like the std::map it replaces) and a lookup touches a few
// cache lines instead of chasing tree nodes. Integer keys are also kept in a separate compact
// array searched without branches, and a table whose keys run without a gap is indexed
// directly.
//
// The read interface is the one callers use of std::map: find, count, contains, at,
// lower_bound / upper_bound / equal_range, begin / end / rbegin / rend in key order, size,
// empty, range-for over pairs with .first / .second, and == against another KeyedRows or a
// std::map of the same content. Writing (operator[], insert, emplace, try_emplace,
// insert_or_assign, erase) works too, at the cost of moving the later rows: tables are written
// once by the reader, which appends in file order and sorts once (AppendUnsorted + Seal).
//
// Unlike std::map, an insertion or erasure moves rows, so it invalidates iterators and
// references to rows; a loaded table is immutable, so readers never see that.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/container_traits.h"

namespace keyed_rows_detail {
// order[i] = the place of the row that sorts to place i, equal keys kept in their order: the
// sort behind KeyedRows::Seal, compiled once (keyed_rows.cpp) for integer and text keys.
void StableOrder(const long long* keys, size_t n, size_t* order);
void StableOrder(const unsigned long long* keys, size_t n, size_t* order);
void StableOrder(const std::string_view* keys, size_t n, size_t* order);
}  // namespace keyed_rows_detail

template <class K, class V>
class KeyedRows {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = value_type&;
  using const_reference = const value_type&;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using reverse_iterator = typename std::vector<value_type>::reverse_iterator;
  using const_reverse_iterator = typename std::vector<value_type>::const_reverse_iterator;

  KeyedRows() = default;
  KeyedRows(std::initializer_list<value_type> init) {
    rows_.reserve(init.size());
    for (const auto& r : init) rows_.push_back(r);
    Seal();
  }
  template <class C, class A>
  explicit KeyedRows(const std::map<K, V, C, A>& m) {
    rows_.reserve(m.size());
    for (const auto& [k, v] : m) rows_.emplace_back(k, v);
    Seal();
  }

  // --- reading ---
  iterator begin() { return rows_.begin(); }
  iterator end() { return rows_.end(); }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  const_iterator cbegin() const { return rows_.cbegin(); }
  const_iterator cend() const { return rows_.cend(); }
  reverse_iterator rbegin() { return rows_.rbegin(); }
  reverse_iterator rend() { return rows_.rend(); }
  const_reverse_iterator rbegin() const { return rows_.rbegin(); }
  const_reverse_iterator rend() const { return rows_.rend(); }

  size_type size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  template <class Q = K>
  const_iterator find(const Q& key) const {
    size_type i = IndexOf(key);
    return i == npos ? rows_.end() : rows_.begin() + static_cast<difference_type>(i);
  }
  template <class Q = K>
  iterator find(const Q& key) {
    size_type i = IndexOf(key);
    return i == npos ? rows_.end() : rows_.begin() + static_cast<difference_type>(i);
  }
  template <class Q = K>
  size_type count(const Q& key) const { return IndexOf(key) == npos ? 0 : 1; }
  template <class Q = K>
  bool contains(const Q& key) const { return IndexOf(key) != npos; }

  template <class Q = K>
  const V& at(const Q& key) const {
    size_type i = IndexOf(key);
    if (i == npos) throw std::out_of_range("KeyedRows::at: no row with this key");
    return rows_[i].second;
  }
  template <class Q = K>
  V& at(const Q& key) {
    size_type i = IndexOf(key);
    if (i == npos) throw std::out_of_range("KeyedRows::at: no row with this key");
    return rows_[i].second;
  }

  template <class Q = K>
  const_iterator lower_bound(const Q& key) const { return rows_.begin() + static_cast<difference_type>(LowerIndex(key)); }
  template <class Q = K>
  iterator lower_bound(const Q& key) { return rows_.begin() + static_cast<difference_type>(LowerIndex(key)); }
  template <class Q = K>
  const_iterator upper_bound(const Q& key) const { return rows_.begin() + static_cast<difference_type>(UpperIndex(key)); }
  template <class Q = K>
  iterator upper_bound(const Q& key) { return rows_.begin() + static_cast<difference_type>(UpperIndex(key)); }
  template <class Q = K>
  std::pair<const_iterator, const_iterator> equal_range(const Q& key) const {
    return {lower_bound(key), upper_bound(key)};
  }

  // --- writing ---
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    size_type i = LowerIndex(key);
    if (i < rows_.size() && !(key < rows_[i].first)) return {rows_.begin() + static_cast<difference_type>(i), false};
    return {InsertAt(i, key, V(std::forward<Args>(args)...)), true};
  }
  template <class... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    value_type v(std::forward<Args>(args)...);
    return insert(std::move(v));
  }
  std::pair<iterator, bool> insert(value_type v) {
    size_type i = LowerIndex(v.first);
    if (i < rows_.size() && !(v.first < rows_[i].first)) return {rows_.begin() + static_cast<difference_type>(i), false};
    return {InsertAt(i, std::move(v.first), std::move(v.second)), true};
  }
  template <class It>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(value_type(*first));
  }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto [it, inserted] = try_emplace(key);
    it->second = std::forward<M>(value);
    return {it, inserted};
  }
  size_type erase(const K& key) {
    size_type i = IndexOf(key);
    if (i == npos) return 0;
    EraseAt(i);
    return 1;
  }
  iterator erase(const_iterator pos) {
    size_type i = static_cast<size_type>(pos - rows_.cbegin());
    EraseAt(i);
    return rows_.begin() + static_cast<difference_type>(i);
  }
  void clear() {
    rows_.clear();
    keys_.clear();
    dense_ = false;
    appended_out_of_order_ = false;
  }
  void reserve(size_type n) {
    rows_.reserve(n);
    if constexpr (kIntKeys) keys_.reserve(n);
  }

  // The reader's bulk path: rows appended in any order, then one Seal() sorts them by key and
  // keeps the last row of a repeated key (as repeated assignment would).
  V& AppendUnsorted(K key) {
    // A table file lists its rows in key order: noted here, while the last row is at hand, and
    // with the integer keys collected on the way, such rows are sealed as they stand.
    if (!rows_.empty() && !(rows_.back().first < key)) appended_out_of_order_ = true;
    if constexpr (kIntKeys) keys_.push_back(key);
    return rows_.emplace_back(std::move(key), V{}).second;
  }
  void Seal() {
    if constexpr (kIntKeys) {
      if (!appended_out_of_order_ && keys_.size() == rows_.size()) {
        if (rows_.capacity() > rows_.size() + rows_.size() / 8 + 16) rows_.shrink_to_fit();
        keys_.shrink_to_fit();
        UpdateDense();
        return;
      }
    }
    appended_out_of_order_ = false;
    auto less = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    if (!std::is_sorted(rows_.begin(), rows_.end(), less)) SortRows();
    // Drop all but the last of each run of equal keys.
    size_type out = 0;
    for (size_type i = 0; i < rows_.size(); ++i) {
      if (i + 1 < rows_.size() && !(rows_[i].first < rows_[i + 1].first)) continue;
      if (out != i) rows_[out] = std::move(rows_[i]);
      ++out;
    }
    rows_.erase(rows_.begin() + static_cast<difference_type>(out), rows_.end());
    // A little spare room is cheaper than a second copy of every row.
    if (rows_.capacity() > rows_.size() + rows_.size() / 8 + 16) rows_.shrink_to_fit();
    RebuildKeys();
  }

  friend bool operator==(const KeyedRows& a, const KeyedRows& b) { return a.rows_ == b.rows_; }
  template <class C, class A>
  friend bool operator==(const KeyedRows& a, const std::map<K, V, C, A>& b) {
    if (a.size() != b.size()) return false;
    auto it = b.begin();
    for (const auto& r : a.rows_) {
      if (!(r.first == it->first) || !(r.second == it->second)) return false;
      ++it;
    }
    return true;
  }

 private:
  static constexpr bool kIntKeys = std::is_integral_v<K>;
  static constexpr size_type npos = static_cast<size_type>(-1);

  const K& KeyAt(size_type i) const { return rows_[i].first; }

  // Sorts the rows by key, equal keys in their order: the order is found on a copy of the keys
  // by the one shared sort, then the rows are moved into place along its cycles.
  void SortRows() {
    using SortKey = std::conditional_t<kIntKeys, std::conditional_t<std::is_signed_v<K>, long long, unsigned long long>,
                                       std::string_view>;
    if constexpr (kIntKeys || std::is_convertible_v<const K&, std::string_view>) {
      const size_type n = rows_.size();
      std::vector<SortKey> keys;
      keys.reserve(n);
      for (const auto& r : rows_) keys.push_back(static_cast<SortKey>(r.first));
      std::vector<size_type> order(n);
      keyed_rows_detail::StableOrder(keys.data(), n, order.data());
      for (size_type start = 0; start < n; ++start) {
        if (order[start] == start) continue;
        value_type held = std::move(rows_[start]);
        size_type at = start;
        while (order[at] != start) {
          const size_type from = order[at];
          rows_[at] = std::move(rows_[from]);
          order[at] = at;
          at = from;
        }
        rows_[at] = std::move(held);
        order[at] = at;
      }
    } else {
      std::stable_sort(rows_.begin(), rows_.end(),
                       [](const value_type& a, const value_type& b) { return a.first < b.first; });
    }
  }

  template <class Q>
  size_type LowerIndex(const Q& key) const {
    if constexpr (kIntKeys) {
      const K k = static_cast<K>(key);
      // Branch-free halving over the compact key array.
      const K* base = keys_.data();
      size_type n = keys_.size();
      if (n == 0) return 0;
      while (n > 1) {
        size_type half = n / 2;
        base = (base[half - 1] < k) ? base + half : base;
        n -= half;
      }
      return static_cast<size_type>(base - keys_.data()) + (*base < k ? 1 : 0);
    } else {
      size_type lo = 0, n = rows_.size();
      while (n > 0) {
        size_type half = n / 2;
        if (KeyAt(lo + half) < key) {
          lo += half + 1;
          n -= half + 1;
        } else {
          n = half;
        }
      }
      return lo;
    }
  }
  template <class Q>
  size_type UpperIndex(const Q& key) const {
    size_type i = LowerIndex(key);
    if (i < rows_.size() && !(key < KeyAt(i)) && !(KeyAt(i) < key)) ++i;
    return i;
  }
  template <class Q>
  size_type IndexOf(const Q& key) const {
    if constexpr (kIntKeys) {
      const K k = static_cast<K>(key);
      if (dense_) {
        // Keys run first, first + 1, ... without a gap: the row's place is its distance.
        using U = std::make_unsigned_t<K>;
        const U off = static_cast<U>(static_cast<U>(k) - static_cast<U>(keys_.front()));
        return off < rows_.size() ? static_cast<size_type>(off) : npos;
      }
      size_type i = LowerIndex(k);
      return i < keys_.size() && keys_[i] == k ? i : npos;
    } else {
      size_type i = LowerIndex(key);
      return i < rows_.size() && !(key < KeyAt(i)) ? i : npos;
    }
  }

  iterator InsertAt(size_type i, K key, V value) {
    if constexpr (kIntKeys) keys_.insert(keys_.begin() + static_cast<difference_type>(i), key);
    auto it = rows_.emplace(rows_.begin() + static_cast<difference_type>(i), std::move(key), std::move(value));
    UpdateDense();
    return it;
  }
  void EraseAt(size_type i) {
    if constexpr (kIntKeys) keys_.erase(keys_.begin() + static_cast<difference_type>(i));
    rows_.erase(rows_.begin() + static_cast<difference_type>(i));
    UpdateDense();
  }
  void RebuildKeys() {
    if constexpr (kIntKeys) {
      keys_.clear();
      keys_.reserve(rows_.size());
      for (const auto& r : rows_) keys_.push_back(r.first);
      keys_.shrink_to_fit();
    }
    UpdateDense();
  }
  void UpdateDense() {
    if constexpr (kIntKeys) {
      // Keys are sorted and unique, so no gap means last - first == size - 1.
      using U = std::make_unsigned_t<K>;
      dense_ = !keys_.empty() && static_cast<unsigned long long>(static_cast<U>(static_cast<U>(keys_.back()) -
                                                                                static_cast<U>(keys_.front()))) ==
                                     keys_.size() - 1;
    }
  }

  std::vector<value_type> rows_;
  std::vector<std::conditional_t<kIntKeys, K, char>> keys_;  // integer keys only; empty otherwise
  bool dense_ = false;
  bool appended_out_of_order_ = false;  // since the last Seal
};

namespace refl {
template <class K, class V> struct IsMap<KeyedRows<K, V>> : std::true_type {};
}  // namespace refl
