// The depot and formation parts of the guild model over small tables built here: the depot order,
// the donatable bag items, the level, profession and recycle filters, the level lists by server
// day; the formation's costs, red dots, lowest level and suit rows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/log.h"
#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/guild/guild_consts.h"
#include "guild_host.h"

namespace {

ItemConfigRecord Cfg(int id, int type, std::vector<ItemUseCond> conds = {}) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = "装备";
  if (!conds.empty()) r.conds = std::move(conds);
  return r;
}

constexpr int kLv = UseCondition::ucLevel;
constexpr int kCircle = UseCondition::ucMinCircle;
constexpr int kJob = UseCondition::ucJob;
constexpr int kUnknown = 999;  // no configuration

ItemPtr It(int item_id, int64_t num = 1, int is_bind = 0, int64_t series = 0) {
  auto r = std::make_shared<ItemRecord>();
  r->item_id = item_id;
  r->num = num;
  r->is_bind = is_bind;
  r->series = series ? series : item_id;
  return r;
}

std::vector<int> Ids(const std::vector<ItemPtr>& list) {
  std::vector<int> out;
  for (const ItemPtr& p : list) out.push_back(p->item_id);
  return out;
}

GuildDepotBandRow Band(int circle, int hi, int lo, int open_day, int64_t gx) {
  GuildDepotBandRow r;
  r.itemCircle = circle;
  r.itemLevel = {hi, lo};
  r.addGX = {{1, gx}, {2, gx}};
  r.openDay = open_day;
  return r;
}

class GuildDepotTest : public GuildHost {
 protected:
  GuildDepotTest() {
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    ItemRowTable items;
    for (ItemConfigRecord r : {
             Cfg(101, 1, {{kLv, 70}, {kJob, 2}}),                  // level 70, another profession
             Cfg(102, 1, {{kLv, 50}, {kJob, 2}}),                  // level 50
             Cfg(103, 1, {{kCircle, 2}, {kJob, 2}}),               // circle 2
             Cfg(104, 1, {{kCircle, 3}, {kJob, 2}}),               // circle 3
             Cfg(105, 1, {{kCircle, 1}, {kLv, 50}, {kJob, 2}}),    // circle 1, then level 50
             Cfg(106, 1),                                          // no condition
             Cfg(107, 1, {{kLv, 40}, {kJob, 1}}),                  // the role's own: not recyclable
             Cfg(108, 2, {{kJob, 1}, {kJob, 3}}),                  // the last profession decides
             Cfg(200, 50),                                         // not equipment: no band entry
         })
      items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    StdItems2 = std::make_shared<const ItemRowList>();
    StdItems3 = std::make_shared<const ItemRowList>();
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>();
    items_ = std::make_unique<ItemData>();

    GuildConfigTable t;
    t.guildDepot.itemIputIn = {Band(0, 59, 1, 0, 10), Band(0, 69, 60, 3, 20), Band(0, 100, 70, 7, 40),
                               Band(0, 100, 60, 0, 999), Band(2, 999, 0, 0, 80), Band(3, 999, 0, 0, 90)};
    t.guildDepot.itemGetOut = {Band(0, 100, 1, 0, 15)};
    for (int id : {40, 50, 60, 70, 2000}) t.guildDepot.EquipLvList.push_back({id, "档"});
    t.guildDepot.clearEquipLvList = {{60, "60级"}, {1000, "1转"}};
    GuildConfig = std::make_shared<const GuildConfigTable>(std::move(t));
  }
  ~GuildDepotTest() override {
    items_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
    GuildConfig.reset();
  }
  ItemData& items() { return *items_; }
  std::unique_ptr<ItemData> items_;
};

TEST_F(GuildDepotTest, DepotOrderIsTotal) {
  // Type ascending (an item without a configuration counts as type 0), item id descending, count
  // ascending, unbound first.
  guild().SetGuildStorageList({It(101, 5, 0, 1), It(108, 1, 0, 2), It(101, 3, 1, 3), It(102, 1, 0, 4),
                               It(101, 3, 0, 5), It(kUnknown, 1, 0, 6)});
  std::vector<int64_t> series;
  for (const ItemPtr& p : guild().GetStorageList()) series.push_back(p->series);
  EXPECT_EQ(series, (std::vector<int64_t>{6, 4, 5, 3, 1, 2}));
}

TEST_F(GuildDepotTest, ContributionBandsAndTheDonatableBagItems) {
  struct Case {
    int item_id;
    int64_t value, cost;
  };
  for (const Case& c : std::vector<Case>{{101, 40, 15},  // the first matching band in row order
                                         {102, 10, 15},
                                         {103, 80, 0},    // circle 2 at level 0
                                         {105, 0, 0},     // circle 1 has no band
                                         {200, 0, 0},     // no entry for its type
                                         {kUnknown, 0, 0}}) {
    const ItemConfigRecord* cfg = ItemData::Config(c.item_id);
    EXPECT_EQ(GuildData::GetDonateEquipValue(cfg), c.value) << c.item_id;
    EXPECT_EQ(GuildData::GetDonateEquipCost(cfg), c.cost) << c.item_id;
  }

  auto cell = [](int item_id, int is_bind, int index) {
    ItemRecord r = *It(item_id, 1, is_bind);
    r.series = 1000 + index;
    r.index = index;
    return r;
  };
  items().SetDataList({cell(101, 0, 0), cell(kUnknown, 0, 1), cell(102, 1, 2), cell(200, 0, 3), cell(103, 0, 4)});
  logging::ClearCaptured();
  // The unknown item is skipped (with its line), not the end of the walk; bound and worthless
  // items stay out.
  EXPECT_EQ(Ids(guild().GetDonateEquipList()), (std::vector<int>{101, 103}));
  EXPECT_EQ(Ids(guild().GetGuildBagList()), (std::vector<int>{101, 103}));
  bool logged = false;
  for (const auto& line : logging::Captured())
    logged |= line.text.find("without a configuration skipped: 999") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GuildDepotTest, LevelProfessionAndRecycleFilters) {
  const std::vector<ItemPtr> list = {It(101), It(102), It(103), It(104), It(105), It(106), It(107), It(108),
                                     It(kUnknown)};
  struct Case {
    const char* what;
    std::vector<int> out;
    std::vector<int> expect;
  };
  const std::vector<Case> cases = {
      {"level 60: 70 stays, 50 goes, a circle item counts as 100, circle-then-level-50 goes",
       Ids(GuildData::FilterEquipmentLevel(list, 60)), {101, 103, 104, kUnknown}},
      {"circle 2: circles 2 and 3 stay, no circle goes",
       Ids(GuildData::FilterEquipmentLevel(list, 2000)), {103, 104, kUnknown}},
      {"profession 3: no profession and the last ucJob 3 stay",
       Ids(GuildData::FilterEquipmentPro(list, 3)), {106, 108, kUnknown}},
      {"profession 1", Ids(GuildData::FilterEquipmentPro(list, 1)), {106, 107, kUnknown}},
      {"profession 0 keeps all", Ids(GuildData::FilterEquipmentPro(list, 0)),
       {101, 102, 103, 104, 105, 106, 107, 108, kUnknown}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.out, c.expect) << c.what;

  // Recycling: circle 3 takes every recyclable item of circle 3 or less, those without a circle
  // too; level 50 only circle-0 items up to level 50. 106 and 107 are not recyclable.
  EXPECT_EQ(GuildData::GetRecycleListData(3000, &list), (std::vector<int64_t>{101, 102, 103, 104, 105, 108}));
  EXPECT_EQ(GuildData::GetRecycleListData(50, &list), (std::vector<int64_t>{102, 108}));
  EXPECT_TRUE(GuildData::GetRecycleListData(50).empty()) << "the bag holds no equipment";
}

TEST_F(GuildDepotTest, FilterChoicesClearingAndLevelListsByServerDay) {
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_PRO_ID), 0);
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID), 1);
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_PRO_ID), 0);
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_LEVEL_ID), 1);
  guild().SetStorageSelctList(3, GUILD_STORAGE_CHOICE::BAG_LEVEL_ID);
  guild().SetStorageSelctList(9, 7);  // no such box: nothing
  guild().SetClearId(60);
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_LEVEL_ID), 3);
  EXPECT_TRUE(guild().IsClear());
  guild().InitGuildData();
  EXPECT_EQ(guild().GetStorageSelctList(GUILD_STORAGE_CHOICE::BAG_LEVEL_ID), 1);
  EXPECT_FALSE(guild().IsClear());

  auto ids = [](const std::vector<GuildDepotLevelRow>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.id);
    return out;
  };
  // Day 1: no put-in row open by day, both lists whole.
  other().SetOpenServerTime(kNow - 60);
  EXPECT_EQ(GuildData::GetGuildIputInId(), 0);
  EXPECT_EQ(ids(GuildData::GetEquipLvList()), (std::vector<int>{40, 50, 60, 70, 2000}));
  EXPECT_EQ(ids(GuildData::GetClearEquipLvList()), (std::vector<int>{60, 1000}));
  // Day 3: the band from level 60 is open, so only ids above 60 remain.
  other().SetOpenServerTime(kNow - 2 * 86400 - 60);
  EXPECT_EQ(GuildData::GetGuildIputInId(), 60);
  EXPECT_EQ(ids(GuildData::GetEquipLvList()), (std::vector<int>{70, 2000}));
  EXPECT_EQ(ids(GuildData::GetClearEquipLvList()), (std::vector<int>{1000}));
}

// ---- formation ----

class GuildArrayTest : public GuildDepotTest {
 protected:
  static constexpr int kStone = 106;
  GuildArrayTest() {
    GuildZhenFaSysTable t;
    for (int pos = 1; pos <= 6; ++pos) {
      for (int lv = 1; lv <= 7; ++lv) {
        t.ZhenFaAttrCfg[pos][lv] = {{5, 10.0 * lv}, {7, 5.0 * lv}};
        GuildZhenFaConsumeRow cost;
        cost.consume = {pos == 6 ? ConsumeEntry{0, kStone, 2} : ConsumeEntry{55, 0, 500}};
        if (lv == 1 || pos != 5) t.ZhenFaConsumes[pos][lv] = cost;  // position 5 has only its level-1 cost
      }
    }
    for (int lv : {1, 3, 5}) t.ZhenFaSuitAttrCfg.push_back({lv, {{5, 1.0 * lv}}});
    GuildZhenFaSysConfig = std::make_shared<const GuildZhenFaSysTable>(std::move(t));
  }
  ~GuildArrayTest() override { GuildZhenFaSysConfig.reset(); }
};

TEST_F(GuildArrayTest, BeforeAnyMessageEveryPositionIsTestedAtLevelZero) {
  EXPECT_TRUE(guild().GetGuildArrayLevelList().empty());
  EXPECT_EQ(guild().GetGuildCon(), 0);
  EXPECT_EQ(guild().GetMinGuildArrayLevel(), -1);
  EXPECT_EQ(guild().ShowAllGuildArrayRed(), 0);
  // Position 6 at level 0 costs two stones from the bag.
  ItemRecord stones = *It(kStone, 2);
  stones.index = 0;
  items().SetDataList({stones});
  EXPECT_TRUE(guild().ShowGuildArrayRedByPos(6));
  EXPECT_EQ(guild().ShowAllGuildArrayRed(), 1);
  // Level 0 shows the level-1 kinds at zero.
  const AttrListF zero = GuildData::GetGuildArrayAttrByPosLevel(1, 0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].type, 5);
  EXPECT_EQ(zero[0].value, 0);
  EXPECT_EQ(zero[1].type, 7);
  EXPECT_EQ(zero[1].value, 0);
  EXPECT_TRUE(GuildData::GetGuildArrayAttrByPosLevel(1, 8).empty()) << "no such level";
}

TEST_F(GuildArrayTest, RedDotsCostsAndTheLowestLevel) {
  struct Case {
    std::vector<int32_t> levels;
    int64_t con;
    int pos;
    bool red;
  };
  const std::vector<Case> cases = {
      {{1, 1, 1, 1, 1, 1}, 500, 1, true},    // 500 contribution against a cost of 500
      {{1, 1, 1, 1, 1, 1}, 499, 1, false},
      {{7, 1, 1, 1, 1, 1}, 1000000, 1, false},  // the last level: never a dot
      {{1, 1, 1, 1, 3, 1}, 500, 5, true},    // no cost row at level 4: the level-1 row
      {{1, 1, 1, 1, 1, 1}, 1000000, 6, false},  // an item cost against an empty bag
  };
  for (const Case& c : cases) {
    guild().SetGuildArrayData(c.levels, c.con);
    EXPECT_EQ(guild().ShowGuildArrayRedByPos(c.pos), c.red) << "position " << c.pos << " with " << c.con;
  }
  ASSERT_NE(GuildData::GetGuildArrayConsumeByPosLevel(5, 4), nullptr);
  EXPECT_EQ(GuildData::GetGuildArrayConsumeByPosLevel(5, 4), GuildData::GetGuildArrayConsumeByPosLevel(5, 1));

  guild().SetGuildArrayData({3, 5, 5, 7, 3, 4, 1, 1}, 10);
  EXPECT_EQ(guild().GetGuildArrayLevelList(), (std::vector<int32_t>{3, 5, 5, 7, 3, 4})) << "the first six kept";
  EXPECT_EQ(guild().GetMinGuildArrayLevel(), 3);
  guild().InitGuildData();
  EXPECT_TRUE(guild().GetGuildArrayLevelList().empty());
  EXPECT_EQ(guild().GetGuildCon(), 10) << "the contribution stays through a reset";
}

TEST_F(GuildArrayTest, AttributeRowsAndSuitRows) {
  guild().SetGuildArrayData({0, 2, 7, 1, 1, 1}, 0);
  const std::vector<GuildArrayAttrRow> rows = guild().GetGuildArrayAttrByPosAll(2);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].attr.at(0).at(0).value, 0) << "level 0 at zero";
  EXPECT_EQ(rows[1].attr.at(0).at(0).value, 20);
  ASSERT_EQ(rows[1].nex_attr.size(), 1u);
  EXPECT_EQ(rows[1].nex_attr[0].at(0).value, 30) << "the selected position's next level";
  EXPECT_TRUE(rows[0].nex_attr.empty());
  EXPECT_TRUE(rows[2].nex_attr.empty());

  struct Case {
    int lowest;
    int current, next;  // suit levels, 0 for nothing
  };
  for (const Case& c : std::vector<Case>{{3, 3, 5}, {0, 0, 1}, {4, 3, 5}, {9, 5, 0}}) {
    const auto suit = GuildData::GetGuildArraySuitConfig(c.lowest);
    ASSERT_TRUE(suit);
    EXPECT_EQ(suit->current ? suit->current->level : 0, c.current) << c.lowest;
    EXPECT_EQ(suit->next ? suit->next->level : 0, c.next) << c.lowest;
  }
  GuildZhenFaSysConfig.reset();
  EXPECT_FALSE(GuildData::GetGuildArraySuitConfig(3));
}

}  // namespace
