/*
 * Checks that the record makers of CommonStruct hand out fresh records with known defaults. A
 * reflection helper walks the fields of a record, so a numeric field added later is covered
 * without a new line here. The tests then look at what the helper passes over, namely strings,
 * containers and optionals, and at the item id and count that each virtual item wrapper fills in.
 */
#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "game/common/common_struct.h"

namespace {

// Every numeric field of `rec` except those listed is 0.
template <class T>
void ExpectNumbersZero(const T& rec, std::set<std::string_view> except = {}) {
  // Fields are matched by their reflected names, so renaming one that a caller excepts means
  // changing that caller's list as well.
  refl::ForEachField(rec, [&](std::string_view name, const auto& value) {
    using V = std::decay_t<decltype(value)>;
    // The constexpr branch drops the comparison for strings, containers and optionals, which need
    // not compare with 0. A bool is arithmetic, so flags are checked to be false.
    if constexpr (std::is_arithmetic_v<V>) {
      if (!except.count(name)) {
        EXPECT_EQ(value, 0) << name;
      }
    }
  });
}

TEST(CommonStruct, RecordsStartAtTheirDefaults) {
  ExpectNumbersZero(CommonStruct::Attribute());
  ExpectNumbersZero(CommonStruct::ItemParamData());
  ExpectNumbersZero(CommonStruct::ItemDataWrapper());
  // An optional is not arithmetic, so the helper skips it and it needs its own check.
  EXPECT_FALSE(CommonStruct::ItemDataWrapper().index.has_value());

  const ItemConfigRecord cfg = CommonStruct::ItemConfig();
  EXPECT_EQ(cfg.item_id, 1);
  EXPECT_EQ(cfg.name, "");
  EXPECT_EQ(cfg.desc, "");
  ExpectNumbersZero(cfg, {"item_id"});
  EXPECT_TRUE(cfg.staitcAttrs.empty());
  EXPECT_FALSE(cfg.conds.has_value());
  EXPECT_TRUE(cfg.flags.empty());
  EXPECT_TRUE(cfg.seal.empty());
}

TEST(CommonStruct, ItemConfigsShareNoTables) {
  // Every container of the first config is changed before the second is made; a maker handing out
  // shared tables would show the changes in b.
  ItemConfigRecord a = CommonStruct::ItemConfig();
  a.conds = std::vector<ItemUseCond>{{1, 30}};
  a.flags["canDeal"] = true;
  a.staitcAttrs.push_back({2, 100});
  a.seal["lv"] = 3;
  const ItemConfigRecord b = CommonStruct::ItemConfig();
  EXPECT_FALSE(b.conds.has_value());
  EXPECT_TRUE(b.flags.empty());
  EXPECT_TRUE(b.staitcAttrs.empty());
  EXPECT_TRUE(b.seal.empty());
}

TEST(CommonStruct, VirtualItemWrappers) {
  struct Case {
    const char* name;
    ItemRecord rec;
    int item_id;
    int64_t num;
  };
  // The yuanli count of 3000000000 is above the 32-bit signed limit of 2147483647, so a count
  // narrowed on its way into the record fails here.
  const Case cases[] = {
      {"coin", CommonStruct::CoinDataWrapper(500), COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, 500},
      {"exp, no count", CommonStruct::ExpDataWrapper(), COMMON_CONSTS::VIRTUAL_ITEM_EXP, 0},
      {"bind gold", CommonStruct::BindGoldDataWrapper(7), COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, 7},
      {"nvwashi", CommonStruct::NvWaShiDataWrapper(1), COMMON_CONSTS::VIRTUAL_ITEM_NVWASHI, 1},
      {"xianhun", CommonStruct::XianHunDataWrapper(2), COMMON_CONSTS::VIRTUAL_ITEM_XIANHUN, 2},
      {"yuanli", CommonStruct::YuanLiDataWrapper(3000000000LL), COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, 3000000000LL},
  };
  std::set<int> ids;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rec.item_id, c.item_id);
    EXPECT_EQ(c.rec.num, c.num);
    ExpectNumbersZero(c.rec, {"item_id", "num"});
    EXPECT_FALSE(c.rec.index.has_value());
    ids.insert(c.rec.item_id);
  }
  // Each row compares a wrapper with its own constant, so two constants of equal value would pass
  // the loop; six distinct ids rule that out.
  EXPECT_EQ(ids.size(), 6u);
}

}  // namespace
