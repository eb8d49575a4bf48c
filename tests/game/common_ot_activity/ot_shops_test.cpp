// The shop, gift and exchange builders through the kinds table: the daily shop's purchases left,
// the investment plan's taken days, the gift pack by gear and day, the special-offer tiers, the
// refreshing shop's preview and goods on sale, the word exchange's test; and the configs' readers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/common/item_num_hook.h"
#include "game/common_ot_activity/ot_shops.h"
#include "protocol/ot_entries.h"
#include "ot_host.h"

namespace {

// Fixture that calls one kind's builder directly: each test makes an entry and a config, Build
// looks the kind up in the table and returns a copy of the record, and the test checks its fields.
// Copied rows may still point into the config or the built record, so the fixture keeps both alive
// until the next Build replaces them. Finish reading pointers such as cfg before building again.
class OtShops : public OtHost {
 protected:
  void SetUp() override { RegisterShopKinds(kinds()); }
  // Runs even when an ASSERT ends a test early, so the word exchange test's hook, which refers to
  // a local map, never outlives that test.
  void TearDown() override { SetItemNumInBagHook({}); }
  // The builder of `kind` over the entry (none: absent) and config.
  template <class Fields, class Entry, class Config>
  std::optional<Fields> Build(int kind, const std::optional<Entry>& e, const Config& c) {
    // An unregistered kind, a row with no builder and a null record all come back as nullopt, so a
    // test's ASSERT_TRUE on the result catches each of them.
    const OtKindRow* row = kinds().Find(kind);
    if (!row || !row->build) return std::nullopt;
    const std::string view = kView28;
    const OtBuildArgs args{view, kind, 7, data()};
    // An absent entry becomes an empty pointer, not a default-made entry, so the builder's own
    // fallback is what gets tested.
    KindValuePtr entry = e ? KindValuePtr::Make<Entry>(*e) : KindValuePtr();
    held_config_ = KindValuePtr::Make<Config>(c);
    KindValuePtr f = row->build(args, entry, held_config_);
    const Fields* fields = f.As<Fields>();
    held_fields_ = f;
    return fields ? std::optional<Fields>(*fields) : std::nullopt;
  }
  // Reads a config list's JSON text as the kind reads it.
  template <class Config>
  static bool Read(const std::string& json, Config& out, std::string& error) {
    return Config::ReadJson(json, out, error);
  }
  KindValuePtr held_config_, held_fields_;  // what the records' rows point into
};

// What is left is limitCount less the number bought at the same position in ary, floored at 0. On
// day 3 the limits are 2 and 4 and ary is {5}: the first gives 0, and the second has no element,
// counts as nothing bought and stays 4.
TEST_F(OtShops, DailyShopLeftToBuyNeverGoesBelowZero) {
  OtDailyShopConfig c;
  std::string error;
  // The number in each key is the day. Day 2 is left out on purpose, for the empty shop case
  // below.
  ASSERT_TRUE(Read(R"({"list1": [{"index": 1, "price": 10, "limitCount": 1}],
                      "list3": [{"index": 1, "price": 0, "oldPrice": 50, "limitCount": 2}, {"index": 2, "price": 30, "limitCount": 4}]})",
                   c, error))
      << error;
  struct Case {
    const char* name;
    std::optional<OtDailyShopEntry> entry;
    std::vector<int32_t> left;
    std::vector<int64_t> need;
  } cases[] = {
      {"day 3, five bought of two", OtDailyShopEntry{.open_day = 3, .ary = std::vector<int32_t>{5}}, {0, 4}, {0, 30}},
      {"no entry: day 1, nothing bought", std::nullopt, {1}, {10}},
      {"a day without a list: an empty shop", OtDailyShopEntry{.open_day = 2}, {}, {}},
  };
  for (const Case& k : cases) {
    auto r = Build<OtDailyShopRecord>(6, k.entry, c);
    ASSERT_TRUE(r) << k.name;
    std::vector<int32_t> left;
    std::vector<int64_t> need;
    for (const OtShopItem& i : r->shopItemAry) {
      left.push_back(i.syNum);
      need.push_back(i.needYb);
      EXPECT_EQ(i.viewname, kView28);
    }
    EXPECT_EQ(left, k.left) << k.name;
    EXPECT_EQ(need, k.need) << k.name;
  }
  // An unknown key fails the whole read, and the error names it.
  EXPECT_FALSE(Read(R"({"list1": [], "day2": []})", c, error));
  EXPECT_NE(error.find("day2"), std::string::npos) << error;
  // A key with the right prefix and a digit still fails when other text follows the number.
  EXPECT_FALSE(Read(R"({"list0x": []})", c, error));
}

// Bit n stands for day n + 1. The value 6 is binary 110, so indexes 1 and 2, days 2 and 3, are
// taken. The list has 32 elements however few bits are set.
TEST_F(OtShops, InvestmentDaysTakenAreTheBitsLeastSignificantFirst) {
  auto r = Build<OtInvestRecord>(10, std::optional<OtInvestEntry>(OtInvestEntry{.rewardList = 6}), OtInvestConfig{});
  ASSERT_TRUE(r);
  ASSERT_EQ(r->receiveList.size(), 32u);
  EXPECT_EQ(std::vector<int32_t>(r->receiveList.begin(), r->receiveList.begin() + 5), (std::vector<int32_t>{0, 1, 1, 0, 0}));
  // The shift is done in 64 bits, so bit 31 gives a positive value instead of landing on the sign
  // bit of an int.
  auto high = Build<OtInvestRecord>(10, std::optional<OtInvestEntry>(OtInvestEntry{.rewardList = int64_t{1} << 31}), OtInvestConfig{});
  EXPECT_EQ(high->receiveList[31], 1) << "day 32";
}

// The outer array is by gear and the inner one by day, both counted from 1. payIndex is the
// position of the next gift to buy: 4 with three gifts is past the end, so the last gift is shown
// and isBuyAll is set.
TEST_F(OtShops, GearGiftPackByGearAndDay) {
  OtGearGiftConfig c;
  std::string error;
  // Gear 1: day 1 three gifts in a list, day 2 one gift in a table with giftCfg.
  ASSERT_TRUE(Read(R"([[[{"index": 1, "price": 6}, {"index": 2, "price": 30}, {"index": 3, "price": 68}],
                        {"giftCfg": [{"index": 9, "price": 128}]}]])",
                   c, error))
      << error;
  struct Case {
    const char* name;
    OtGearGiftEntry entry;
    // The gift's own index from the config, not its position: the giftCfg day expects 9 at
    // payIndex 1.
    std::optional<int32_t> gift;
    bool all;
    int32_t count;
  } cases[] = {
      {"the next on sale", {.nGear = 1, .configIndex = 1, .payIndex = 2}, 2, false, 3},
      {"all bought: the last", {.nGear = 1, .configIndex = 1, .payIndex = 4}, 3, true, 3},
      {"a table with giftCfg", {.nGear = 1, .configIndex = 2, .payIndex = 1}, 9, false, 1},
      {"a gear the config lacks", {.nGear = 2, .configIndex = 1, .payIndex = 1}, std::nullopt, false, 0},
      {"a day the config lacks", {.nGear = 1, .configIndex = 5, .payIndex = 1}, std::nullopt, false, 0},
  };
  for (const Case& k : cases) {
    auto r = Build<OtGearGiftRecord>(11, std::optional<OtGearGiftEntry>(k.entry), c);
    ASSERT_TRUE(r) << k.name;
    // With a gear or day missing, the record is still built, with a null cfg and a count of 0.
    EXPECT_EQ(r->cfg ? std::optional<int32_t>(r->cfg->index) : std::nullopt, k.gift) << k.name;
    EXPECT_EQ(r->isBuyAll, k.all) << k.name;
    EXPECT_EQ(r->maxGiftCount, k.count) << k.name;
  }
  EXPECT_TRUE(LogHas("has no gifts for gear 2 day 1"));
}

// The tier shown is the times bought plus one, capped at the last tier, and what is left is the
// tier count less the times bought. Bought once gives tier 2 with 2 left; bought three times stays
// on tier 3 with 0 left.
TEST_F(OtShops, SpecialOfferTiersFollowTimesBought) {
  // Gift 4 in tiers 1 to 3, gift 5 in one tier.
  OtTehuiConfig c;
  // Cost and original price both grow with the tier, so a wrong tier shows up in yb and originalYb
  // too.
  for (int t = 1; t <= 3; ++t)
    c.push_back({.index = 4, .subIndex = t, .originalPrice = 100 * t, .consumes = {{.type = 0, .id = 0, .count = 10 * t}}});
  c.push_back({.index = 5, .subIndex = 1, .originalPrice = 50, .consumes = {{.type = 0, .id = 0, .count = 5}}});
  struct Case {
    const char* name;
    std::optional<std::map<int32_t, int32_t>> ary;
    int32_t tier, left;
    int64_t yb;
  } cases[] = {
      {"bought once: tier 2", std::map<int32_t, int32_t>{{4, 1}}, 2, 2, 20},
      {"bought three times: tier 3, none left", std::map<int32_t, int32_t>{{4, 3}}, 3, 0, 30},
      {"not listed: the first tier, all left", std::nullopt, 1, 3, 10},
  };
  for (const Case& k : cases) {
    auto r = Build<OtTehuiRecord>(19, std::optional<OtIndexedBuyEntry>(OtIndexedBuyEntry{.ary = k.ary}), c);
    ASSERT_TRUE(r) << k.name;
    ASSERT_EQ(r->showItem.size(), 2u) << k.name << ": one row per gift";
    EXPECT_EQ(r->showItem[0].index, 4);
    EXPECT_EQ(r->showItem[0].cfg->subIndex, k.tier) << k.name;
    EXPECT_EQ(r->showItem[0].canBuyNum, k.left) << k.name;
    EXPECT_EQ(r->showItem[0].yb, k.yb) << k.name;
    EXPECT_EQ(r->showItem[0].originalYb, 100 * k.tier) << k.name;
    // Gift 5 is in none of the purchase maps, so its single tier stays unbought in every case.
    EXPECT_EQ(r->showItem[1].canBuyNum, 1) << k.name;
  }
}

// ary maps a good's index to its times bought. With a limit of 2, good 1 bought five times has 0
// left and good 3 bought once has 1. Being listed puts a good on sale, so good 1 keeps its row
// though sold out.
TEST_F(OtShops, DiscountShopPreviewsEveryRowAndSellsOnlyTheListed) {
  TimelimitDiscountConfig c{.refreshTime = 7200, .refreshYb = 88, .limitCount = 3};
  for (int i = 1; i <= 3; ++i) c.list.push_back({.index = i, .price = 10 * i, .oldPrice = 30 * i, .limitCount = 2});
  auto r = Build<OtDiscountRecord>(20, std::optional<OtIndexedBuyEntry>(OtIndexedBuyEntry{.ary = std::map<int32_t, int32_t>{{3, 1}, {1, 5}}}), c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->previewItem.size(), 3u);
  ASSERT_EQ(r->showItem.size(), 2u) << "row 2 is not listed: only in the preview";
  EXPECT_EQ(r->showItem[0].cfg->index, 1);
  EXPECT_EQ(r->showItem[0].hasNum, 0) << "never below 0";
  EXPECT_EQ(r->showItem[1].cfg->index, 3);
  EXPECT_EQ(r->showItem[1].hasNum, 1);
  EXPECT_EQ(r->needYB, 88);
  EXPECT_EQ(r->freshCount, 3);
  EXPECT_EQ(r->freshTime, 7200);
}

// A row's remind is 1 when the bag covers its cost and its limit, if it has one, is not reached.
TEST_F(OtShops, WordExchangeTestsTheBagAndTheLimit) {
  std::map<int, int64_t> bag = {{501, 2}};
  SetItemNumInBagHook([&bag](int id, std::optional<int>) { return bag.count(id) ? bag[id] : 0; });
  // The first two rows cost the same and differ only in ary {2, 1}: 2 of 2 exchanged against 1 of
  // 2. The last two have no limit and no ary element, so the bag's 2 items decide: short of 3,
  // enough for 1.
  OtExchangeConfig c = {{.consumes = {{.type = 0, .id = 501, .count = 2}}, .limit = 2},
                        {.consumes = {{.type = 0, .id = 501, .count = 2}}, .limit = 2},
                        {.consumes = {{.type = 0, .id = 501, .count = 3}}},
                        {.consumes = {{.type = 0, .id = 501, .count = 1}}}};
  auto r = Build<OtExchangeRecord>(35, std::optional<OtExchangeEntry>(OtExchangeEntry{.ary = std::vector<int32_t>{2, 1}}), c);
  ASSERT_TRUE(r);
  std::vector<int32_t> remind;
  for (const OtExchangeItem& i : r->tConfig) remind.push_back(i.remind);
  EXPECT_EQ(remind, (std::vector<int32_t>{0, 1, 0, 1})) << "at its limit, under it, short in the bag, no limit";
  EXPECT_FALSE(GetCollectWordRemid(r->tConfig[0])) << "the limit holds whatever the bag";
  EXPECT_TRUE(GetCollectWordRemid(r->tConfig[1]));
  // The record is not rebuilt here. With one item left, the second row's cost of 2 is no longer
  // met while the fourth row's cost of 1 still is.
  bag[501] = 1;  // read at the call
  EXPECT_FALSE(GetCollectWordRemid(r->tConfig[1]));
  EXPECT_TRUE(GetCollectWordRemid(r->tConfig[3]));
}

}  // namespace
