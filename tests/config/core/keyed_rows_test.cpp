#include "config/core/keyed_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/core/table_reader.h"

namespace {

template <class K, class V>
std::vector<K> Keys(const KeyedRows<K, V>& t) {
  std::vector<K> out;
  for (const auto& [k, v] : t) out.push_back(k);
  return out;
}

// Lookups must agree with a std::map holding the same rows, for keys that run without a gap
// (indexed directly), with gaps (searched), negative and unsigned extremes, and absent keys
// on every side of the present ones.
TEST(KeyedRows, LookupsAgreeWithAnOrderedMap) {
  const std::vector<std::vector<int32_t>> key_sets = {
      {}, {7}, {1, 2, 3, 4, 5}, {-3, -2, -1, 0, 1}, {1, 3, 10, 11, 500, 501, 90000}, {INT32_MIN, 0, INT32_MAX},
  };
  for (const auto& keys : key_sets) {
    std::map<int32_t, std::string> ref;
    KeyedRows<int32_t, std::string> t;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {  // inserted out of order
      ref[*it] = std::to_string(*it);
      t[*it] = std::to_string(*it);
    }
    EXPECT_EQ(t, ref);
    std::vector<int32_t> probes = {INT32_MIN, INT32_MIN + 1, -4, -1, 0, 2, 6, 9, 12, 499, 502, 89999, INT32_MAX};
    probes.insert(probes.end(), keys.begin(), keys.end());
    for (int32_t p : probes) {
      SCOPED_TRACE(p);
      EXPECT_EQ(t.contains(p), ref.contains(p));
      EXPECT_EQ(t.count(p), ref.count(p));
      auto it = t.find(p);
      if (ref.contains(p)) {
        ASSERT_NE(it, t.end());
        EXPECT_EQ(it->second, ref.at(p));
        EXPECT_EQ(t.at(p), ref.at(p));
      } else {
        EXPECT_EQ(it, t.end());
        EXPECT_THROW((void)t.at(p), std::out_of_range);
      }
      auto lb = ref.lower_bound(p);
      auto ub = ref.upper_bound(p);
      EXPECT_EQ(t.lower_bound(p) - t.begin(), std::distance(ref.begin(), lb));
      EXPECT_EQ(t.upper_bound(p) - t.begin(), std::distance(ref.begin(), ub));
    }
  }

  KeyedRows<uint32_t, int> u{{0u, 1}, {UINT32_MAX, 2}, {1u, 3}};
  EXPECT_EQ(u.at(UINT32_MAX), 2);
  EXPECT_EQ(u.count(2u), 0u);
}

TEST(KeyedRows, IteratesInKeyOrderAndKeepsItAcrossChanges) {
  KeyedRows<int32_t, int> t{{30, 3}, {10, 1}, {20, 2}};
  EXPECT_EQ(Keys(t), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_FALSE(t.emplace(20, 99).second);  // an existing key keeps its row
  EXPECT_EQ(t.at(20), 2);
  t.insert_or_assign(20, 22);
  t.try_emplace(15, 5);
  EXPECT_EQ(t.erase(30), 1u);
  EXPECT_EQ(t.erase(31), 0u);
  EXPECT_EQ(Keys(t), (std::vector<int32_t>{10, 15, 20}));
  EXPECT_EQ(t.at(15), 5);  // lookups follow the changes (the gap-free index and the key array)
  EXPECT_EQ(t.at(20), 22);
  EXPECT_EQ(t.rbegin()->first, 20);

  KeyedRows<std::string, int> named{{"b", 2}, {"a", 1}, {"c", 3}};
  EXPECT_EQ(Keys(named), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(named.at("b"), 2);
  EXPECT_EQ(named.count(std::string("d")), 0u);
}

// The bulk path keeps the last row of a repeated key, as reading into a std::map does.
TEST(KeyedRows, ReaderSortsFileOrderAndTheLastRepeatWins) {
  simdjson::padded_string json(std::string(R"({"20": "b", "3": "a", "100": "c", "20": "d"})"));
  KeyedRows<int32_t, std::string> flat;
  std::map<int32_t, std::string> tree;
  std::string error;
  ASSERT_TRUE(table_reader::ReadText(json, flat, error)) << error;
  ASSERT_TRUE(table_reader::ReadText(json, tree, error)) << error;
  EXPECT_EQ(flat, tree);
  EXPECT_EQ(flat.at(20), "d");
  EXPECT_EQ(Keys(flat), (std::vector<int32_t>{3, 20, 100}));

  simdjson::padded_string list(std::string(R"(["x", "y"])"));
  ASSERT_TRUE(table_reader::ReadText(list, flat, error)) << error;  // a list gets the keys 1..n
  EXPECT_EQ(flat, (std::map<int32_t, std::string>{{1, "x"}, {2, "y"}}));
}

// Rows appended out of order are sorted by key as the key type orders them (text, negative
// numbers, unsigned numbers past 2^63), the last row of a repeated key winning.
template <class K>
void ExpectSealedLikeAMap(const std::vector<std::pair<K, int>>& appended) {
  KeyedRows<K, int> rows;
  std::map<K, int> expected;
  for (const auto& [k, v] : appended) {
    rows.AppendUnsorted(k) = v;
    expected.insert_or_assign(k, v);
  }
  rows.Seal();
  EXPECT_EQ(rows, expected);
  for (const auto& [k, v] : expected) EXPECT_EQ(rows.at(k), v);
}

TEST(KeyedRows, SealSortsEveryKeyKind) {
  ExpectSealedLikeAMap<std::string>({{"pear", 1}, {"apple", 2}, {"fig", 3}, {"apple", 4}, {"banana", 5}, {"", 6}});
  ExpectSealedLikeAMap<int64_t>({{7, 1}, {-5, 2}, {-100, 3}, {0, 4}, {7, 5}, {INT64_MIN, 6}, {3, 7}});
  ExpectSealedLikeAMap<uint64_t>({{(1ull << 63) + 1, 1}, {2, 2}, {0, 3}, {UINT64_MAX, 4}, {2, 5}, {1ull << 63, 6}});
  ExpectSealedLikeAMap<int32_t>({{2, 1}, {3, 2}, {4, 3}, {5, 4}, {1, 5}});  // one cycle through every row
  // Rows in key order but for their end: a repeated last key, a last key out of place.
  ExpectSealedLikeAMap<int32_t>({{1, 1}, {2, 2}, {2, 3}});
  ExpectSealedLikeAMap<int32_t>({{1, 1}, {3, 2}, {2, 3}});
  ExpectSealedLikeAMap<std::string>({{"a", 1}, {"b", 2}, {"b", 3}});
}

TEST(KeyedRows, RowsAppendedInOrderAreFoundWithAndWithoutGaps) {
  for (const std::vector<int32_t>& keys : {std::vector<int32_t>{1, 2, 3, 4}, {-2, 0, 5, 9}, {7}}) {
    KeyedRows<int32_t, int> rows;
    for (int32_t k : keys) rows.AppendUnsorted(k) = k * 10;
    rows.Seal();
    ASSERT_EQ(rows.size(), keys.size());
    for (int32_t k : keys) EXPECT_EQ(rows.at(k), k * 10) << k;
    for (int32_t k = keys.front() - 1; k <= keys.back() + 1; ++k) {
      const bool listed = std::find(keys.begin(), keys.end(), k) != keys.end();
      EXPECT_EQ(rows.contains(k), listed) << k;
    }
  }
}

}  // namespace
