// What the growth screens read of their neighbours: the item type and use-condition numbers, the
// role's attribute keys with their change notifications, a list of records from the text tables,
// and the empty-cell pictures of the tuning values for the kinds and positions their grids use.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/text/text_tables.h"
#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "runtime/models/role_data.h"
#include "support/test_host.h"
#include "support/test_paths.h"
#include "support/text_tables_host.h"

namespace {

// Checks fixed numbers, attribute storage, text lookups and picture lookups that are used
// elsewhere, so that a renumbered enum or a moved table row fails here first. The tests are
// independent: the enum test needs no setup, while the others build their own role, text tables or
// configuration registry before reading. In the role test, control goes from a set, through the
// registered callbacks, into local lists that are then compared with the values written.
template <class T>
concept NamesBracelet = requires { T::itBracelet; };
template <class T>
concept NamesRing = requires { T::itRing; };

TEST(GrowthNeighbours, TheItemTypeAndConditionNumbers) {
  // The names are tested through a template parameter because a missing member then makes the
  // concept false; naming it directly on ItemType would not compile at all. Adding either
  // enumerator stops the build here.
  static_assert(!NamesBracelet<ItemType> && !NamesRing<ItemType>, "the type table names no plain bracelet or ring");
  // Both enums are stored as plain int, so one list can hold item types and use conditions
  // together. Each pair is the enumerator followed by the number it must keep.
  const std::pair<int, int> numbers[] = {
      {ItemType::itBaseEquip, 1},          {ItemType::itFourInages, 5},         {ItemType::itGodEquipNine, 16},
      {ItemType::itGodEquipTen, 17},       {ItemType::itGodWeapon, 20},         {ItemType::itGodDress, 21},
      {ItemType::itGodShoulder, 22},       {ItemType::itGodKneelet, 23},        {ItemType::itGodHats, 24},
      {ItemType::itGodElbowPads, 25},      {ItemType::itGodEarring, 26},        {ItemType::itGodHeartMirror, 27},
      {ItemType::itGodDemonWeapon, 49},    {ItemType::itGodDemonDress, 50},     {ItemType::itGodDemonHelmet, 51},
      {ItemType::itGodDemonNecklace, 52},  {ItemType::itGodDemonBracelet, 53},  {ItemType::itGodDemonRing, 54},
      {ItemType::itGodDemonGirdle, 55},    {ItemType::itGodDemonShoes, 56},     {ItemType::itGodCatilla, 66},
      {ItemType::itGodCoat, 67},           {ItemType::itBeastSoulWeapon, 68},   {ItemType::itBeastSoulDewss, 69},
      {ItemType::itBeastSoulHelmet, 70},   {ItemType::itBeastSoulNecklace, 71}, {ItemType::itBeastSoulBracelet, 72},
      {ItemType::itBeastSoulRing, 73},     {ItemType::itBeastSoulGirdle, 74},   {ItemType::itBeastSoulShoes, 75},
      {ItemType::itCollectionEquip, 77},   {ItemType::itFunctionItem, 102},     {ItemType::itLongHuangItem, 136},
      {ItemType::itQingLongItem, 141},     {ItemType::itBaiHuItem, 142},        {ItemType::itZhuQueItem, 143},
      {ItemType::itXuanWuItem, 144},       {ItemType::itGuanYinEquip, 149},     {ItemType::itHeJiItem, 155},
      {ItemType::ItHuaShenFireEquipItem, 157}, {ItemType::ItHuaShenIceEquipItem, 158},
      {ItemType::ItHuaShenThunderEquipItem, 159}, {ItemType::ItHuaShenEarthEquipItem, 160},
      {ItemType::itWingPhoenixEquipItem, 161}, {ItemType::itWingType1EquipItem, 162},
      {ItemType::itWingType2EquipItem, 163}, {ItemType::itMoonElfEquipItem, 164},
      {ItemType::itMoonElfEquipSpeItem, 165}, {UseCondition::ucGender, 2}, {UseCondition::ucJob, 3},
      {UseCondition::ucMinCircle, 7},
  };
  // The row in a failure message counts from 0, so row 0 is itBaseEquip and row 1 is itFourInages.
  // A mismatch does not stop the loop, so one run reports each wrong number.
  for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i].first, numbers[i].second) << "row " << i;
}

// The test framework builds a new fixture for each test, so role_ starts with no attribute set,
// which the zero checks below depend on.
class GrowthNeighboursRole : public TestHost {
 protected:
  RoleData role_;
};

TEST_F(GrowthNeighboursRole, TheAttributeKeysReadZeroUntilSetAndNotifyTheirChanges) {
  std::vector<std::tuple<OBJ_ATTR, int64_t, int64_t>> changes;
  std::vector<std::tuple<OTHER_OBJ_ATTR, int64_t, int64_t>> other_changes;
  // The callback writes into a local list by reference, while role_ outlives the test body. The
  // handle is kept so that the callback can be removed before the list is gone.
  const auto h = role_.NotifyAttrChange(
      RoleData::AttrChangeFn([&](OBJ_ATTR k, int64_t v, int64_t old) { changes.emplace_back(k, v, old); }));
  const auto oh = role_.NotifyOtherAttrChange(
      RoleData::OtherAttrChangeFn([&](OTHER_OBJ_ATTR k, int64_t v, int64_t old) { other_changes.emplace_back(k, v, old); }));
  const OBJ_ATTR keys[] = {OBJ_ATTR::CREATURE_LEVEL,        OBJ_ATTR::ACTOR_CIRCLE,          OBJ_ATTR::ACTOR_PROF,
                           OBJ_ATTR::ACTOR_SEX,             OBJ_ATTR::ACTOR_COIN,            OBJ_ATTR::ACTOR_GOLD,
                           OBJ_ATTR::ACTOR_VIP_GRADE,       OBJ_ATTR::ACTOR_GUILD_ID,        OBJ_ATTR::ACTOR_BAG_GRID_COUNT,
                           OBJ_ATTR::ACTOR_CIRCLE_SOUL,     OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL,
                           OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE, OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL,
                           OBJ_ATTR::PROP_ACTOR_MAGIC_THREE_LEVEL};
  // The value is raised before each use, so the keys get 11, 12, 13 and so on up to 24. ACTOR_COIN
  // is the fifth key and therefore holds 15 after the loop.
  int64_t value = 10;
  for (OBJ_ATTR k : keys) {
    // Reading zero before the set also shows that the key shares no storage with an earlier one:
    // an alias would already return that key's value.
    EXPECT_EQ(role_.GetAttr(k), 0) << static_cast<int>(k);
    role_.SetAttr(k, ++value);
    EXPECT_EQ(role_.GetAttr(k), value) << static_cast<int>(k);
  }
  role_.SetAttr(OBJ_ATTR::ACTOR_COIN, 500);
  // One notification for each of the 14 keys plus the second coin change makes 15. The count is
  // asserted first because back() needs a list that is not empty.
  ASSERT_EQ(changes.size(), std::size(keys) + 1);
  EXPECT_EQ(changes.back(), std::make_tuple(OBJ_ATTR::ACTOR_COIN, int64_t{500}, int64_t{15})) << "key, value, old value";
  const OTHER_OBJ_ATTR other[] = {OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE,
                                  OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE};
  // All three keys get the same 300, so it is the zero read before each set that tells them apart.
  for (OTHER_OBJ_ATTR k : other) {
    EXPECT_EQ(role_.GetOtherAttr(k), 0);
    role_.SetOtherAttr(k, 300);
    EXPECT_EQ(role_.GetOtherAttr(k), 300);
  }
  // Stops the test before index 2 is read from a shorter list.
  ASSERT_EQ(other_changes.size(), 3u);
  EXPECT_EQ(other_changes[2], std::make_tuple(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, int64_t{300}, int64_t{0}));
  EXPECT_EQ(role_.role_vo().attrs.Get(OBJ_ATTR::ACTOR_COIN), 500) << "the record handed to item tips";
  role_.UnNotifyAttrChange(h);
  role_.UnNotifyOtherAttrChange(oh);
}

TEST(GrowthNeighbours, TextsListsOfRecordsAndThePresentSections) {
  TextTablesHost texts;
  ASSERT_TRUE(Language::Instance);
  const Language& l = *Language::Instance;
  // A list of records: entries by position from 1, their fields by name.
  EXPECT_GE(l.CountAt({"Boss", "YueLingBossGroup"}), 2u);
  // A path mixes names with positions: 1 selects the first record of the group, and "name" then
  // selects its field.
  EXPECT_EQ(l.TextAt({"Boss", "YueLingBossGroup", 1, "name"}), "月灵一层");
  // Second group, its first child, that child's boss id: positions count from 1 at each nested
  // list too.
  EXPECT_EQ(l.IntAt({"Boss", "YueLingBossGroup", 2, "child", 1, "bossId"}), 274);
  EXPECT_EQ(l.ListAt({"Collection", "GragonSoulName"}).size(), 6u);
  // Only the presence of these texts matters here, so their wording can change without touching
  // the test.
  const std::pair<const char*, const char*> present[] = {
      {"Common", "AlreadyTopLv"},   {"Common", "No"},        {"Common", "PleaseJoinGuild"},
      {"Mounts", "MagicMountsConsume"}, {"Circle", "MaxLv"}, {"NpcDialog", "Exchange"},
      {"FeiShengInfo", "LeftFashionCount1"}, {"FeiShengInfo", "LeftFashionCount2"}, {"Collection", "GragonSoulJob1"},
      {"Collection", "GragonSoulJob3"}};
  for (auto [group, key] : present) EXPECT_FALSE(l.Text(group, key).empty()) << group << "." << key;
  // The key is the string "5", not a position like the numbers in the paths above.
  EXPECT_EQ(l.TextAt({"Role", "BuffAttrName", "5"}), "生命");
}

// The empty-cell pictures: the kinds the growth grids pass (0..10), the god positions and the
// moved plain sets have rows; the numbers the move freed have none.
TEST(GrowthNeighbours, EmptyCellPictures) {
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  // The module has to be registered under its path before Require can find it, and the checks
  // below read what it loads.
  RegisterConfigOtherModule(registry);
  ASSERT_TRUE(registry.Require("scripts/config/config_other"));
  // Kind 4 is not in this list; the set loop below compares it by equality only.
  for (int kind : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}) EXPECT_NE(EquipData::GetEquipBg(kind), 0) << "kind " << kind;
  for (int slot = EquipIndex::GodEquipPosBegin; slot <= EquipIndex::GodEquipPosEnd; ++slot)
    EXPECT_NE(EquipData::GetEquipBg(slot), 0) << slot;
  EXPECT_NE(EquipData::GetEquipBg(EquipIndex::itGodCatillaPos), 0);
  EXPECT_NE(EquipData::GetEquipBg(EquipIndex::itGodCoatPos), 0);
  // Each set from 2 to 4 has ten pieces in a row from its first slot. With z = 2 and k = 3, the
  // slot is CircleFirstSlot(2) + 3, and its picture must equal that of plain kind 3.
  for (int z = 2; z <= 4; ++z)
    for (int k = 0; k < 10; ++k) {
      const int slot = EquipData::CircleFirstSlot(z) + k;
      EXPECT_EQ(EquipData::GetEquipBg(slot), EquipData::GetEquipBg(k)) << "set " << z << " piece " << k;
    }
  // Zero is the answer for a number without a row, which is why the checks above only ask for
  // something other than zero.
  for (int slot : {11, 18, 27, 29}) EXPECT_EQ(EquipData::GetEquipBg(slot), 0) << slot;
  EXPECT_FALSE(Config.MonsterPosAndScale.empty());
}

}  // namespace
