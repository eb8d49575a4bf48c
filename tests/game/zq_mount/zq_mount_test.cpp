// The current mount feature's model headless, over the shipped mount tables (and a small fixture
// where it shows a fault). The controller and the window's shell are in zq_mount_ctrl_test.cpp,
// the upgrade tab in zq_mount_upgrade_test.cpp, the sword tab in zq_mount_xianjian_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/server/mount_tables.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "zq_mount_host.h"

namespace {

using namespace zq_mount_test;
// The fixture's record maker, not the HUD host's recording part.
using zq_mount_test::Rec;

// ---------------------------------------------------------------------------------- model

class ZQMountModelTest : public ZQMountHost {
 protected:
  ZQMountModelTest() : model_(&store_) {}
  const MagicRideRecord* Whole(int id) {
    whole_ = model_.GetMagicTotalData(true);
    for (const MagicRideRecord& r : whole_)
      if (r.magicid == id) return &r;
    return nullptr;
  }
  void Info(std::vector<MagicMountInfo> list) { model_.SetMagicMountsInfo(SCMagicMountsInfo{std::move(list)}); }
  std::vector<int> ShownIds() {
    std::vector<int> out;
    for (const MagicRideRecord& r : model_.GetMagicTotalData()) out.push_back(r.magicid);
    return out;
  }
  MagicMountRecords store_;
  ZQMountData model_;
  std::vector<MagicRideRecord> whole_;
};

TEST_F(ZQMountModelTest, ListsTheSkinsInDisplayOrderByGroupAndOpenDay) {
  // Group 1 shows (21 to 24); group 2 never does; the double-ride rows are not skins.
  EXPECT_EQ(ShownIds(), (std::vector<int>{21, 22, 23, 24}));
  EXPECT_EQ(model_.GetMagicTotalData(true).size(), 8u);
  // Before the open day, skin 22 (its item not exempt) is missing from the shown list: no
  // position, no attributes, but the whole list still counts it for the dot.
  SetOpenDay(2);
  EXPECT_EQ(ShownIds(), (std::vector<int>{21, 23, 24}));
  EXPECT_EQ(model_.GetMagicIndexByID(22), 0);
  EXPECT_EQ(model_.GetMagicIDByIndex(2), 23);
  MagicRideRecord hidden = *Whole(22);
  hidden.magiclevel = 1;
  EXPECT_TRUE(model_.GetCurMagicAttrCfg(hidden).empty());
  EXPECT_TRUE(model_.GetNextMagicAttrCfg(hidden).empty());
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 0);
  Bag(3402, 1);
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 1) << "a hidden skin the bag pays still lights the dot";
  Bag(3402, 0);
  // A group-2 skin the bag pays counts too.
  Bag(3406, 1);
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 1);
  EXPECT_EQ(model_.GetMagicIndexByID(26), 0);
}

TEST_F(ZQMountModelTest, RecordsFromTheTwoMessages) {
  Info({Rec(21, 3), Rec(23, 2, kNow + 3600)});
  EXPECT_EQ(Whole(21)->magiclevel, 3);
  EXPECT_EQ(Whole(21)->isActive, 1);
  ASSERT_TRUE(Whole(23)->magictime.has_value());
  EXPECT_NEAR(*Whole(23)->magictime - Status::NowTime, 3600, 1e-6) << "on the frame clock";
  // A full list without skin 21: level 0 again, and the dot asks the level-1 cost.
  Info({Rec(23, 2, kNow + 3600)});
  EXPECT_EQ(Whole(21)->magiclevel, 0);
  EXPECT_EQ(Whole(21)->isActive, 0);
  Bag(3401, 1);
  EXPECT_TRUE(ZQMountData::IsNeedRemindItem(Whole(21)));
  Bag(3401, 0);
  // A message without the field changes nothing; an empty list clears.
  model_.SetMagicMountsInfo(SCMagicMountsInfo{});
  EXPECT_EQ(Whole(23)->magiclevel, 2);
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{});
  EXPECT_EQ(Whole(23)->magiclevel, 2);
  // An upgrade keeps the time limit; one for a skin without a record appends it.
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(23, 3, -1)});
  EXPECT_EQ(Whole(23)->magiclevel, 3);
  ASSERT_TRUE(Whole(23)->magictime.has_value()) << "the limit stays";
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(24, 1)});
  EXPECT_EQ(Whole(24)->magiclevel, 1);
  EXPECT_EQ(store_.All().size(), 2u);
  // A skin id without a row is kept and shown nowhere.
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(999, 1)});
  EXPECT_EQ(store_.All().size(), 3u);
  EXPECT_EQ(model_.GetMagicTotalData(true).size(), 8u);
  model_.SetMagicMountsInfo(SCMagicMountsInfo{std::vector<MagicMountInfo>{}});
  EXPECT_TRUE(store_.All().empty());
}

TEST_F(ZQMountModelTest, TheTopLevelAndTheAttributeRows) {
  struct Case {
    const char* what;
    int level;
    bool top;
    int cur_level;   // the Level row of the current attributes (0: none)
    int next_level;  // the Level row of the next attributes (0: none)
  } cases[] = {
      {"not active: no current, level 1 next", 0, false, 0, 1},
      {"level 3", 3, false, 3, 4},
      {"the last row: next equals current", 10, true, 10, 10},
      {"a level above the rows counts as the top", 12, true, 10, 10},
  };
  const RideConfigRow* row = Whole(21)->row;
  ASSERT_EQ(row->Level.size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Info({Rec(21, c.level)});
    const MagicRideRecord rec = *Whole(21);
    EXPECT_EQ(model_.IsMagicMaxLevel(rec), c.top);
    EXPECT_EQ(ZQMountData::GetMagicConsumeCfg(21, c.level + 1).has_value(), c.level + 1 <= 10);
    auto attr_of = [&](int level) { return level ? row->Level[static_cast<size_t>(level) - 1].attr : AttrList{}; };
    EXPECT_EQ(Pairs(model_.GetCurMagicAttrCfg(rec)), Pairs(attr_of(c.cur_level)));
    EXPECT_EQ(Pairs(model_.GetNextMagicAttrCfg(rec)), Pairs(attr_of(c.next_level)));
    // At the top the skin shows whatever the open day, and the bag lights no dot.
    Bag(3401, 5);
    EXPECT_EQ(ZQMountData::IsNeedRemindItem(&rec), !c.top);
    Bag(3401, 0);
  }
  // Level 0 reads as level 1 in the cost lookup; an unknown skin has none.
  EXPECT_EQ(ZQMountData::GetMagicConsumeCfg(21, 0)->id, 3401);
  EXPECT_FALSE(ZQMountData::GetMagicConsumeCfg(999, 1).has_value());
}

TEST_F(ZQMountModelTest, TheSharedRulesOfTheOlderModel) {
  AttrShowRow speed{49, -50, "移动速度", "-50"};
  AttrShowRow other{5, 100, "生命", "100"};
  EXPECT_EQ(ZQMountData::ParseAttrData(&speed).second, "12.50%");
  EXPECT_EQ(ZQMountData::ParseAttrData(&other), (std::pair<std::string, std::string>{"生命", "100"}));
  EXPECT_EQ(ZQMountData::ParseAttrData(nullptr).first, "");
  // The look of a shape: the one definition of the older model.
  ClientRideTable rides;
  rides[40] = ClientRideRow{400, true, true, true};
  rides[41] = ClientRideRow{410, false, std::nullopt, std::nullopt};
  ClientRideConfig = std::make_shared<const ClientRideTable>(rides);
  struct Case {
    int shape;
    std::optional<int> sex;
    int64_t role_sex;
    std::tuple<int, bool, bool> want;
  } cases[] = {{40, std::nullopt, GameEnum::FEMALE, {401, true, true}},
               {40, std::nullopt, 0, {400, true, true}},
               {40, 0, GameEnum::FEMALE, {400, true, true}},
               {41, std::nullopt, GameEnum::FEMALE, {41, false, false}},
               {77, std::nullopt, 0, {77, false, false}}};
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::ACTOR_SEX, c.role_sex);
    EXPECT_EQ(ZQMountData::GetIsMountChangeByJob(c.shape, c.sex), c.want) << c.shape;
    EXPECT_EQ(ZQMountData::GetIsMountChangeByJob(c.shape, c.sex), MountsData::GetIsMountChangeByJob(c.shape, c.sex));
  }
}

TEST(ZQMountFixtureTest, TheWatchListKeepsDuplicatesAndDropsUnnamedSkins) {
  // A small table: two rows paying with the same item, a skin the display list does not name,
  // a double-ride skin, and a stage row without levels.
  auto row = [](int id, bool illusion, bool dbl, int item) {
    RideConfigRow r;
    r.id = id;
    r.isIllusion = illusion;
    r.isDouble = dbl;
    r.belongToLevel = 1;
    r.showIcon = item;
    if (item) r.Level.push_back(RideLevelRow{{ConsumeEntry{0, item, 1}}, {}});
    return r;
  };
  RideConfig = std::make_shared<const RideConfigTable>(
      RideConfigTable{row(1, false, false, 0), row(50, true, false, 7001), row(51, true, false, 7001),
                      row(52, true, false, 7002), row(53, true, true, 7003)});
  NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(NeedShowRideAppearTable{51, 50, 53});
  MagicMountRecords store;
  ZQMountData model(&store);
  EXPECT_EQ(model.GetMountItemConsumesList(), (std::vector<int32_t>{7001, 7001, 7002, 7003}));
  std::vector<int> ids;
  for (const MagicRideRecord& r : model.GetMagicTotalData(true)) ids.push_back(r.magicid);
  EXPECT_EQ(ids, (std::vector<int>{51, 50})) << "display order; 52 unnamed, 53 double-ride";
  EXPECT_EQ(model.IsActive(7001), 0);
  store.Set({Rec(50, 1)});
  EXPECT_EQ(model.IsActive(7001), 1);
  RideConfig.reset();
  NeedShowRideAppear.reset();
}

}  // namespace
