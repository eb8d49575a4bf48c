// The storage and settings model over a storage of three pages of four cells: page sorting,
// the cell keys across pages, the free-cell search, the quick-save flag and the auto-buy ticks
// in the device store, the counting questions; and the use, wear and recycle conditions of
// ItemData against the role's attributes and the worn model.
#include <gtest/gtest.h>

#include <tuple>

#include "bag_host.h"
#include "config/server/bag_tables.h"
#include "game/bag/bag_data.h"
#include "game/circles/circles_ctrl.h"
#include "game/circles/circles_data.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/login/login_store.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "support/net_temp_dir.h"

namespace {

constexpr login_store::AccountNumberShare kQuickSave{"bag_qucik_save"};
constexpr login_store::AccountNumberShare kTicks{"shop_auto_bug_record"};

ItemUseCond Cond(int cond, int64_t value) { return {cond, value}; }

class BagDataTest : public BagHost {
 protected:
  BagDataTest() : store_(dir_.path()) {
    BagConfigTable cfg;
    cfg.nDepotPages = 3;
    cfg.nDepotRow = 2;
    cfg.nDepotCol = 2;
    BagConfig = std::make_shared<const BagConfigTable>(cfg);
    // The bag shop: rows 1 and 3 auto-buy ticked by default, row 2 may auto-buy, row 4 not.
    NPCStoreRow shop;
    auto row = [](int id, bool auto_buy, bool tick) {
      return NPCStoreItemRow{.id = id, .itemCount = std::nullopt, .moneyType = 3, .moneyCount = 10, .limitDay = 0,
                             .isAutoBuy = auto_buy, .isDefTick = tick};
    };
    shop.items = {row(561, true, true), row(1001, true, false), row(630, true, true), row(700, false, true)};
    NPCStore = std::make_shared<const NPCStoreTable>(NPCStoreTable{shop});
    Tables t = Fixture();
    auto cond_item = [&](int id, int type, std::vector<ItemUseCond> conds) {
      ItemConfigRecord r = Row(id, type, "条件");
      r.conds = std::move(conds);
      t.items[id] = r;
      return &t.items[id];
    };
    cond_item(5001, ItemType::itBaseEquip, {Cond(UseCondition::ucLevel, 50), Cond(UseCondition::ucMinCircle, 2)});
    cond_item(5002, ItemType::itBaseEquip, {Cond(UseCondition::ucGender, 2)});
    cond_item(5003, ItemType::itBaseEquip, {Cond(UseCondition::ucJob, 0)});
    cond_item(5004, ItemType::itBaseEquip, {});
    cond_item(5005, ItemType::itBaseEquip, {Cond(UseCondition::ucLevel, 30), Cond(UseCondition::ucLevel, 40)});
    cond_item(5006, ItemType::itBaseEquip, {Cond(UseCondition::ucMinCircle, 2), Cond(UseCondition::ucLevel, 60)});
    cond_item(5007, ItemType::itBaseEquip, {Cond(UseCondition::ucMinCircle, 2), Cond(UseCondition::ucLevel, 40)});
    // Another profession's weapon, and one of ours (both slot 1, like 11011 and 11012).
    ItemConfigRecord* other = cond_item(5008, ItemType::itBaseEquip, {Cond(UseCondition::ucJob, 2)});
    other->nGodDemonType = 1;
    other->staitcAttrs = {{9, 50}};
    ItemConfigRecord* own = cond_item(5009, ItemType::itBaseEquip, {Cond(UseCondition::ucJob, 1)});
    own->nGodDemonType = 1;
    own->staitcAttrs = {{9, 10}, {11, 20}};  // the same score as the worn 11011
    ItemConfigRecord* high = cond_item(5010, 24, {});
    high->nGodDemonType = 1;
    t.items[5011] = Row(5011, ItemType::itBaseEquip, "无条件表");  // no condition list at all
    cond_item(5012, ItemType::itBaseEquip,
              {Cond(UseCondition::ucEquipStar, 5), Cond(UseCondition::ucMinRebirthLv, 2), Cond(UseCondition::ucFreeCostVip, 1)});
    cond_item(5013, ItemType::itBaseEquip, {Cond(UseCondition::ucMinFlyHeaven, 2)});
    for (int tian_qi : {3, 7}) {
      ItemConfigRecord* rune = cond_item(5100 + tian_qi, ItemType::itLittleElementRune,
                                         {Cond(UseCondition::ucGender, 0), Cond(UseCondition::ucJob, 1)});
      rune->tianQiLevel = tian_qi;
    }
    t.items[561].dup = 10;
    t.items[630].dup = 5;
    InstallTables(std::move(t));
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
    data_ = std::make_unique<BagData>();
  }
  ~BagDataTest() override {
    data_.reset();
    BagConfig.reset();
    NPCStore.reset();
  }
  BagData& data() { return *data_; }
  // The item ids of a storage page, cell by cell (0 for an empty cell).
  std::vector<int> Page(int page) {
    std::vector<int> out;
    for (int c = 1; c <= StroagePageCount(); ++c) {
      const ItemRecord* r = data().GetStorageItem(page, c);
      out.push_back(r ? r->item_id : 0);
    }
    return out;
  }

  TempDir dir_;
  DeviceStore store_;
  std::unique_ptr<BagData> data_;
};

TEST_F(BagDataTest, StorageListsSortEveryPageAndCellsAreKeyedAcrossPages) {
  ASSERT_EQ(StroagePageCount(), 4);
  data().AddStorageList(1, {Rec(561, 1, 0, 1), Rec(11011, 1, 0, 2)});
  EXPECT_EQ(Page(1), (std::vector<int>{11011, 561, 0, 0}));  // bag order
  data().AddOneStorageItem(1, Rec(30, 1, 0, 3), 4);
  EXPECT_EQ(Page(1), (std::vector<int>{11011, 561, 0, 30}));
  // A list for page 2 sorts page 1 too: closed up, in bag order, on its own page.
  data().AddStorageList(2, {Rec(630, 1, 0, 4)});
  EXPECT_EQ(Page(1), (std::vector<int>{30, 11011, 561, 0}));
  EXPECT_EQ(Page(2), (std::vector<int>{630, 0, 0, 0}));
  const auto all = data().GetStorageList();
  ASSERT_TRUE(all.count(StroagePageCount()));
  EXPECT_EQ(all.at(StroagePageCount())->item_id, 630);
  EXPECT_EQ(all.size(), 4u);

  // The current page's free cell comes before an earlier page's.
  data().SetStorageCurPageIndex(2);
  EXPECT_EQ(data().GetOneEmptyStorage(), (std::pair<int, int>{2, 2}));
  data().SetStorageCurPageIndex(1);
  EXPECT_EQ(data().GetOneEmptyStorage(), (std::pair<int, int>{1, 4}));

  // A page outside the storage and a list longer than a page: logged, the extra dropped.
  data().AddStorageList(4, {Rec(561, 1, 0, 9)});
  EXPECT_TRUE(LogHas("storage list for page 4 of 3 ignored"));
  data().AddStorageList(3, {Rec(561, 1, 0, 10), Rec(561, 1, 0, 11), Rec(561, 1, 0, 12), Rec(561, 1, 0, 13),
                            Rec(561, 1, 0, 14)});
  EXPECT_TRUE(LogHas("sent 5 records for 4 cells"));
  EXPECT_EQ(Page(3), (std::vector<int>{561, 561, 561, 561}));
  EXPECT_EQ(data().GetStorageItemIndexBySeries(3, 14), -1);
  for (int c = 1; c <= 4; ++c) data().AddOneStorageItem(1, Rec(561, 1, 0, 20 + c), c);
  for (int c = 1; c <= 4; ++c) data().AddOneStorageItem(2, Rec(561, 1, 0, 30 + c), c);
  EXPECT_EQ(data().GetOneEmptyStorage(), (std::pair<int, int>{-1, -1}));
}

TEST_F(BagDataTest, QuickSaveIsStoredAsOneOrZero) {
  struct Case {
    std::optional<bool> flag;
    int64_t stored;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}, Case{std::nullopt, 0}}) {
    data().SetQuickSave(c.flag);
    EXPECT_EQ(kQuickSave.Read(), c.stored);
    EXPECT_EQ(data().GetQuickSave(), c.stored == 1);
  }
  // A new model reads the flag from the store at its first question.
  data().SetQuickSave(true);
  data_.reset();
  data_ = std::make_unique<BagData>();
  EXPECT_TRUE(data().GetQuickSave());
}

TEST_F(BagDataTest, AutoBuyTicksLoadOnceFromTheStoredBits) {
  // Before the load nothing can be set.
  data().SetAutoBuyRecordVal(2, 1);
  EXPECT_EQ(data().GetAutoBuyRecordVal(2), BAGSHOPAUTOBUYFLAG::NOT_AUTO_BUY);

  kTicks.Write(5);
  data().LoadAutoBuyRecordTab();
  ASSERT_EQ(data().auto_buy_record_tab().size(), 32u);
  std::vector<int> ticked;
  for (int i = 1; i <= 32; ++i)
    if (data().GetAutoBuyRecordVal(i)) ticked.push_back(i);
  EXPECT_EQ(ticked, (std::vector<int>{1, 3}));  // no first-run defaults over a stored value
  data().SetAutoBuyRecordVal(32, 1);
  data().SetAutoBuyRecordVal(33, 1);
  EXPECT_EQ(data().GetAutoBuyRecordVal(32), 1);
  EXPECT_EQ(data().GetAutoBuyRecordVal(33), 0);
  // Loaded once: a second load keeps what was set since.
  data().LoadAutoBuyRecordTab();
  EXPECT_EQ(data().GetAutoBuyRecordVal(32), 1);
  data().SaveAutoBuyRecordTab();
  EXPECT_EQ(kTicks.Read(), int64_t{5} | (int64_t{1} << 31));
  EXPECT_TRUE(data().GetCanAutoBuyByItemID(561));
  EXPECT_FALSE(data().GetCanAutoBuyByItemID(1001));
  EXPECT_FALSE(data().GetCanAutoBuyByItemID(700));  // the row may not auto-buy
}

TEST_F(BagDataTest, AFirstRunTicksTheDefaultRowsAndATextReadsAsAFirstRun) {
  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "a text stored" : "nothing stored");
    if (text) PlatformAdapter::SaveShareValue(kTicks.Key(), std::string("lots"));
    data_.reset();
    data_ = std::make_unique<BagData>();
    data().LoadAutoBuyRecordTab();
    std::vector<int> ticked;
    for (int i = 1; i <= 32; ++i)
      if (data().GetAutoBuyRecordVal(i)) ticked.push_back(i);
    EXPECT_EQ(ticked, (std::vector<int>{1, 3}));  // rows 1 and 3 tick by default; 4 may not auto-buy
    EXPECT_EQ(LogHas("stored auto-buy ticks are not a number"), text);
  }
}

TEST_F(BagDataTest, CountingQuestionsOverTheBag) {
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  items().SetDataList({Rec(5006, 1, 0, 1), Rec(5007, 1, 0, 2), Rec(561, 3, 0, 3), Rec(561, 4, 0, 4),
                       Rec(561, 2, 1, 5), Rec(561, 10, 0, 6), Rec(630, 1, 1, 7), Rec(630, 2, 1, 8)});
  // Circle 2 level 60 lies within circle 1..2 and level 50..80; circle 2 level 40 does not.
  EXPECT_EQ(data().getEQCountByLevel({1050, 2080}), 1);
  EXPECT_EQ(data().getEQCountByRange({5006, 5007, 630}), 4);
  // Stacks merge by item and binding: the bound 561 stands alone, the full one is left out.
  std::vector<std::vector<int64_t>> groups;
  for (BagData::MergeEntry& e : data().GetCanMergeItemTab()) {
    EXPECT_EQ(e.count, static_cast<int>(e.tab.size()));
    std::sort(e.tab.begin(), e.tab.end());
    groups.push_back(e.tab);
  }
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, (std::vector<std::vector<int64_t>>{{3, 4}, {7, 8}}));
  auto [count, one] = data().getItemInfo(561);
  EXPECT_EQ(count, 19);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->item_id, 561);
  auto [none, nothing] = data().getItemInfo(1001);
  EXPECT_FALSE(none.has_value());
  EXPECT_EQ(nothing, nullptr);
}

TEST_F(BagDataTest, WearUseAndRecycleConditionsAgainstTheRole) {
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  struct Case {
    const char* name;
    int item_id;
    int level, sex, prof;
    bool wear, use;
  };
  const std::vector<Case> cases = {
      {"level 49 below 50", 5001, 49, 0, 1, false, true},
      {"level 50, circle 2", 5001, 50, 0, 1, true, true},
      {"sex 2 fits nobody", 5002, 60, 0, 1, false, false},
      {"sex 2 fits nobody, either sex", 5002, 60, 1, 1, false, false},
      {"profession 0 fits all", 5003, 1, 0, 3, true, true},
      {"an empty condition list", 5004, 1, 0, 1, true, true},
      {"no condition list", 5011, 99, 0, 1, false, false},
      {"no config", 424242, 99, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, c.sex);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, c.prof);
    EXPECT_EQ(ItemData::IsEnoughEquipCond(c.item_id), c.wear);
    const ItemRecord rec = Rec(c.item_id, 1, 0, 1);
    EXPECT_EQ(ItemData::IsEnoughUseCond(&rec), c.use);
  }
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  // The circle and the fly-heaven level count from the condition's value up.
  const std::tuple<int, OBJ_ATTR, int64_t, bool> minimums[] = {
      {5001, OBJ_ATTR::ACTOR_CIRCLE, 1, false}, {5001, OBJ_ATTR::ACTOR_CIRCLE, 2, true},
      {5013, OBJ_ATTR::ACTOR_FLY_HEAVEN, 1, false}, {5013, OBJ_ATTR::ACTOR_FLY_HEAVEN, 2, true}};
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  for (const auto& [item, key, value, wear] : minimums) {
    role().SetAttr(key, value);
    EXPECT_EQ(ItemData::IsEnoughEquipCond(item), wear) << item << " at " << value;
  }
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  // A little rune of heaven level 3 needs identifying; at level 7 sex and profession decide.
  ItemRecord rune = Rec(5103, 1, 0, 1);
  EXPECT_FALSE(ItemData::IsEnoughUseCond(&rune));
  rune.smith_1 = 1;
  EXPECT_TRUE(ItemData::IsEnoughUseCond(&rune));
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  EXPECT_TRUE(ItemData::IsEnoughUseCond(&rune));
  ItemRecord rune7 = Rec(5107, 1, 0, 2);
  EXPECT_FALSE(ItemData::IsEnoughUseCond(&rune7));
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  EXPECT_TRUE(ItemData::IsEnoughUseCond(&rune7));
  EXPECT_FALSE(ItemData::IsEnoughUseCond(nullptr));

  // Two level conditions: the last counts.
  EXPECT_EQ(ItemData::GetItemLevel(5005).level, 40);
  EXPECT_EQ(ItemData::GetItemLevel(5006).circle, 2);
  EXPECT_EQ(ItemData::GetItemLevel(424242).level, 0);

  // Recycling: another profession's piece always; sex 2 counts as either sex; our own only
  // when it does not beat what is worn (equal scores do not); type 24 never.
  EquipData worn;
  EXPECT_TRUE(ItemData::GetIsCanRecycle(5008));
  EXPECT_FALSE(ItemData::GetIsCanRecycle(5009));  // nothing worn in its slot
  EXPECT_FALSE(ItemData::GetIsCanRecycle(5002));
  worn.ChangeDataInGrid(Rec(11011, 1, 0, 900));
  EXPECT_TRUE(ItemData::GetIsCanRecycle(5009));
  worn.ChangeDataInGrid(Rec(11012, 1, 0, 901));
  EXPECT_TRUE(ItemData::GetIsCanRecycle(5009));
  EXPECT_FALSE(ItemData::GetIsCanRecycle(5010));
  worn.RemoveDataInGrid(EquipIndex::Weapon);
  worn.ChangeDataInGrid(Rec(11061, 1, 0, 902));  // a ring: nothing in the weapon slot
  EXPECT_FALSE(ItemData::GetIsCanRecycle(5009));
}

// The star total, the rebirth level and the free VIP level come from their models; a model that
// is not there reads 0.
TEST_F(BagDataTest, StarRebirthAndFreeVipConditionsReadTheirModels) {
  EXPECT_FALSE(ItemData::IsEnoughEquipCond(5012));
  EquipStarCtrl stars;
  CirclesCtrl circles;
  VipFreeCtrl vip_free;
  ItemConfigRecord piece = Row(9001, ItemType::itBaseEquip);
  ItemConfigRecord wing = Row(9002, 24);  // not a star type: its stars do not count
  wing.star = 9;
  EquipStarData::SetWornSource([&](int type) {
    PieceList worn;
    for (const ItemConfigRecord* p : {&piece, &piece, &wing})
      if (p->type == type) worn.push_back(p);
    return worn;
  });
  struct Case {
    const char* name;
    int piece_star, rebirth, free_vip;
    bool wear;
  };
  const std::vector<Case> cases = {
      {"every condition met", 3, 2, 1, true},
      {"four stars", 2, 2, 1, false},
      {"rebirth level 1", 3, 1, 1, false},
      {"free VIP level 0", 3, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    piece.star = c.piece_star;
    CirclesData::Instance->SetCircleLv(c.rebirth);
    vip_free.vip_free_data->SetFreeVipLevel(c.free_vip);
    EXPECT_EQ(ItemData::IsEnoughEquipCond(5012), c.wear);
  }
  EquipStarData::SetWornSource(nullptr);
  EXPECT_EQ(stars.data->GetEquipStarByType(), 0);
  EXPECT_FALSE(ItemData::IsEnoughEquipCond(5012));
}

}  // namespace
