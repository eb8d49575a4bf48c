// The auction house's tables as they ship: the filter rows the markets and the watch setting read
// and the item kinds' search groups.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "config/server/consignment_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the two auction tables into the globals ConsignmentConfig and ConsignmentType for each
// test and clears them afterwards. ConfigFault states the filter table's rules once; one test
// applies it to the shipped table, the other to copies broken on purpose, which shows that the
// rules can fail.
class ConsignmentTablesTest : public TestHost {
 protected:
  ConsignmentTablesTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kConsignmentConfig)).is_loaded_mark());
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kConsignmentType)).is_loaded_mark());
  }
  ~ConsignmentTablesTest() override {
    ConsignmentConfig.reset();
    ConsignmentType.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

// What the auction house needs of its filter table; the first fault found, or "".
std::string ConfigFault(const ConsignmentConfigTable& t) {
  if (t.EquipPosType.empty()) return "no position rows";
  // The watch setting packs one bit per position row into bits 0 to 15.
  if (t.EquipPosType.size() > kMaxConsignEquipPosRows) return "more than 16 position rows";
  // Collects the tiers seen so far; insert reports false when a tier comes a second time, whatever
  // its name.
  std::set<int32_t> tiers;
  for (const ConsignZhuanRow& r : t.ZhuanList) {
    if (r.zhuan <= 0) return "a tier of 0 or less: " + r.name;
    if (!tiers.insert(r.zhuan).second) return "a tier given twice: " + r.name;
  }
  if (t.ZhuanList.empty()) return "no tier rows";
  if (t.pageCount <= 0) return "pageCount not above 0";
  return "";
}

TEST_F(ConsignmentTablesTest, TheShippedFiltersHoldTheirInvariants) {
  ASSERT_NE(ConsignmentConfig.get(), nullptr);
  EXPECT_EQ(ConfigFault(*ConsignmentConfig), "");
  for (const ConsignEquipPosRow& r : ConsignmentConfig->EquipPosType) {
    EXPECT_GT(r.index, 0) << r.name;
    EXPECT_FALSE(r.name.empty());
  }
  ASSERT_NE(ConsignmentType.get(), nullptr);
  ASSERT_FALSE(ConsignmentType->typeList.empty());
  // Declared outside the loop so that a type repeated in a different group is caught, not just one
  // repeated within a group.
  std::set<int> types;
  for (const ConsignmentGroup& g : ConsignmentType->typeList) {
    EXPECT_FALSE(g.name.empty());
    for (int t : g.types) EXPECT_TRUE(types.insert(t).second) << "type " << t << " in two groups";
  }
  for (const auto* filters : {&ConsignmentType->levels, &ConsignmentType->circles, &ConsignmentType->jobs}) {
    // Must stop the test when a list is empty, since front on an empty vector is undefined.
    ASSERT_FALSE(filters->empty());
    EXPECT_EQ(filters->front().value, 0) << "value 0 is any, first";
  }
}

TEST_F(ConsignmentTablesTest, TheInvariantsCatchATableThatBreaksThem) {
  ConsignmentConfigTable t = *ConsignmentConfig;
  struct Case {
    const char* what;
    std::function<void(ConsignmentConfigTable&)> change;
    const char* fault;
  };
  const Case cases[] = {
      {"a seventeenth position row", [](ConsignmentConfigTable& c) {
         // Runs while the size is 16 or less, so it ends with 17 rows, one past the limit, however
         // many rows the table ships with.
         while (c.EquipPosType.size() <= kMaxConsignEquipPosRows)
           c.EquipPosType.push_back({static_cast<int32_t>(c.EquipPosType.size() + 1), "部位"});
       }, "more than 16 position rows"},
      {"a tier 0", [](ConsignmentConfigTable& c) { c.ZhuanList.push_back({"零转", 0}); }, "a tier of 0 or less: 零转"},
      {"a tier twice", [](ConsignmentConfigTable& c) { c.ZhuanList.push_back({"又一转", 1}); }, "a tier given twice: 又一转"},
      {"no page count", [](ConsignmentConfigTable& c) { c.pageCount = 0; }, "pageCount not above 0"},
  };
  for (const Case& c : cases) {
    // Each case breaks its own copy. ConfigFault returns at the first fault, so changes left over
    // from an earlier case would hide the one under test.
    ConsignmentConfigTable broken = t;
    c.change(broken);
    EXPECT_EQ(ConfigFault(broken), c.fault) << c.what;
  }
}

}  // namespace
