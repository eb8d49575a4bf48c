// Item config lookups: the table an id reaches, the completed record (one object per id, read
// only, its description following the profession), names, colours, the forge percentages, gift
// contents and a missing id.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "config/core/module_registry.h"
#include "game/common/money_type.h"
#include "game/equipment/equipment_data.h"
#include "runtime/ui/base_render.h"
#include "support/test_paths.h"

namespace {

// Each test installs a set of tables in the host, usually the fixture's with a few rows added, and
// then reads them through items() or ItemData's static lookups. A lookup goes from id to table row
// to the completed record, from which name, colour, price and score are answered. The role's
// profession and the forge table are shared state outside the item tables, so tests set them
// before the call that reads them. The shipped-table test instead loads the real modules into
// global handles and clears them at its end, and the last test follows a record into a drawn cell.
class ItemConfigTest : public BagHost {};

TEST_F(ItemConfigTest, TheIdChoosesTheTable) {
  struct Case {
    int id;
    const char* name;  // nullptr: no config
  } cases[] = {
      {100001, "表二首行"},  // the first id of StdItems2 is its first row
      {100002, "表二次行"},
      {99999, nullptr},      // below StdItems2: StdItems, which has no such row
      {100003, nullptr},     // past StdItems2's end: never a read past it
      {200001, "表三首行"},
      {200002, nullptr},
      {30, "金币袋"},
      {0, nullptr},
      {-7, nullptr},
  };
  for (const Case& c : cases) {
    const ItemConfigRecord* cfg = items().GetItemConfig(c.id);
    // An expected miss ends its round here, so the checks below can rely on a record being there.
    if (!c.name) {
      EXPECT_EQ(cfg, nullptr) << c.id;
      continue;
    }
    ASSERT_NE(cfg, nullptr) << c.id;
    EXPECT_EQ(cfg->name, c.name);
    // The record carries the full id that was asked for, which need not be the number in the row:
    // the row of 2001 holds 1.
    EXPECT_EQ(cfg->item_id, c.id);
  }
}

TEST_F(ItemConfigTest, AnAwardTypeWithIdZeroIsItsVirtualItem) {
  // Award type 4 with id 0 is redirected to 65507. Comparing pointers shows that the redirected
  // lookup shares the record and does not build a second one.
  const ItemConfigRecord* coin = items().GetItemConfig(65507);
  EXPECT_EQ(items().GetItemConfig(0, 4), coin);  // the same object
  EXPECT_EQ(items().GetItemConfig(0, 99), nullptr);  // no virtual item for that type
  EXPECT_EQ(items().GetItemConfig(0), nullptr);
  EXPECT_EQ(items().GetItemNameCommon(0, 10), "元宝");
  // A name lookup without a config answers the text "error", not an empty string, so a caller
  // can't use emptiness to detect a miss.
  EXPECT_EQ(items().GetItemName(0), "error");
  EXPECT_EQ(items().GetItemNameCommon(0, 99), "error");
  EXPECT_EQ(ItemData::GetVirtualItemId(4), 65507);
  EXPECT_EQ(ItemData::GetVirtualItemId(3), std::nullopt);
}

TEST_F(ItemConfigTest, DerivedFields) {
  Tables t = Fixture();
  t.items[40] = Row(40, ItemType::itDailyUse, "超品", 11);  // above the second red
  t.items[41] = Row(41, ItemType::itDailyUse, "负品", -1);
  t.items[42] = Row(42, ItemType::itDailyUse, "橙品", GameEnum::ITEM_COLOR_ORANGE);
  t.items[42].breakId = 7;
  t.items[42].flags["canDeal"] = true;
  InstallTables(std::move(t));
  struct Case {
    int id;
    const char* color;
  } colours[] = {{40, "1cf21c"}, {41, "1cf21c"}, {42, "ff7c07"}, {30, "1cf21c"}, {34, "fff7d8"}};
  // A quality outside the colour list, 11 above it or -1 below it, falls back to the green 1cf21c
  // instead of reading past the list. Item 30 gets the same colour, so green alone does not show
  // that a fallback took place.
  for (const Case& c : colours) EXPECT_EQ(items().GetItemConfig(c.id)->color, c.color) << c.id;

  const ItemConfigRecord* orange = items().GetItemConfig(42);
  EXPECT_EQ(orange->show_quality, GameEnum::ITEM_COLOR_ORANGE);
  // The row's breakId becomes the record's composeFlag, and a flag absent from the row reads as
  // false, as item 40 shows below.
  EXPECT_EQ(orange->composeFlag, 7);
  EXPECT_TRUE(orange->canDeal);
  EXPECT_FALSE(items().GetItemConfig(40)->canDeal);
  EXPECT_EQ(orange->getWay, "空！！");
  EXPECT_EQ(orange->desc, "");
  EXPECT_EQ(orange->useType, 0);
  EXPECT_EQ(items().GetItemConfig(1001)->getWay, "[获取途径]  商城、新手任务");
  EXPECT_EQ(items().GetItemColor(42), COLOR3B.COLOR_FF7C07);
  EXPECT_EQ(items().GetItemColor(777), COLOR3B.GREEN);  // no config
  // The last argument asks for rich text: the name is wrapped in a wordcolor tag with the record's
  // own colour.
  EXPECT_EQ(items().GetItemName(42, nullptr, true), "{wordcolor;ff7c07;橙品}");
}

TEST_F(ItemConfigTest, OneReadOnlyObjectPerIdWhoseDescriptionFollowsTheProfession) {
  const ItemConfigRecord* first = items().GetItemConfig(2001);
  EXPECT_EQ(first->desc, "学习战士技能{wordcolor;1cf21c;烈火剑法}");
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  const ItemConfigRecord* again = items().GetItemConfig(2001);
  // The description changes inside the one shared record, so a caller holding the old pointer sees
  // the new text too. Copy the text if it has to survive a change of profession.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->desc, "学习道士技能{wordcolor;1cf21c;召唤神兽}");
  // The table's own row is not the model's record, and stays as shipped.
  EXPECT_NE(FindItemRow(2001), first);
  EXPECT_EQ(FindItemRow(2001)->item_id, 1);
}

TEST_F(ItemConfigTest, AMissingIdIsLoggedEveryTimeAndNotCached) {
  EXPECT_EQ(items().GetItemConfig(555), nullptr);
  EXPECT_TRUE(LogHas("找不到物品配置,id:555版本号：0"));
  EXPECT_EQ(items().GetItemConfig(555), nullptr);
  // Two misses, two log entries: a failed lookup is neither remembered nor silenced.
  EXPECT_EQ(LogCount("找不到物品配置,id:555"), 2u);
  Tables t = Fixture();
  t.items[555] = Row(555, ItemType::itDailyUse, "补上");
  InstallTables(std::move(t));
  ASSERT_NE(items().GetItemConfig(555), nullptr);  // the retry finds the row now there
  // Row 555 exists but sets no price, and 556 does not exist; both answer 0, so a price of 0 does
  // not prove that an item is known.
  EXPECT_EQ(items().GetItemSellPrice(555), 0);
  EXPECT_EQ(items().GetItemSellPrice(556), 0);
  EXPECT_EQ(items().GetItemScore(556), 0);
}

TEST_F(ItemConfigTest, ScorePricesAndBaseVo) {
  // weights: 9 and 11 count 10 each
  EXPECT_EQ(items().GetItemScore(11012), 30 * 10 + 60 * 10);
  // The record form gives 100 + 200 = 300 against 900 for 11012, the gap on which the
  // better-equipment tests rely.
  EXPECT_EQ(items().GetItemScore(Rec(11011, 1, 0, 1)), 10 * 10 + 20 * 10);
  Tables t = Fixture();
  t.items[43] = Row(43, ItemType::itDailyUse);
  t.items[43].sellprice = 120;
  t.items[43].recyclget = 8;
  InstallTables(std::move(t));
  EXPECT_EQ(items().GetItemSellPrice(43), 120);
  EXPECT_EQ(items().GetItemRecycleGet(43), 8);
  // The result is an optional copy, so a null row yields an empty value that must be tested before
  // use.
  std::optional<ItemConfigRecord> vo = ItemData::CreateItemBaseVo(FindItemRow(43));
  ASSERT_TRUE(vo);
  EXPECT_EQ(vo->item_id, 43);
  EXPECT_FALSE(ItemData::CreateItemBaseVo(nullptr));
}

TEST_F(ItemConfigTest, ForgePercentages) {
  auto forge = std::make_shared<EquipForgeTable>();
  forge->up_quality = {{0, 100}, {1, 110}, {2, 125}, {3, 133}};
  forge->strength_base = {{0, 0}, {1, 5}};
  EquipmentData::SetConfig(forge);
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(0), 0);
  // The added percent is measured against level 0: 125 against 100 gives 25.
  // GetEquipQualityPercent below returns the row's number as it stands, 110 for level 1. A level
  // without a row gives an empty optional, which differs from level 0's real 0.
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(2), 25);
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(3), 33);  // rounded down
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(9), std::nullopt);
  EXPECT_EQ(ItemData::GetEquipQualityPercent(1), 110);
  EXPECT_EQ(ItemData::GetEquipStrengthPercent(1), 5);
  EXPECT_EQ(ItemData::GetEquipStrengthPercent(2), std::nullopt);
  auto zero = std::make_shared<EquipForgeTable>();
  // With 0 as the base there is no ratio to form, so the answer is empty even though level 1 has a
  // row.
  zero->up_quality = {{0, 0}, {1, 110}};
  EquipmentData::SetConfig(zero);
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(1), std::nullopt);  // the first row's percent is 0
  // The forge table is static and would stay set for later tests.
  EquipmentData::SetConfig(nullptr);
}

TEST_F(ItemConfigTest, GiftContentsLeaveOutItemsWithoutConfig) {
  GiftRow row{{"id", 3050}, {"item_num", 3}, {"item_1_id", 561}, {"item_1_num", 2}, {"is_bind_1", 1},
              {"item_2_id", 4444}, {"item_2_num", 1}, {"item_3_id", 30}, {"item_3_num", 5}};
  GiftConfig gift = items().CompleteGift(3050, row);
  // The row announces three items, but 4444 has no config and is dropped, so item 30 moves up from
  // third place to index 1. An index into item_data is therefore not the number in the row's keys.
  // Item 30 has no is_bind_3 key and reads as unbound.
  ASSERT_EQ(gift.item_data.size(), 2u);
  EXPECT_EQ(gift.item_data[0].cfg.name, "回血药剂");
  EXPECT_EQ(gift.item_data[0].num, 2);
  EXPECT_EQ(gift.item_data[0].isbind, 1);
  EXPECT_EQ(gift.item_data[1].cfg.item_id, 30);
  EXPECT_EQ(gift.item_data[1].isbind, 0);
  EXPECT_TRUE(LogHas("gift 3050 names item 4444 without config"));
  // The copies are the caller's: the model's record is untouched.
  gift.item_data[0].cfg.name = "改";
  EXPECT_EQ(items().GetItemConfig(561)->name, "回血药剂");
}

TEST_F(ItemConfigTest, ProfessionTextsAndConstantAnswers) {
  struct Row2 {
    ItemData::ProfDesc desc;
  };
  std::vector<Row2> rows{{std::string("同")}, {std::vector<std::string>{"战", "法", "道"}},
                         {std::vector<std::string>{"战"}}};
  // The profession has to be set first, because DealItemDes settles the texts in place: profession
  // 2 takes the second entry.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  ItemData::DealItemDes(rows);
  EXPECT_EQ(std::get<std::string>(rows[0].desc), "同");
  EXPECT_EQ(std::get<std::string>(rows[1].desc), "法");
  // This list has one entry, so profession 2 finds none and gets the placeholder text. The row
  // holds a plain string afterwards, like the others.
  EXPECT_EQ(std::get<std::string>(rows[2].desc), "空！");
  for (int id : {500, 501, 502}) EXPECT_TRUE(ItemData::GetIsTransferStone(id)) << id;
  for (int id : {499, 503}) EXPECT_FALSE(ItemData::GetIsTransferStone(id)) << id;
  EXPECT_TRUE(ItemData::GetIsStuff(102));
  EXPECT_TRUE(ItemData::GetIsStuff(128));
  EXPECT_FALSE(ItemData::GetIsStuff(103));
  EXPECT_TRUE(ItemData::GetIsDrug(103));
  EXPECT_TRUE(ItemData::GetIsDrug(104));
  EXPECT_FALSE(ItemData::GetIsDrug(106));
  EXPECT_FALSE(ItemData::IsCompose(30));
  EXPECT_EQ(ItemData::GetEquipTypeName(GameEnum::EQUIP_TYPE_TOUKUI), "头盔");
  EXPECT_EQ(ItemData::GetEquipTypeName(99), "");
}

}  // namespace

namespace {

// The shipped tables fix the virtual items: the award map names the shared constants' ids, and
// each of them is a virtual item row.
TEST(ShippedVirtualItems, TheAwardMapAndTheConstantsAgree) {
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  RegisterItemTables(registry);
  for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                             table_path::kAwardItemIdDef})
    ASSERT_TRUE(registry.Require(std::string(m))) << m;
  auto virtuals = registry.Require(std::string(table_path::kAutoItemFolder) + "virtual_auto").As<ItemAutoTable>();
  ASSERT_NE(virtuals, nullptr);
  EXPECT_EQ(ItemData::GetVirtualItemId(tagAwardType::qatBindMoney), COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN);
  EXPECT_EQ(ItemData::GetVirtualItemId(tagAwardType::qatBindYuanbao), COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL);
  EXPECT_EQ(ItemData::GetVirtualItemId(tagAwardType::qatExp), COMMON_CONSTS::VIRTUAL_ITEM_EXP);
  for (int id : {COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, COMMON_CONSTS::VIRTUAL_ITEM_EXP,
                 COMMON_CONSTS::VIRTUAL_ITEM_NVWASHI, COMMON_CONSTS::VIRTUAL_ITEM_XIANHUN, COMMON_CONSTS::VIRTUAL_ITEM_YUANLI}) {
    // Being in the virtual table is not enough; the id must also be reachable through the general
    // row lookup, which the next check covers.
    EXPECT_TRUE(virtuals->count(id)) << id;
    ASSERT_NE(FindItemRow(id), nullptr) << id;
    EXPECT_EQ(FindItemRow(id)->type, ItemType::itVirtualItem);
  }
  // Every currency the counts read has a virtual item.
  for (int type : {tagAwardType::qatMoney, tagAwardType::qatYuanbao, tagAwardType::TIAN_DAO_COIN,
                   tagAwardType::qatBabySkillPoint, tagAwardType::qatGuildContribution, tagAwardType::qatOfficialPostValue,
                   tagAwardType::qatActivityScore, tagAwardType::qatBabyPracticeVal, tagAwardType::qatDmkjJifen,
                   tagAwardType::qatHonorPoint, tagAwardType::qatElementFire})
    EXPECT_TRUE(ItemData::GetVirtualItemId(type)) << type;
  EXPECT_EQ(AwardType[4], MoneyType::Coin);
  EXPECT_EQ(AwardType[22], MoneyType::TIAN_DAO_COIN);
  // An award type may have no money type, so the entry is an optional to be checked before use.
  EXPECT_EQ(AwardType[10], std::nullopt);
  // The item tables are global handles as well and would otherwise replace the fixture's view for
  // later tests.
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
}

}  // namespace

namespace {

class ItemCellTest : public BagHost {};

TEST_F(ItemCellTest, ACellDrawsTheItemsOwnIconAndQualityFrame) {
  // Starts from the tables now in use, so that the icon of item 700 is the one thing that differs.
  Tables t = Current();
  t.items[700].icon = 9123;
  InstallTables(std::move(t));
  BaseCell cell;
  cell.SetData(Rec(700, 2, 0, 1));  // quality 2 in its config
  EXPECT_EQ(cell.icon()->getTexturePath(), "res/xui/item/9123.png");
  EXPECT_TRUE(cell.quality_frame()->isVisible());
  EXPECT_EQ(cell.quality_frame()->getTexturePath(), "res/xui/common/quality_2.png");
  // The same cell is filled again after showing a frame, so SetData has to hide the old frame as
  // well as show new ones.
  cell.SetData(Rec(34, 1, 0, 2));  // white: no frame
  EXPECT_FALSE(cell.quality_frame()->isVisible());
  ItemRecord unknown = Rec(4444, 1, 0, 3);
  unknown.quality = 3;  // an item the model does not know keeps the record's quality
  cell.SetData(unknown);
  // Without a config there is no icon number, and the item id itself names the picture.
  EXPECT_EQ(cell.icon()->getTexturePath(), "res/xui/item/4444.png");
  EXPECT_EQ(cell.quality_frame()->getTexturePath(), "res/xui/common/quality_3.png");
}

}  // namespace
