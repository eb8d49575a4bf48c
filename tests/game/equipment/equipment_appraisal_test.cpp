// The workshop model's appraisal line over small tables of our own: the packed words and their
// text, the worn status and line reads, the bag lists a wash and a wash change may take, the
// choice of a wash change with its preview, the table lookups, and the pending result that the
// server's appraisal message fills through the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/server/appraisal_tables.h"
#include "equipment_host.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"

namespace {

// Equipment of item type 1 (a circle-3 level-70 type row) and 2 (circle 1), one of type 3
// without a row; their needs are (circle, level).
constexpr int kC3L80 = 31001, kC3L60 = 31002, kC2L80 = 31003, kNoCircle = 31004, kOtherType = 31005,
              kNoRow = 31006, kCircleTwice = 31007;
constexpr int kApprItem = 4911, kHigherApprItem = 4912, kPrimaryStone = 4913, kShiftItem = 4915;

ItemConfigRecord Piece(int id, int type, std::vector<ItemUseCond> conds) {
  ItemConfigRecord r = Row(id, type, "装备", 3);
  if (!conds.empty()) r.conds = std::move(conds);
  return r;
}

ItemRecord Gear(int item_id, int64_t series, int index = 0, int64_t smith_1 = 0) {
  ItemRecord r = Rec(item_id, 1, 0, series, index);
  r.smith_1 = smith_1;
  return r;
}

int64_t Word(int type, int sign, int64_t value) { return (value << 16) | (sign << 8) | type; }

AppraisalEquipTable Table() {
  AppraisalEquipTable t;
  t.rows = {{{{0, kApprItem, 1, 20}}, true}, {{{0, kHigherApprItem, 1, std::nullopt}}, false}, {{{10, 0, 100, {}}}, {}}};
  t.AppraisalItemType = AppraisalItemTypeRow{1, 2};
  t.AppraisalItemCfg = {{{{0, kPrimaryStone, 2, 10}}}, {{{0, 4914, std::nullopt, 30}}}};
  t.AppraisalAttrCfg = {{{{5, {2000, 5000}}, {9, {100, 300}}}}, {{{21, {100, 300}}}}};
  t.EquipTypeCfg = {{1, 30070, 0}, {2, 10001, 0}};
  t.AppraisalShiftConsumeCfg = AppraisalCostRow{{{0, kShiftItem, 1, 50}}};
  return t;
}

AppraisalAttrRows AttrRows() {
  AppraisalAttrRows rows;
  rows[5] = {true, false, 1000, 5000};
  rows[9] = {false, false, 50, 300};
  return rows;
}

class Appraisal : public EquipmentHost {
 protected:
  Appraisal() {
    BagHost::Tables t = BagHost::Current();
    using U = UseCondition;
    for (ItemConfigRecord r : {Piece(kC3L80, 1, {{U::ucLevel, 80}, {U::ucMinCircle, 3}}),
                               Piece(kC3L60, 1, {{U::ucLevel, 60}, {U::ucMinCircle, 3}}),
                               Piece(kC2L80, 1, {{U::ucLevel, 80}, {U::ucMinCircle, 2}}),
                               Piece(kNoCircle, 1, {{U::ucLevel, 90}}),
                               Piece(kOtherType, 2, {{U::ucLevel, 80}, {U::ucMinCircle, 3}}),
                               Piece(kNoRow, 3, {{U::ucMinCircle, 5}}),
                               Piece(kCircleTwice, 1, {{U::ucMinCircle, 1}, {U::ucMinCircle, 4}})})
      t.items[r.id] = r;
    for (int id : {kApprItem, kHigherApprItem, kPrimaryStone, 4914, kShiftItem})
      t.items[id] = Row(id, ItemType::itFunctionItem, "材料", 3);
    BagHost::InstallTables(std::move(t));
  }
  ScopedTable<decltype(AppraisalEquipCfg), AppraisalEquipTable> table_{AppraisalEquipCfg, Table()};
  ScopedTable<decltype(AppraisalAttrTable), AppraisalAttrRows> attrs_{AppraisalAttrTable, AttrRows()};
  EquipmentData model;
};

std::vector<int64_t> Series(const std::vector<ItemRecord>& list) {
  std::vector<int64_t> out;
  for (const ItemRecord& r : list) out.push_back(r.series);
  return out;
}

TEST_F(Appraisal, WordsUnpackToTypeSignAndTheWholeValue) {
  using W = EquipmentData::AppraisalWord;
  struct Case {
    const char* what;
    int64_t word;
    W want;
  } cases[] = {
      {"an empty line", 0, {}},
      {"type 5, sign 1, value 300", Word(5, 1, 300), {5, 1, 300}},
      {"a value past 32 bits", Word(9, 0, int64_t{5} << 32), {9, 0, int64_t{5} << 32}},
      {"a negative word is read as empty", -Word(5, 1, 300), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetAppraisalAttrByNumberVal(c.word), c.want) << c.what;
  // The wash attributes of a record read the same words and leave the empty ones out.
  ItemRecord r = Gear(kC3L80, 1, 0, Word(5, 1, 300));
  r.smith_2 = -1;
  r.smith_3 = Word(9, 0, 7);
  r.smith_count = 3;
  const std::vector<ItemStaticAttr> wash = CommonDataManager::GetOneEquipWashAttr(r);
  ASSERT_EQ(wash.size(), 2u);
  EXPECT_EQ(wash[0].type, 5);
  EXPECT_EQ(wash[0].value, 300);
  EXPECT_EQ(wash[1].type, 9);
}

TEST_F(Appraisal, AttributeTextDividesOnlyWhereTheTypeRowSaysSo) {
  struct Case {
    const char* what;
    int type;
    const char* shown;
    const char* not_shown;
  } cases[] = {
      {"divided", 5, "0.15", "1500"},
      {"not divided", 9, "1500", "0.15"},
      {"a type without a row", 11, "1500", "0.15"},
  };
  for (const Case& c : cases) {
    const std::string text = EquipmentData::GetAttrContentByParam(c.type, 1500);
    EXPECT_NE(text.find(c.shown), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(text.find(c.not_shown), std::string::npos) << c.what << ": " << text;
  }
}

TEST_F(Appraisal, WornStatusAndLineWords) {
  EXPECT_EQ(EquipmentData::GetEquipIsAppraisalByEquipIndex(0), 0) << "nothing worn";
  std::map<int, ItemRecord> worn{{0, Gear(kC3L80, 1)}, {1, Gear(kC3L80, 2, 0, Word(5, 0, 0))}};
  equip().SetDataList(worn);
  EXPECT_EQ(EquipmentData::GetEquipIsAppraisalByEquipIndex(0), 2) << "smith_1 0";
  EXPECT_EQ(EquipmentData::GetEquipIsAppraisalByEquipIndex(1), 1) << "a type with value 0";

  ItemRecord r;
  r.smith_1 = 11;
  r.smith_2 = 12;
  r.smith_3 = 13;
  r.smith_4 = 14;
  r.smith_5 = 15;
  const int64_t want[] = {0, 11, 12, 13, 14, 15, 0};
  for (int line = 0; line <= 6; ++line) EXPECT_EQ(EquipmentData::GetAppraisalValByIndex(&r, line), want[line]) << line;
  EXPECT_EQ(EquipmentData::GetAppraisalValByIndex(nullptr, 1), 0);
}

TEST_F(Appraisal, TheWashListTakesPiecesNeedingATypeRowsCircle) {
  items().SetDataList({Gear(kC3L80, 1, 0), Gear(kC3L60, 2, 1), Gear(kC2L80, 3, 2), Gear(kNoCircle, 4, 3),
                       Gear(kOtherType, 5, 4), Gear(kNoRow, 6, 5), Gear(kCircleTwice, 7, 6)});
  std::set<int64_t> listed;
  for (const auto& item : EquipmentData::GetCanWashEquipList()) listed.insert(item->series);
  // Circle 3 meets type 1's circle part whatever the level; circle 2 does not; no circle never;
  // the last circle condition counts; type 2 asks circle 1; type 3 has no row.
  EXPECT_EQ(listed, (std::set<int64_t>{1, 2, 5, 7}));
  ASSERT_NE(EquipmentData::GetAppraisalEquipTypeCfgByEquipType(2), nullptr);
  EXPECT_EQ(EquipmentData::GetAppraisalEquipTypeCfgByEquipType(2)->EquipNeedLevel, 10001);
  EXPECT_EQ(EquipmentData::GetAppraisalEquipTypeCfgByEquipType(3), nullptr);
  // Every bag equipment, in cell order.
  std::vector<int64_t> all, by_cell;
  for (const auto& item : EquipmentData::GetCanAppraisalEquipList()) all.push_back(item->series);
  for (const auto& [cell, item] : items().GetBagItemDataList()) by_cell.push_back(item->series);
  EXPECT_EQ(all.size(), 7u);
  EXPECT_EQ(all, by_cell);
}

TEST_F(Appraisal, TheWashChangeListAndItsTargets) {
  // Without a source: worn pieces with a line, then bag pieces with one, from position 0; a
  // piece whose only word is smith_5 has no line.
  ItemRecord only_fifth = Gear(kC3L80, 12, 1);
  only_fifth.smith_5 = Word(5, 0, 9);
  equip().SetDataList({{3, Gear(kC3L80, 11, 0, Word(5, 0, 100))}, {5, only_fifth}, {0, Gear(kC3L80, 10, 0, Word(9, 0, 1))}});
  items().SetDataList({Gear(kC3L80, 20, 0, Word(5, 0, 200)), Gear(kC3L60, 21, 1), Gear(kC3L80, 22, 2, Word(9, 0, 3))});
  EXPECT_EQ(Series(model.GetWashBagList()), (std::vector<int64_t>{10, 11, 20, 22}));

  // A source of type 1 (circle 3, level 70): the pieces of its type meeting both parts, never
  // the source nor the target, never another type.
  model.SetWashChangeEquip(Gear(kC3L80, 20, 0, Word(5, 0, 200)));
  items().SetDataList({Gear(kC3L80, 20, 0, Word(5, 0, 200)), Gear(kC3L80, 30, 1), Gear(kC3L60, 31, 2),
                       Gear(kC2L80, 32, 3), Gear(kOtherType, 33, 4), Gear(kC3L80, 34, 5)});
  equip().SetDataList({});
  EXPECT_EQ(Series(model.GetWashBagList()), (std::vector<int64_t>{30, 34}));
  model.SetWashChangeEquip(Gear(kC3L80, 34, 5));
  EXPECT_EQ(Series(model.GetWashBagListByType()), (std::vector<int64_t>{30}));
}

TEST_F(Appraisal, ChoosingSourceThenTargetsRebuildsThePreview) {
  ItemRecord source = Gear(kC3L80, 1, 0, 0);
  source.smith_2 = Word(9, 0, 5);
  ItemRecord target = Gear(kC3L80, 2, 1, Word(5, 0, 700));
  target.smith_3 = Word(21, 0, 4);
  target.strengthen_level = 9;
  // Without a source the preview stays unset.
  model.SetPreViewEquip();
  EXPECT_FALSE(model.GetPreViewEquip());

  model.SetWashChangeEquip(source);
  EXPECT_EQ(model.GetWashChangeEquip()->series, 1);
  EXPECT_FALSE(model.GetNeedWashChangeEquip());
  EXPECT_FALSE(model.GetPreViewEquip());
  model.SetWashChangeEquip(target);
  ASSERT_TRUE(model.GetPreViewEquip());
  const ItemRecord& preview = *model.GetPreViewEquip();
  EXPECT_EQ(preview.series, 2);
  EXPECT_EQ(preview.strengthen_level, 9);
  EXPECT_EQ(preview.smith_1, 0) << "the source's 0 overwrites the target's word";
  EXPECT_EQ(preview.smith_2, Word(9, 0, 5));
  EXPECT_EQ(preview.smith_3, 0);
  EXPECT_EQ(model.GetNeedWashChangeEquip()->smith_1, Word(5, 0, 700)) << "the target itself is untouched";

  model.SetWashChangeEquip(Gear(kC3L80, 3, 2, Word(5, 0, 1)));
  EXPECT_EQ(model.GetWashChangeEquip()->series, 1) << "a third choice keeps the source";
  EXPECT_EQ(model.GetNeedWashChangeEquip()->series, 3);
  EXPECT_EQ(model.GetPreViewEquip()->series, 3);

  model.InitWashChangeEquip();
  EXPECT_FALSE(model.GetWashChangeEquip() || model.GetNeedWashChangeEquip() || model.GetPreViewEquip());
}

TEST_F(Appraisal, TableLookups) {
  // The top test compares the undivided value with the line's highest top.
  EXPECT_TRUE(EquipmentData::GetIsMaxValue(1, 5, 5000));
  EXPECT_FALSE(EquipmentData::GetIsMaxValue(1, 5, 2000));
  EXPECT_FALSE(EquipmentData::GetIsMaxValue(1, 21, 300)) << "another line's type";
  EXPECT_FALSE(EquipmentData::GetIsMaxValue(3, 5, 5000)) << "a line without a row";

  // Stone costs: held, needed (1 when the row names no count), gold for the needed count.
  items().SetDataList({Rec(kPrimaryStone, 3, 0, 40, 0)});
  using C = EquipmentData::WashStoneCost;
  EXPECT_EQ(EquipmentData::GetCostConsumeNameAndNum(1), (C{3, 2, 20}));
  EXPECT_EQ(EquipmentData::GetCostConsumeNameAndNum(2), (C{0, 1, 30}));
  EXPECT_EQ(EquipmentData::GetCostConsumeNameAndNum(3), std::nullopt);

  // Appraisal items: the numbered rows' items, and the move's own item too.
  items().SetDataList({});
  EXPECT_FALSE(EquipmentData::GetIsHaveAppraisalItem());
  items().SetDataList({Rec(kShiftItem, 1, 0, 41, 0)});
  EXPECT_TRUE(EquipmentData::GetIsHaveAppraisalItem());
  items().SetDataList({Rec(kHigherApprItem, 1, 0, 42, 0)});
  EXPECT_TRUE(EquipmentData::GetIsHaveAppraisalItem());

  // The washed equipment follows a bag change of its cell only with its own series.
  items().SetDataList({Gear(kC3L80, 50, 0, Word(5, 0, 1))});
  model.SetWashItemSeries(0, 51);
  EXPECT_FALSE(model.GetTempItemSeries());
  model.SetWashItemSeries(1, 50);
  EXPECT_FALSE(model.GetTempItemSeries()) << "another cell";
  model.SetWashItemSeries(0, 50);
  ASSERT_TRUE(model.GetTempItemSeries());
  EXPECT_EQ(model.GetTempItemSeries()->series, 50);
  model.SetWashItemSeries(0, std::nullopt);
  EXPECT_EQ(model.GetTempItemSeries()->series, 50);

  // Without the tables nothing is found and nothing throws.
  AppraisalEquipCfg.reset();
  EXPECT_FALSE(EquipmentData::GetIsMaxValue(1, 5, 5000));
  EXPECT_EQ(EquipmentData::GetCostConsumeNameAndNum(1), std::nullopt);
  EXPECT_EQ(EquipmentData::GetAppraisalEquipCfg(), nullptr);
}

TEST_F(Appraisal, ThePendingResultComesWithTheServersMessage) {
  // Unset, and the setters store 0 for nothing.
  EXPECT_EQ(model.GetTempAppraisalEquipSeries(), 0);
  EXPECT_EQ(model.GetTempAppraisalOperatorType(), 0);
  EXPECT_TRUE(model.GetTempAppraisalAttrVal().empty());
  model.SetTempAppraisalEquipSeries(9);
  model.SetTempAppraisalEquipSeries(std::nullopt);
  EXPECT_EQ(model.GetTempAppraisalEquipSeries(), 0);
  model.SetTempAppraisalOperatorType(std::nullopt);
  EXPECT_EQ(model.GetTempAppraisalOperatorType(), 0);

  SinkNet net;
  net.Connect();
  Step(0);
  EquipmentCtrl ctrl;
  auto deliver = [&](const SCEquipAppraisalInfo& m) {
    net.sink().Inject(m);
    Step(0);
  };
  SCEquipAppraisalInfo wash;
  wash.operatorType = 1;
  wash.equip_series = 777;
  wash.attr_list = {Word(5, 0, 10), 0, Word(9, 0, 3)};
  deliver(wash);
  EXPECT_EQ(model.GetTempAppraisalEquipSeries(), 777);
  EXPECT_EQ(model.GetTempAppraisalOperatorType(), 1);
  EXPECT_EQ(model.GetTempAppraisalAttrVal(), (std::map<int, int64_t>{{1, Word(5, 0, 10)}, {2, 0}, {3, Word(9, 0, 3)}}))
      << "a line of 0 is pending too";

  SCEquipAppraisalInfo without_words;
  without_words.equip_series = 778;
  deliver(without_words);
  EXPECT_EQ(model.GetTempAppraisalEquipSeries(), 778);
  EXPECT_EQ(model.GetTempAppraisalOperatorType(), 0);
  EXPECT_EQ(model.GetTempAppraisalAttrVal().size(), 3u) << "a message without words keeps the words";

  SCEquipAppraisalInfo too_many;
  too_many.attr_list = {1, 2, 3, 4, 5, 6};
  deliver(too_many);
  EXPECT_EQ(model.GetTempAppraisalAttrVal(), (std::map<int, int64_t>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

}  // namespace
