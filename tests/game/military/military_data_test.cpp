// The military model over small track tables and the shipped item configs: the slot list and
// advance look-ups, the amplify levels and suit tiers, the rank shop's targets and rows, the
// decompose rows and the command tokens with their reminder.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "military_host.h"
#include "support/bag_stack.h"

namespace {

using MilitaryModel = MilitaryHost;

// A slot's level is not stored on the piece: it is the number of the row in the profession's level
// table that lists the item. Piece(1, 3, 0) is 7540 + 0 + 16 + 0 = 7556, found in row 3 of
// profession 1. Piece(2, 4, 1) is 7605, which only profession 2's rows list, so slot 2 stays at
// level 0 for a role of profession 1.
TEST_F(MilitaryModel, SlotsTakeTheWornPiecesAndTheirLevels) {
  EXPECT_EQ(model().GetMilitaryEqList(3).slot, 3) << "before the list is built";
  EXPECT_FALSE(model().GetMilitaryEqList(3).item);
  Set({.worn = std::map<int, int>{{EquipIndex::itMilitaryWeaponPos, Piece(1, 3, 0)}, {EquipIndex::itMilitaryWeaponPos + 1, Piece(2, 4, 1)},
                {EquipIndex::itMilitaryShoesPos, Piece(1, 5, 7)}}});
  model().SetMilitaryGridData();
  const MilitarySlotEntry one = model().GetMilitaryEqList(1);
  EXPECT_EQ(one.ItemId(), Piece(1, 3, 0));
  EXPECT_EQ(one.strengthen_level, 3);
  EXPECT_EQ(model().GetMilitaryEqList(2).strengthen_level, 0) << "another profession's piece";
  const MilitarySlotEntry empty = model().GetMilitaryEqList(3);
  EXPECT_FALSE(empty.item);
  EXPECT_EQ(empty.img_id, 7542);
  EXPECT_EQ(empty.strengthen_level, 0);
  EXPECT_EQ(model().GetMilitaryEqList(7).img_id, 7544) << "slots 7 and 8 share their placeholder";
  // The empty slot shows its placeholder's attributes now and as its next level.
  const auto* placeholder = ItemData::Config(7542);
  ASSERT_NE(placeholder, nullptr);
  ASSERT_TRUE(model().GetMilitaryEqCfg(3, 0));
  EXPECT_EQ(model().GetMilitaryEqCfg(3, 0)->size(), placeholder->staitcAttrs.size());
  ASSERT_TRUE(model().GetMilitaryEqNextAttrCfg(3, 0));
  EXPECT_EQ(model().GetMilitaryEqNextAttrCfg(3, 0)->item_id, 7542);
  // Slot 1 at level 3: its own piece now, the level-4 award next.
  EXPECT_EQ(model().GetMilitaryEqCfg(1, 3)->size(), ItemData::Config(Piece(1, 3, 0))->staitcAttrs.size());
  // The next level comes from the award of the slot's advance row, here Piece(1, 4, 0) = 7564, and
  // not from the worn item.
  EXPECT_EQ(model().GetMilitaryEqNextAttrCfg(1, 3)->item_id, Piece(1, 4, 0));
  // The top level has no next level and no cost of a sixth.
  EXPECT_EQ(model().GetMilitaryEqList(10).strengthen_level, 5);
  EXPECT_FALSE(model().GetMilitaryEqNextAttrCfg(10, 5));
  EXPECT_EQ(MilitaryData::GetMilitaryEqConsume(10, 6), nullptr);
  // Slots and levels count from 1, so slot 0 has no cost row.
  EXPECT_EQ(MilitaryData::GetMilitaryEqConsume(0, 1), nullptr);
  ASSERT_NE(MilitaryData::GetMilitaryEqConsume(10, 5), nullptr);
  // The host's table asks for as many stones as the level, so the fifth row costs 5.
  EXPECT_EQ(MilitaryData::GetMilitaryEqConsume(10, 5)->consume.front().count, 5);
}

TEST_F(MilitaryModel, AnAdvanceRowWithoutAwardOrAPieceWithoutConfigGivesNoAttributes) {
  // The shared table is const, so the test changes a copy and installs that. Index [0][0][3] is
  // profession 1, slot 1, the row leading to level 4.
  CrossMilitaryTable t = *CrossMilitaryConfig;
  t.LevelUpCfg[0][0][3].award.reset();
  // Listing 99999 in the first level row lets the worn piece resolve to level 1 although it has no
  // item config. This keeps the missing config apart from an unknown level.
  t.MilitaryEqLvCfg[0][0].push_back(99999);
  CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(t);
  Set({.worn = std::map<int, int>{{EquipIndex::itMilitaryWeaponPos, 99999}}});
  model().SetMilitaryGridData();
  EXPECT_EQ(model().GetMilitaryEqList(1).strengthen_level, 1);
  EXPECT_FALSE(model().GetMilitaryEqCfg(1, 1)) << "an item without a config";
  // The level passed in decides the row, not the slot's own level of 1: 3 leads to the row for
  // level 4, whose award was removed.
  EXPECT_FALSE(model().GetMilitaryEqNextAttrCfg(1, 3)) << "a row without award";
}

TEST_F(MilitaryModel, AmplifyLevelsTotalsAndSuitTiers) {
  SCMilitaryZzLevelInfo msg;
  // Pairs of slot and level. Slots 1, 2 and 4 remain; the total adds 2 + 3 and ends at the gap, so
  // slot 4's 5 is left out.
  msg.tLevelList = {{0, 9}, {1, 2}, {2, 3}, {4, 5}, {11, 9}};
  model().SetMilitaryEfLvList(msg);
  EXPECT_EQ(model().GetMilitaryEfLvList().size(), 3u) << "slots 0 and 11 ignored";
  EXPECT_TRUE(LogHas("[MilitaryData] amplify level of slot 11 ignored"));
  EXPECT_EQ(model().GetMilitaryEfLv(3), 0);
  EXPECT_EQ(model().GetAllEfLeve(), 5) << "stops at slot 3, which has no entry";
  EXPECT_EQ(model().GetCurMilitaryEfLvConfig(), nullptr) << "no tier at or below 5";
  ASSERT_NE(model().GetNextMilitaryEfLvConfig(), nullptr);
  // The tiers stand in the table as 30, then 10. Both lie above 5, so the first one met is 30,
  // though 10 is nearer.
  EXPECT_EQ(model().GetNextMilitaryEfLvConfig()->level, 30) << "the first in table order above the total";
  // 8 + 8 = 16 reaches tier 10 but not tier 30.
  msg.tLevelList = {{1, 8}, {2, 8}};
  model().SetMilitaryEfLvList(msg);
  ASSERT_NE(model().GetCurMilitaryEfLvConfig(), nullptr);
  EXPECT_EQ(model().GetCurMilitaryEfLvConfig()->level, 10);
  // Sorting the shared table during a look-up would also change which tier counts as next.
  EXPECT_EQ(CrossMilitaryConfig->MilitaryStrong.StrongSuitAttr.front().level, 30) << "the table's order is left alone";
  // An empty message replaces the list and does not merge into it, so the total falls from 16 to
  // 0.
  model().SetMilitaryEfLvList({});
  EXPECT_EQ(model().GetAllEfLeve(), 0);
  EXPECT_EQ(model().GetCurMilitaryEfLvConfig(), nullptr);
  // Costs: none past a slot's rows or past the slots.
  EXPECT_EQ(MilitaryData::GetStrengthenConsume(1, 2)->prob, 90);
  EXPECT_EQ(MilitaryData::GetStrengthenConsume(1, 3), nullptr);
  EXPECT_EQ(MilitaryData::GetStrengthenConsume(2, 1), nullptr);
}

// The target is that of the first table rank above the given one. With rows for ranks 1 and 5,
// rank 0 looks to 100 and rank 3 to 500; at rank 5 or beyond nothing is left and the answer is 0.
// The shop rows are filtered by grade in table order, so grade 1 gets positions 1 and 3.
TEST_F(MilitaryModel, RankShopTargetsRowsAndTab) {
  struct Case {
    int rank;
    int64_t target;
  } cases[] = {{0, 100}, {3, 500}, {5, 0}, {9, 0}};
  for (const Case& c : cases) EXPECT_EQ(MilitaryData::GetMilitaryMaxCount(c.rank), c.target) << c.rank;
  const auto tab1 = MilitaryData::GetShopConfig(1);
  ASSERT_EQ(tab1.size(), 2u);
  EXPECT_EQ(tab1[1].posIdx, 3);
  EXPECT_EQ(model().GetShopCurGrade(), 1);
  model().SetShopCurGrade(2);
  EXPECT_EQ(model().GetShopCurGrade(), 2);
}

TEST_F(MilitaryModel, TheDecomposeRowsAreTheProfessionsSortedAndKept) {
  ASSERT_TRUE(RequireServer("item/DecomposeItemConfig"));
  const auto& rows = model().GetDecomposeShop();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    // An award without a profession reads as 0 here and fails, so each row must name profession 1,
    // the role's own.
    EXPECT_EQ(rows[i].awards.front().job.value_or(0), 1) << rows[i].select_id;
    if (i) EXPECT_LE(rows[i - 1].god_demon_type, rows[i].god_demon_type);
  }
  // The size is copied because rows refers to the model's own list; comparing with rows.size()
  // later would compare the list with itself.
  const size_t n = rows.size();
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  // The same address after the change to profession 2 shows that the list was not built anew.
  EXPECT_EQ(&model().GetDecomposeShop(), &rows);
  EXPECT_EQ(model().GetDecomposeShop().size(), n) << "kept for the run";
  // This table was loaded by the test itself, and MilitaryHost's destructor does not clear it.
  DecomposeItemConfig.reset();
}

// Token records are matched to the table by position, and the lowest token level decides the
// title. The second number of the title pair names the tier still ahead, 1 or 2, and is 0 once
// both are reached.
TEST_F(MilitaryModel, TokensTitlesAndTheReminder) {
  EXPECT_EQ(model().GetJunLIngTitleId(), std::make_pair(301, 1)) << "an empty list: the first tier";
  model().SetJunLIngDataList({{0}, {1}, {5}});
  ASSERT_EQ(model().GetJunLIngDataList().size(), 2u) << "records past the table's tokens dropped";
  EXPECT_EQ(model().GetJunLIngDataList()[0].item_id, kTokenA);
  EXPECT_EQ(model().GetJunLIngDataList()[0].name, ItemData::Config(kTokenA)->name);
  EXPECT_EQ(model().GetJunLingLevel(2), 1);
  EXPECT_EQ(model().GetJunLingLevel(3), 0);
  EXPECT_EQ(MilitaryData::GetJunLIngEquipIndexByItemID(kTokenB), 2);
  // An item that is no token gives 0, which cannot be mistaken for a token since their indexes
  // start at 1.
  EXPECT_EQ(MilitaryData::GetJunLIngEquipIndexByItemID(7540), 0);
  EXPECT_TRUE(MilitaryData::IsJunLingEqMaterials(kMatB));
  EXPECT_FALSE(MilitaryData::IsJunLingEqMaterials(7663));
  // Token A at 0 needs 2 of A; token B is at its top.
  EXPECT_EQ(model().GetJunLingRemindNum(), 0);
  SetBagStack(kMatA, 2);
  EXPECT_EQ(model().GetJunLingRemindNum(), 1);
  // A token's top is its number of cost rows: two for token A, one for token B.
  model().SetJunLIngDataList({{2}, {1}});
  EXPECT_EQ(model().GetJunLingRemindNum(), 0) << "every token at its top, whatever the bag holds";
  EXPECT_EQ(model().GetJunLIngTitleId(), std::make_pair(302, 2)) << "the lowest level 1: the second tier next";
  model().SetJunLIngDataList({{2}, {2}});
  EXPECT_EQ(model().GetJunLIngTitleId(), std::make_pair(302, 0)) << "the lowest level equals the tier count";
  // A token without an item config takes its name from the text list.
  JungLingEquipTable j = *JungLingEquipCfg;
  // Position 1 in the table is the second token, so its fallback name is read under key 2.
  j.ItemIDList[1] = 99998;
  JungLingEquipCfg = std::make_shared<const JungLingEquipTable>(j);
  // Each list entry carries its item id and name, so the list is set again after the table is
  // exchanged.
  model().SetJunLIngDataList({{0}, {0}});
  EXPECT_EQ(model().GetJunLIngDataList()[1].name, Language::Instance->TextAt({"Military", "JunLingName", int64_t{2}}));
}

}  // namespace
