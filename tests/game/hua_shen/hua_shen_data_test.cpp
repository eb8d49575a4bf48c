// The element avatar's model: attribute rows, costs, inheritance, worn pieces by slot, the
// suit level and the skins' worn and activation rules.
#include <gtest/gtest.h>

#include "config/server/suit_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "hua_shen_host.h"

namespace {

class HuaShenModel : public HuaShenHost {
 protected:
  void Level(int level) { SetLevel(level); }
  static std::vector<std::string> Values(const std::vector<HuaShenAttrRow>& rows, bool next) {
    std::vector<std::string> out;
    for (const HuaShenAttrRow& r : rows) {
      const std::vector<AttrShowRow>& v = next ? r.next_attr : r.attr;
      out.push_back(v.empty() ? "-" : v.front().value_str);
    }
    return out;
  }
};

TEST_F(HuaShenModel, AttributeRowsPreviewLevelOneAtZeroAndStopAtTheTop) {
  struct Case {
    int level;
    std::vector<std::string> cur, next;
  };
  const Case cases[] = {
      {0, {"0", "0"}, {"1000", "10"}},   // level 1 at value 0, level 1 beside it
      {2, {"2000", "20"}, {"3000", "30"}},
      {3, {"3000", "30"}, {"-", "-"}},   // the top: no next column
      {9, {}, {}},                       // a level the table lacks: no rows
  };
  for (const Case& c : cases) {
    Level(c.level);
    const std::vector<HuaShenAttrRow> rows = data().GetHuaShenPetAttrList();
    EXPECT_EQ(Values(rows, false), c.cur) << "level " << c.level;
    EXPECT_EQ(Values(rows, true), c.next) << "level " << c.level;
  }
  Level(0);
  EXPECT_EQ(Values(data().GetHuaShenRoleAttrList(), true), std::vector<std::string>{"100"});
}

TEST_F(HuaShenModel, CostsAndInheritanceByLevel) {
  // maxAvatarLevel 2; level-up rows {max 1: 1 stone}, {max 2: 2 stones}; breakthrough rows at
  // level 1 twice (the first empty) and at level 2.
  ElementAvatarTable t = Table();
  t.maxAvatarLevel = 2;
  t.upLevelCfg = {{1, {{kStone, 1}}}, {2, {{kStone, 2}}}};
  t.breakthCfg = {{1, {}}, {1, {{kBreakStone, 7}}}, {2, {{kBreakStone, 3}}}};
  ElementAvatarConfig = std::make_shared<const ElementAvatarTable>(t);
  struct Case {
    int level;
    std::optional<int> up, breakth;  // the costs' counts
    double inher;
  };
  const Case cases[] = {
      {0, std::nullopt, std::nullopt, 0.1},  // no level-up cost at level 0
      {1, 1, std::nullopt, 0.1},             // the first breakthrough row decides, though empty
      {2, 2, 3, 0.25},                       // the top level still costs while a row covers it
      {3, std::nullopt, std::nullopt, 0.25},
      {4, std::nullopt, std::nullopt, 0},    // beyond every inheritance row
  };
  for (const Case& c : cases) {
    Level(c.level);
    const std::optional<ElementAvatarCost> up = data().GetHuaShenComConsume();
    const std::optional<ElementAvatarCost> br = data().GetHuaShenReakthConsume();
    EXPECT_EQ(up ? std::optional<int>(up->count) : std::nullopt, c.up) << "level " << c.level;
    EXPECT_EQ(br ? std::optional<int>(br->count) : std::nullopt, c.breakth) << "level " << c.level;
    EXPECT_DOUBLE_EQ(data().GetInherProp(), c.inher) << "level " << c.level;
  }
  EXPECT_FALSE(HuaShenData::IsMaxHuaShenLv(2));
  EXPECT_TRUE(HuaShenData::IsMaxHuaShenLv(3));
  EXPECT_FALSE(HuaShenData::IsMaxHuaShenLv(std::nullopt));
}

TEST_F(HuaShenModel, WornPiecesGoToTheirSlots) {
  // A full list with an item the tables lack: the others are placed, that one is named.
  ClearLog();
  SCHuaShenEquipList list;
  list.equip_list = {Piece(kWeapon), Piece(424242), Piece(kRing, 1), Piece(kHelmet, 5)};
  Inject(list);
  EXPECT_TRUE(data().GetGridData(EquipIndex::Weapon));
  EXPECT_TRUE(data().GetGridData(EquipIndex::RingR)) << "a ring in the second hand";
  EXPECT_TRUE(data().GetGridData(5)) << "hand_pos 5 is slot 5 whatever the kind";
  EXPECT_FALSE(data().GetGridData(EquipIndex::Helmet));
  EXPECT_EQ(data().GetDataList().size(), 3u);
  ASSERT_TRUE(data().GetUnplacedList());
  EXPECT_EQ(data().GetUnplacedList()->size(), 1u);
  EXPECT_TRUE(LogHas("424242"));
  EXPECT_EQ(*data().GetGridData(5)->item.index, 5);
  EXPECT_TRUE(data().GetGridData(5)->frombody);

  // Taken off: the slot empties; an unknown series changes nothing.
  SCHuaShenOffOneEquip off;
  off.series = 999;
  Inject(off);
  EXPECT_EQ(data().GetDataList().size(), 3u);
  off.series = Piece(kWeapon).series;
  Inject(off);
  EXPECT_FALSE(data().GetGridData(EquipIndex::Weapon));

  // A wear whose item has no slot leaves the slots alone.
  EXPECT_EQ(data().ChangeDataInGrid(ItemRecordFromMsg(Piece(424242))), -1);
  EXPECT_EQ(data().GetDataList().size(), 2u);
}

TEST_F(HuaShenModel, SuitLevelCountsThatSuitAndTheHigherOnes) {
  // Suits 1..3 of the avatar's suit type, ten items each (suit s: ids 9800 + 10 s + k), and a
  // row of another type before them (the suit ids run to the last avatar row's position).
  SuitConfigTable suits;
  suits.Suit.push_back(SuitRow{77, 999, "other", {9811}, {}, std::nullopt});
  for (int s = 1; s <= 3; ++s) {
    SuitRow row{s, RoleRuleTipsView::EquipSuit, "suit", {}, {}, std::nullopt};
    for (int k = 0; k < 10; ++k) row.items.push_back(9800 + 10 * s + k);
    suits.Suit.push_back(row);
  }
  SuitConfig = std::make_shared<const SuitConfigTable>(suits);
  // Every piece has a config; slots 0 and 1 are reached by kind (weapon, dress), the others by
  // hand_pos.
  BagHost::Tables t = BagHost::Current();
  for (int s = 1; s <= 3; ++s)
    for (int k = 0; k < 10; ++k) {
      ItemConfigRecord r = Row(9800 + 10 * s + k, ItemType::itBaseEquip, "套装", 2);
      r.nGodDemonType = k == 0 ? 1 : k == 1 ? 2 : 3;
      t.items[r.id] = r;
    }
  BagHost::InstallTables(std::move(t));
  auto wear = [&](const std::vector<int>& suit_of_slot) {
    SCHuaShenEquipList list;
    for (size_t slot = 0; slot < suit_of_slot.size(); ++slot)
      list.equip_list.push_back(
          Piece(9800 + 10 * suit_of_slot[slot] + static_cast<int>(slot), slot < 2 ? 0 : static_cast<int>(slot)));
    Inject(list);
    data().SetSuitEquipCount();
    return data().GetSuitEquipLevel();
  };
  struct Case {
    std::vector<int> suits;  // the suit of the piece in slot 0, 1, ...
    int level;
  };
  const Case cases[] = {
      {{3, 3, 2, 2, 2, 2, 2, 2, 2, 2}, 2},  // suit 3 has two, suits 2 and up ten
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},     // nine pieces in all
      {{3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, 1},  // suit 3 alone has nine: suit 1 counts all ten
  };
  for (const Case& c : cases) EXPECT_EQ(wear(c.suits), c.level) << c.suits.size() << " pieces, first of suit " << c.suits[0];
  wear({3, 3, 2, 2, 2, 2, 2, 2, 2, 2});
  ASSERT_TRUE(data().GetSuitLevelList());
  EXPECT_EQ(data().GetSuitLevelList()->at(3), 2);
  EXPECT_EQ(data().GetSuitLevelList()->at(2), 10);
  EXPECT_FALSE(data().GetSuitLevelList()->count(1));
  EXPECT_EQ(data().GetSuitIndexLevel().at(0), 3);
  EXPECT_EQ(data().GetSuitIndexLevel().at(9), 2);
  SuitConfig.reset();
}

TEST_F(HuaShenModel, SkinsWornBySexAndActivatedByLevel) {
  SCHuaShenMagicId m;
  m.armIndex = 3001;
  m.clothIndex = 4002;
  Inject(m);
  struct Case {
    int sex;
    std::vector<int> show_id;
    bool worn;
  };
  const Case cases[] = {
      {0, {4001, 4002}, false}, {1, {4001, 4002}, true}, {0, {3001}, true}, {1, {3001}, false}, {0, {}, false},
  };
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, c.sex);
    EXPECT_EQ(data().IsWeartMagic(c.show_id), c.worn) << "sex " << c.sex;
  }
  EXPECT_EQ(data().GetMagicId(WordrobeType::Clothes), 4002);
  EXPECT_FALSE(data().GetMagicId(4));
  // Kind 1 needs level 0, kind 2 level 3, kind 3 has no row.
  EXPECT_EQ(HuaShenData::IsActivationMagic(WordrobeType::Arms, 0), std::make_pair(true, std::optional<int>()));
  EXPECT_EQ(HuaShenData::IsActivationMagic(WordrobeType::Clothes, 2), std::make_pair(false, std::optional<int>(3)));
  EXPECT_EQ(HuaShenData::IsActivationMagic(WordrobeType::Clothes, 3), std::make_pair(true, std::optional<int>()));
  EXPECT_EQ(HuaShenData::IsActivationMagic(WordrobeType::Footprint, 9), std::make_pair(false, std::optional<int>()));
}

TEST_F(HuaShenModel, SecondModelAndControllerKeepTheFirst) {
  ClearLog();
  EXPECT_THROW(HuaShenData second, SingletonTwice);
  EXPECT_EQ(HuaShenData::Instance, &data());
  EXPECT_TRUE(LogHas("[HuaShenData] Attemp to create a singleton twice !"));
  EXPECT_EQ(HuaShenCtrl::GetRemindNum("anything"), 0);
}

}  // namespace
