// The hundred-server activity's table as it ships: read by its one typed loader, with the
// festival host window's keys beside the activity's own, and every item it names in the item
// tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/hundred_ser_act_table.h"
#include "server_json.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// Loads the activity's module from the shipped server registry and checks the typed global that
// the load fills. The fixture's constructor does the loading and its destructor empties the global
// again, so the test body only reads. The body first checks the table's shape and the order of its
// rows, then gathers the item ids from its award and cost lists. Those ids are looked up in a set
// built straight from the three item files, without going through the registry.
class HundredSerActTableTest : public TestHost {
 protected:
  // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
  // load is only recorded here. The ASSERT on the global at the top of the test is what stops a
  // null dereference.
  HundredSerActTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kHundredSerActConfig)).is_loaded_mark());
  }
  ~HundredSerActTableTest() override { HundredSerActConfig.reset(); }
  std::unique_ptr<ModuleRegistry> registry_;
};

// An item file may be an object keyed by id or an array of rows with an id field, and both shapes
// end in one set. A file that cannot be opened or parsed throws here, which fails the test.
std::set<int> ShippedItemIds() {
  std::set<int> ids;
  for (const char* f : {"StdItems", "StdItems2", "StdItems3"}) {
    std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/" + f + ".json");
    const nlohmann::json items = nlohmann::json::parse(in);
    if (items.is_object())
      for (const auto& [id, row] : items.items()) ids.insert(std::stoi(id));
    else
      for (const auto& row : items) ids.insert(row.value("id", 0));
  }
  return ids;
}

TEST_F(HundredSerActTableTest, TheShippedTableHoldsWhatTheWindowAndTheFestivalRead) {
  ASSERT_TRUE(HundredSerActConfig);
  const HundredSerActTable& t = *HundredSerActConfig;
  EXPECT_FALSE(CheckHundredSerActTable(t));
  // Compares each of the five festival keys with each of the activity's own type ids, so a clash
  // is reported as the pair that collides.
  for (int32_t festival_key : {t.loginAwardType, t.leijiRechargeType, t.FlashsaleShopType, t.flushMonType, t.lotteryType})
    for (int32_t id : t.TypeIds()) EXPECT_NE(festival_key, id) << "the two windows' sub-activities share no id";
  ASSERT_EQ(t.consumeRank.rankAward.size(), 10u);
  // The thresholds must fall strictly from one rank to the next, so two ranks with an equal needYb
  // fail as well. The size check above is fatal because this loop indexes up to 9.
  for (size_t k = 1; k < 10; ++k) EXPECT_GT(t.consumeRank.rankAward[k - 1].needYb, t.consumeRank.rankAward[k].needYb) << k;
  ASSERT_EQ(t.conRecharge.size(), 3u);
  for (const auto& g : t.conRecharge) EXPECT_EQ(g.awards.size(), 7u);
  ASSERT_EQ(t.giftShop.size(), 5u);
  for (const auto& bundle : t.giftShop) EXPECT_TRUE(bundle.size() == 2 || bundle.size() == 3);
  EXPECT_GT(t.surprisedGift.onceValue, 0);
  EXPECT_EQ(t.treasureShowCfg.size(), 8u) << "the showcase's grid holds eight";

  const std::set<int> items = ShippedItemIds();
  std::vector<int> named;
  // Ids go into a vector with repeats kept, so the count below is of mentions and not of distinct
  // items.
  auto add = [&](const AwardList& l) {
    for (const AwardEntry& e : l) named.push_back(e.id);
  };
  add(t.loginGift);
  add(t.surprisedGift.showList);
  add(t.surprisedGift.awards);
  for (const auto& g : t.conRecharge)
    for (const auto& day : g.awards) add(day);
  for (const auto& r : t.consumeRank.rankAward) add(r.award);
  add(t.consumeRank.awards.award);
  for (const auto& r : t.fashionShop) add(r.item);
  for (const auto& b : t.giftShop)
    for (const auto& s : b) add(s.awards);
  for (const auto& r : t.bossJizi) {
    add(r.awardItem);
    for (const ConsumeEntry& n : r.needItems) named.push_back(n.id);
  }
  add(t.treasureShowCfg);
  add(t.flushMonCfg.award);
  // Keeps the lookup below from passing merely because the lists came out empty.
  ASSERT_GT(named.size(), 50u);
  for (int id : named) EXPECT_EQ(items.count(id), 1u) << "item " << id << " is in no item table";
}

}  // namespace
