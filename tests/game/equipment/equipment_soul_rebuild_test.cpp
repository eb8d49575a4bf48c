// The workshop model's soul and rebuild lines on small tables of our own: the bag and the worn
// pieces are the real models, fed directly; the texts are the shipped ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/server/foundry_soul_tables.h"
#include "equipment_host.h"
#include "soul_rebuild_tables.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_slots.h"

namespace {

// Feeds a bag, worn pieces, a soul list or a tick list to EquipmentData and checks the answers
// directly, with no window and no messages. The soul tests call SetSoulList and then ask for
// reminders, rate texts and links; the rebuild tests fill the bag before they set the ticks, or
// set the role's level and chips, which the static queries read. The expected numbers rest on the
// tables InstallSoulRebuildTables puts in place, so a change there moves them. Soul positions
// count from 1 in most queries, but the slots given to IsActiveSoul count from 0.
class SoulRebuildModel : public EquipmentHost {
 protected:
  // The tables go in before the model is made.
  SoulRebuildModel() {
    InstallSoulRebuildTables();
    model_ = std::make_unique<EquipmentData>();
  }
  ~SoulRebuildModel() override {
    // The model goes before the configurations it reads. Those are globals, so they are cleared
    // here to keep their rows out of later tests in the same process.
    model_.reset();
    EquipmentSoulConfig.reset();
    EquipFoundryConfig.reset();
  }
  EquipmentData& model() { return *model_; }
  // Series numbers run from 101 in the order of the ids, so the third id is 103. The rebuild tests
  // name pieces by these numbers.
  void Bag(const std::vector<int>& ids) {
    std::vector<ItemRecord> list;
    int64_t series = 100;
    for (int id : ids) list.push_back(Rec(id, 1, 0, ++series));
    items().SetDataList(list);
  }
  // Keys are equip indexes. Series start at 901, apart from the small bags' numbers. A second call
  // replaces the worn set, so leaving a piece out takes it off.
  void Wear(std::map<int, int> worn_by_index) {
    std::map<int, ItemRecord> list;
    int64_t series = 900;
    for (const auto& [index, id] : worn_by_index) list[index] = Rec(id, 1, 0, ++series, index);
    equip().SetDataList(list);
  }
  // A missing list and an empty one both come back as an empty vector, so a caller cannot tell
  // them apart.
  static std::vector<int> Ids(const std::optional<std::vector<std::shared_ptr<const ItemRecord>>>& list) {
    std::vector<int> out;
    if (list)
      for (const auto& r : *list) out.push_back(r->item_id);
    return out;
  }
  // The texts carry colour markup around the words, so the tests look for a fragment and not for
  // the full string.
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Builds a full-length list with 0, no soul, at the positions not named. Position p goes to
  // index p - 1, so {{2, kDressSoul}} fills index 1; p must lie in 1 to kSoulPositionCount.
  static std::vector<int> Souls(std::map<int, int> by_position) {
    std::vector<int> out(EquipmentData::kSoulPositionCount, 0);
    for (const auto& [p, id] : by_position) out[static_cast<size_t>(p - 1)] = id;
    return out;
  }

  std::unique_ptr<EquipmentData> model_;
};

// ---------------------------------------------------------------------------------- soul line

TEST_F(SoulRebuildModel, AnEmptySoulListCountsEveryPositionWithAFittingSoul) {
  Bag({kWeaponSoul1, kDressSoul, kBraceletSoul});
  // Without a position the count is 0 while no soul list has been set, although single positions
  // below already count 1.
  EXPECT_EQ(model().GetSoulRemindNum(), 0);
  struct Case {
    int p;
    int remind;
  } cases[] = {{1, 1}, {2, 1}, {3, 0}, {6, 1}, {7, 1}, {8, 0}, {11, 0}};
  // The weapon soul counts at 1 and the dress soul at 2. The one bracelet soul counts at both 6
  // and 7.
  for (const Case& c : cases) EXPECT_EQ(model().GetSoulRemindNum(c.p), c.remind) << c.p;
  // Nothing worn: the basic rate is grey at 0 and nothing is linked.
  const auto [ordinary, effect] = model().GetOrdinaryPro(1, false);
  EXPECT_TRUE(Has(ordinary, "9a9a9a;本部位装备基础属性+0%")) << ordinary;
  EXPECT_EQ(effect, 0);
  EXPECT_FALSE(model().GetConnectionPro(1, false).second);
}

TEST_F(SoulRebuildModel, BagSoulsAreListedBestFirstAndTheRightHandsTakeTheLeftOnes) {
  Bag({kWeaponSoul1, kBraceletSoul, kWeaponSoul2, kTwice});
  // The bag holds kWeaponSoul1 before kWeaponSoul2, so the order here comes from the ranking and
  // not from the bag.
  EXPECT_EQ(Ids(EquipmentData::GetSoulItemList(STRENGTH_INDEX::Weapon)), (std::vector<int>{kWeaponSoul2, kWeaponSoul1}));
  EXPECT_EQ(Ids(EquipmentData::GetSoulItemList(STRENGTH_INDEX::BraceletR)), (std::vector<int>{kBraceletSoul}));
  EXPECT_EQ(Ids(EquipmentData::GetSoulItemList(STRENGTH_INDEX::Bracelet)), (std::vector<int>{kBraceletSoul}));
  EXPECT_TRUE(Ids(EquipmentData::GetSoulItemList(STRENGTH_INDEX::RingR)).empty());
  // A soul naming its slot in two conditions is still one bag record.
  EXPECT_EQ(Ids(EquipmentData::GetSoulItemList(STRENGTH_INDEX::Helmet)), (std::vector<int>{kTwice}));
}

TEST_F(SoulRebuildModel, ABetterBagSoulThanTheWornOneRaisesTheArrowAndTheReminder) {
  Bag({kWeaponSoul1, kWeaponSoul2});
  model().SetSoulList(Souls({{1, kWeaponSoul1}}));
  model().SetSoulSelectIndex(1);
  // A better soul than the worn one gets the arrow, the same soul does not, and without a position
  // there is none.
  EXPECT_TRUE(model().isSoulLvseArrowTwo(1, kWeaponSoul2));
  EXPECT_FALSE(model().isSoulLvseArrowTwo(1, kWeaponSoul1));
  EXPECT_FALSE(model().isSoulLvseArrowTwo(std::nullopt, kWeaponSoul2));
  EXPECT_EQ(model().GetSoulRemindNum(1), 1);
  // With a soul list set, the total counts too: position 1 has something better in the bag, and
  // the bag has no soul for other positions.
  EXPECT_EQ(model().GetSoulRemindNum(), 1);
  EXPECT_EQ(model().GetRemindNum(RemindName::EquipmentSoul), 1);
  // The best one worn: nothing better is left.
  model().SetSoulList(Souls({{1, kWeaponSoul2}}));
  // The bag still holds kWeaponSoul2 itself; a soul equal to the worn one does not count.
  EXPECT_EQ(model().GetSoulRemindNum(1), 0);
  EXPECT_EQ(model().GetSoulRemindNum(), 0);
  EXPECT_EQ(model().GetRemindNum(RemindName::EquipmentSoul), 0);
}

TEST_F(SoulRebuildModel, AWornStoneGivesItsRateAndEffect) {
  Wear({{EquipIndex::Weapon, kWornWeapon}, {EquipIndex::Dress, kWornDress}});
  model().SetSoulList(Souls({{2, kDressSoul}}));
  // The dress is worn, so isSoulCellGray gives false and the rate appears in 1cf21c. The flag
  // changes the colour, not the rate.
  const auto [text, effect] = model().GetOrdinaryPro(2, EquipmentData::isSoulCellGray(STRENGTH_INDEX::Dress));
  EXPECT_TRUE(Has(text, "1cf21c;本部位装备基础属性+50%")) << text;
  EXPECT_EQ(effect, 40);
  // Without equipment at the position the same rate shows grey.
  EXPECT_TRUE(Has(model().GetOrdinaryPro(2, true).first, "9a9a9a;本部位装备基础属性+50%"));
  // Helmet and decoration have no worn piece here, and that makes their cells grey.
  EXPECT_TRUE(EquipmentData::isSoulCellGray(STRENGTH_INDEX::Helmet));
  EXPECT_TRUE(EquipmentData::isSoulCellGray(STRENGTH_INDEX::Decoration));
  EXPECT_FALSE(EquipmentData::isSoulCellGray(STRENGTH_INDEX::Weapon));
}

TEST_F(SoulRebuildModel, TheLinkShowsActiveOnlyWhenThePartnersGradeReachesTheOwn) {
  Wear({{EquipIndex::Weapon, kWornWeapon}, {EquipIndex::Dress, kWornDress}});
  // Weapon grade 3 against the dress's grade 2, and the other way round.
  model().SetSoulList(Souls({{1, kDressSoul}, {2, kWeaponSoul2}}));
  // The souls are crossed: position 1 holds the dress soul of grade 3 and position 2 a weapon soul
  // of grade 2. The weapon asks its partner for its own grade, 3, and finds 2, so it stays
  // inactive and shows the grade 3 value, 300. The dress asks for 2, finds 3, and shows 200 as
  // active.
  const SoulChainRow& weapon_row = EquipmentSoulConfig->ChainAttrCfg[0];
  const EquipmentData::SoulLinkAttrs a = model().GetConnectionAttrs(weapon_row);
  EXPECT_FALSE(a.full);
  EXPECT_EQ(a.grade, 3);
  ASSERT_EQ(a.attrs.size(), 1u);
  EXPECT_EQ(a.attrs[0].value, 300);
  const auto [weapon_text, weapon_linked] = model().GetConnectionPro(1, false);
  EXPECT_TRUE(weapon_linked);
  EXPECT_TRUE(Has(weapon_text, "{wordcolor;9a9a9a;衣服附魂达到三阶（未激活）}")) << weapon_text;
  EXPECT_TRUE(Has(weapon_text, "{wordcolor;9a9a9a;生命：300}")) << weapon_text;

  const auto [dress_text, dress_linked] = model().GetConnectionPro(2, false);
  EXPECT_TRUE(dress_linked);
  EXPECT_TRUE(Has(dress_text, "{wordcolor;1cf21c;武器附魂达到二阶（已激活）}")) << dress_text;
  EXPECT_TRUE(Has(dress_text, "{wordcolor;ffbe5c;生命}：{wordcolor;1cf21c;200}")) << dress_text;
  // The same pair with the partner's equipment off: grey again.
  Wear({{EquipIndex::Dress, kWornDress}});
  EXPECT_TRUE(Has(model().GetConnectionPro(2, false).first, "9a9a9a;武器附魂达到二阶（未激活）"));
}

TEST_F(SoulRebuildModel, APositionWithoutAChainRowShowsTheGreyConditionOfGradeOne) {
  model().SetSoulList(Souls({{3, kTwice}}));
  // The second value is false because there is no link, yet the text is still filled in.
  const auto [text, linked] = model().GetConnectionPro(3, false);
  EXPECT_FALSE(linked);
  EXPECT_TRUE(Has(text, "连携条件：{wordcolor;9a9a9a;附魂达到一阶（未激活）}")) << text;
}

TEST_F(SoulRebuildModel, ActivationAsksForBothSoulsWhateverTheirGrades) {
  struct Case {
    const char* what;
    int slot;
    std::vector<int> list;
    bool active;
    int effect;
  } cases[] = {
      {"grades 3 and 1", 0, {kDressSoul, kWeaponSoul1}, true, 40},
      {"grades 1 and 3", 1, {kDressSoul, kWeaponSoul1}, true, 68},
      {"partner empty", 0, {kDressSoul, 0}, false, 0},
      {"list too short", 1, {kDressSoul}, false, 0},
      {"a slot without link data", 2, {kDressSoul, kWeaponSoul1, kTwice}, false, 0},
      {"a soul without a rate row", 0, {kTwice, kWeaponSoul1}, true, 0},
  };
  // The effect belongs to the soul in the asked slot: 40 for kDressSoul in slot 0, 68 for
  // kWeaponSoul1 in slot 1. The partner has to be present but adds nothing. A soul without a rate
  // row still activates, with effect 0.
  for (const Case& c : cases) {
    EXPECT_EQ(model().IsActiveSoul(c.slot, c.list), std::make_pair(c.active, c.effect)) << c.what;
  }
  ASSERT_NE(model().GetSoulSkillData(0), nullptr);
  // The partner is given as a slot counted from 0, so weapon slot 0 needs slot 1, the dress.
  EXPECT_EQ(model().GetSoulSkillData(0)->needPos, 1);
  EXPECT_EQ(model().GetBasicAddRate(kWeaponSoul2)->addRate, 3000);
  EXPECT_EQ(model().GetBasicAddRate(kTwice), nullptr);
}

TEST_F(SoulRebuildModel, ALongSoulListKeepsElevenAndAnUnknownSoulCountsGradeOne) {
  // Two entries more than the positions; the surplus is cut and logged.
  std::vector<int> list(13, kWeaponSoul1);
  list[0] = kUnknownSoul;
  model().SetSoulList(list);
  EXPECT_EQ(model().GetSoulLis().size(), 11u);
  EXPECT_TRUE(LogHas("soul list of 13 entries"));
  EXPECT_EQ(EquipmentData::GetSoulGrade(kUnknownSoul), 1);
  // Position 12 is past the eleven kept and reads as no soul, though the list sent had an entry
  // there.
  EXPECT_EQ(model().GetSoulOf(12), 0);
  const auto [text, effect] = model().GetOrdinaryPro(1, false);
  EXPECT_EQ(effect, 0);
  EXPECT_TRUE(Has(text, "+0%"));
}

// ---------------------------------------------------------------------------------- rebuild line

TEST_F(SoulRebuildModel, TheBagPiecesOfAnIdAreRecyclableBasePiecesOfItsCircleOrLevel) {
  // The pieces get series 101 to 106 in this order.
  Bag({kCircle7, kCircle7Low, kLevel80, kOwnJob7, kTianQi7, kNotBase7});
  auto sorted = [](std::vector<int64_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Id 7000 asks for circle 7 and 80 for level 80. Passing true leaves out 105, kTianQi7, and
  // false lets it in; 104 and 106 appear in neither list. Sorting keeps the list order out of the
  // check.
  EXPECT_EQ(sorted(EquipmentData::GetTargetEquipList(7000, true)), (std::vector<int64_t>{101, 102}));
  EXPECT_EQ(sorted(EquipmentData::GetTargetEquipList(7000, false)), (std::vector<int64_t>{101, 102, 105}));
  EXPECT_EQ(EquipmentData::GetTargetEquipList(80, true), (std::vector<int64_t>{103}));
  EXPECT_TRUE(EquipmentData::GetTargetEquipList(8000, true).empty());
  struct Case {
    int item;
    int circle, level;
    bool matches;
  } cases[] = {{kCircle7, 7, 0, true}, {kCircle7Low, 7, 0, true}, {kLevel80, 0, 80, true}, {kLevel80, 7, 0, false},
               {kCircle7, 0, 1, false}, {kNotBase7, 7, 0, false}};
  // Circle and level are both compared: kLevel80 matches (0, 80) but not (7, 0), and kCircle7 does
  // not match (0, 1).
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetTargetBagType(c.item, c.circle, c.level), c.matches) << c.item;
}

TEST_F(SoulRebuildModel, CommandRowsFollowTheTicksAndTheirChipsTheTable) {
  Bag({kCircle9, kCircle9, kCircle8, kCircle7});
  // One tick for each of the six commands. Rows 2, 3 and 4 stand for circles 7, 8 and 9, so
  // circles 8 and 9 are ticked here.
  model().SetRebuildStatusList({0, 0, 0, 1, 1, 0});
  const auto& rows = model().GetRebuildCmdList();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_TRUE(rows[4].is_select);
  EXPECT_FALSE(rows[2].is_select);
  EXPECT_EQ(rows[4].need_zhuan, (std::vector<int>{9000}));
  EXPECT_EQ(rows[4].zhuan_num, (std::vector<int>{2}));
  EXPECT_EQ(rows[4].total_num, 2);
  EXPECT_EQ(rows[4].seriesData.size(), 2u);
  EXPECT_EQ(rows[2].total_num, 1) << "unticked rows count their pieces too";
  // The ticked circle-8 row (250) and circle-9 row (2 x 1600).
  EXPECT_EQ(model().GetRebuildDecomposeChipNum(), 250 + 3200);
  EXPECT_EQ(EquipmentData::GetRebuildChipExpByID(5000), 0) << "an id without a chip row";
  // More ticks than commands keep the commands' number.
  model().SetRebuildStatusList({1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(model().GetRebuildStatusList().size(), 6u);
  EXPECT_TRUE(LogHas("rebuild tick list of 8 entries"));
  // No ticks: no rows, nothing to gain.
  model().SetRebuildStatusList({});
  EXPECT_TRUE(model().GetRebuildCmdList().empty());
  EXPECT_EQ(model().GetRebuildDecomposeChipNum(), 0);
  EXPECT_FALSE(EquipmentData::GetRebuildDecomposeData(0));
  EXPECT_FALSE(EquipmentData::GetRebuildDecomposeData(7));
}

TEST_F(SoulRebuildModel, AttributeRowsAtLevelZeroAndAtTheTop) {
  using Row = EquipmentData::RebuildAttrRow;
  // Level 0: level 1's attributes of profession 1 at 0, each with level 1's as the next.
  std::vector<Row> rows = EquipmentData::GetRebuildChipAttrList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.type, 5);
  EXPECT_EQ(rows[0].attr.value, 0);
  ASSERT_TRUE(rows[0].next_attr);
  EXPECT_EQ(rows[0].next_attr->value, 100);
  EXPECT_EQ(rows[1].next_attr->value, 10);
  // The top: level 3's values, no next.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 3);
  rows = EquipmentData::GetRebuildChipAttrList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.value, 300);
  EXPECT_FALSE(rows[0].next_attr);
  EXPECT_EQ(EquipmentData::GetRebuildMaxLevel(), 3);
  EXPECT_EQ(EquipmentData::GetRebuildAttrData(2).NeedExp, 30);
  EXPECT_TRUE(EquipmentData::GetRebuildAttrData(9).attr.empty()) << "a level without a row reads empty";
}

TEST_F(SoulRebuildModel, TheReminderCountsWhenTheChipsReachTheNextNeed) {
  struct Case {
    int level;
    int64_t chips;
    int remind;
  } cases[] = {{0, 9, 0}, {0, 10, 1}, {0, 11, 1}, {1, 29, 0}, {2, 50, 1}, {3, 1000, 0}};
  // The chips are held against the next level's need. Level 1 needs 10, so 9 gives 0 and 10 gives
  // 1; level 2 needs 30, so 29 falls one short. At level 3 there is no next level, and even 1000
  // chips count nothing.
  for (const Case& c : cases) {
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, c.level);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP, c.chips);
    EXPECT_EQ(EquipmentData::GetRebuildRemindNum(), c.remind) << c.level << " " << c.chips;
    EXPECT_EQ(model().GetRemindNum(RemindName::EquipmentRebuild), c.remind);
  }
}

}  // namespace
