// Item kinds: every type predicate over every type number, the id ranges, grades and sub-types,
// the kind names, the tables of other features, and an id without config.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bag_host.h"
#include "game/consign/consignment_type.h"
#include "game/title/title_item_table.h"
#include "game/wing_new/wing_new_data.h"

namespace {

// Checks the item model's type predicates, tiers, slots and names against expected answers written
// out by hand. The fixture installs one config row per type number, so a predicate that takes an
// item id can be driven through every type by turning the type into its row's id. Expected answers
// are sets of type numbers built from inclusive ranges, and each set is compared in both
// directions: a listed type must answer true and an unlisted one false. Later tests add rows with
// chosen grades and slots, or fill shared feature tables that they must empty again, because those
// outlive a test.
std::set<int> Span(int a, int b) {
  std::set<int> s;
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}
// Union of the parts; a number that appears in two parts is kept once, so overlapping ranges do no
// harm. Join({Span(1, 4), {8}, Span(9, 15)}) gives 1 to 4 and 8 to 15.
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

// One row per type number, id 10000 + type, grade 30, sub-type 1.
int KindId(int type) { return 10000 + type; }

// GoogleTest builds a new fixture object for each TEST_F, so every test starts with the kind rows
// installed by the constructor, whatever an earlier test added to its own tables.
class ItemKindsTest : public BagHost {
 protected:
  // Starts from the host's tables and adds the kind rows to them, keyed by id: type 8 becomes row
  // 10008 and type 1431 row 11431. Grade 30 matters to the red equipment predicate, which also
  // looks at the grade; with another grade its expected set of types 1 to 4 could fail.
  ItemKindsTest() {
    Tables t = Fixture();
    for (int type : AllTypes()) {
      ItemConfigRecord r = Row(KindId(type), type);
      r.grade = 30;
      r.nGodDemonType = 1;
      t.items[r.id] = r;
    }
    InstallTables(std::move(t));
  }
  // The numbers 0 to 171 without gaps, then four far outliers. The same list creates the rows and
  // drives the checks, so a type number missing here is never tested, even if an expected set
  // names it. A new type has to be added here as well as to the sets.
  static std::vector<int> AllTypes() {
    std::vector<int> types;
    for (int t = 0; t <= 171; ++t) types.push_back(t);
    for (int t : {1345, 1399, 1431, 1441}) types.push_back(t);
    return types;
  }
};

TEST_F(ItemKindsTest, EveryTypePredicateOverEveryTypeNumber) {
  ItemData& d = items();
  // The calls are held as std::function because some lambdas capture the model for a member call
  // and others call a static function, yet all must fit in one array.
  struct Case {
    const char* name;
    std::function<bool(int)> test;  // given the kind row's item id (or the type number)
    std::set<int> types;               // the type numbers it answers true for
  };
  // Differs from the GetIsItemEquip set below in one number only: 105, the gem type, counts as
  // equipment here but not there.
  const std::set<int> equip =
      Join({Span(1, 23), {105, 119, 135, 136, 139, 140}, Span(141, 144), {146, 147, 149, 154, 155, 156},
            Span(157, 171)});
  // Each set is the complete answer, so an empty one states that no tested type qualifies. The
  // name is used only in the failure message.
  const Case cases[] = {
      {"GetIsEquip", [](int id) { return ItemData::GetIsEquip(id); }, equip},
      {"IsCircleEquip", [](int id) { return ItemData::IsCircleEquip(id); }, Join({Span(1, 4), {8}, Span(9, 15)})},
      {"IsBaseCircleEquip", [](int id) { return ItemData::IsBaseCircleEquip(id); }, Span(1, 4)},
      {"GetIsItemEquip", [](int id) { return ItemData::GetIsItemEquip(ItemData::Config(id)); },
       Join({Span(1, 23), {119, 135, 136, 139, 140}, Span(141, 144), {146, 147, 149}, Span(154, 171)})},
      {"GetIsWingEquip", [](int id) { return ItemData::GetIsWingEquip(id); }, {76}},
      {"GetIsWingEquipItems", [](int id) { return ItemData::GetIsWingEquipItems(id); }, Span(161, 163)},
      {"GetIsYueLingEquipItems", [](int id) { return ItemData::GetIsYueLingEquipItems(id); }, {164, 165}},
      {"GetIsMythEquipItems", [](int id) { return ItemData::GetIsMythEquipItems(id); }, Span(166, 170)},
      {"GetIsSXEquipItems", [](int id) { return ItemData::GetIsSXEquipItems(id); }, {171}},
      {"GetIsFlyUpEquip", [&](int id) { return d.GetIsFlyUpEquip(id); }, Span(38, 45)},
      {"GetIsLunHuiEquip", [&](int id) { return d.GetIsLunHuiEquip(id); }, Span(57, 64)},
      {"GetIsGhostEquip", [](int id) { return ItemData::GetIsGhostEquip(id); }, Span(49, 56)},
      {"GetIsBeastSoulEquip", [&](int id) { return d.GetIsBeastSoulEquip(id); }, Span(68, 75)},
      {"GetIsGodEquip", [&](int id) { return d.GetIsGodEquip(id); }, {16, 17}},
      {"GetIsSpecialGodEquip", [&](int id) { return d.GetIsSpecialGodEquip(id); }, {66, 67}},
      {"GetIsZodiacEquip", [](int id) { return ItemData::GetIsZodiacEquip(id); }, {80}},
      {"GetIsZhuXianEquip", [](int id) { return ItemData::GetIsZhuXianEquip(id); }, {81}},
      {"GetIsCollectEquip", [](int id) { return ItemData::GetIsCollectEquip(id); }, {77}},
      {"GetIsMilitaryTailEquip", [](int id) { return ItemData::GetIsMilitaryTailEquip(id); }, {79}},
      {"GetIsPetEquip", [](int id) { return ItemData::GetIsPetEquip(id); }, {8}},
      {"GetIsJunLingEquip", [](int id) { return ItemData::GetIsJunLingEquip(id); }, {135}},
      {"GetIsGuanYinEquip", [](int id) { return ItemData::GetIsGuanYinEquip(id); }, {149}},
      {"IsSiShengEquip", [](int id) { return ItemData::IsSiShengEquip(id); }, Span(141, 144)},
      {"IsSiShengZQEquip", [](int id) { return ItemData::IsSiShengZQEquip(id); }, {143}},
      {"GetIsTeJieEquip", [](int id) { return ItemData::GetIsTeJieEquip(id); }, {139}},
      {"GetIsHongMoEquip", [](int id) { return ItemData::GetIsHongMoEquip(id); }, {140}},
      {"GetIsKillEffect", [](int id) { return ItemData::GetIsKillEffect(id); }, {140}},
      {"GetIsQiDaoEquip", [](int id) { return ItemData::GetIsQiDaoEquip(id); }, {147}},
      {"GetIsLongHuangEquip", [](int id) { return ItemData::GetIsLongHuangEquip(id); }, {136}},
      {"GetIsMagicSpriteEquip", [](int id) { return ItemData::GetIsMagicSpriteEquip(id); }, {154}},
      {"GetIsLegendItemEquip", [](int id) { return ItemData::GetIsLegendItemEquip(id); }, {156}},
      {"IsHuaShenItemEquip", [](int id) { return ItemData::IsHuaShenItemEquip(id); }, Span(157, 160)},
      {"IsXianjian", [](int id) { return ItemData::IsXianjian(id); }, {146}},
      {"IsThreeCountriesEquip", [](int id) { return ItemData::IsThreeCountriesEquip(id); }, {119}},
      {"IsSecretCollectionEquip", [](int id) { return ItemData::IsSecretCollectionEquip(id); }, {20}},
      {"GetGmTuLongEquip", [&](int id) { return d.GetGmTuLongEquip(id); }, {18}},
      {"GetIsFourInagesItems", [](int id) { return ItemData::GetIsFourInagesItems(id); }, {5}},
      {"GetIsZhanLingLifeStone", [](int id) { return ItemData::GetIsZhanLingLifeStone(id); }, {87}},
      {"GetIsXinfa", [](int id) { return ItemData::GetIsXinfa(id); }, Span(150, 153)},
      {"GetIsSpiritHorvruxes", [](int id) { return ItemData::GetIsSpiritHorvruxes(id); }, {127}},
      {"GetIsSpiritEquip", [](int id) { return ItemData::GetIsSpiritEquip(id); }, {}},
      {"GetIsLittleElementRuneEquip", [](int id) { return ItemData::GetIsLittleElementRuneEquip(id); }, {137}},
      {"GetIsBigElementRuneEquip", [](int id) { return ItemData::GetIsBigElementRuneEquip(id); }, {138}},
      {"GetIsTargetElementRuneEquip (series 1)",
       [](int id) { return ItemData::GetIsTargetElementRuneEquip(id, 1); }, {137}},
      {"GetIsSkillItem", [&](int id) { return d.GetIsSkillItem(id); }, {115}},
      {"GetIsGemItem", [&](int id) { return d.GetIsGemItem(id); }, {105}},
      {"IsBabyGem", [](int id) { return ItemData::IsBabyGem(id); }, {1431}},
      {"GetIsPanacea", [](int id) { return ItemData::GetIsPanacea(id); }, {}},
      {"IsGodFieldEquip", [](int id) { return ItemData::IsGodFieldEquip(id); }, Span(21, 23)},
      {"IsGodFieldPet", [](int id) { return ItemData::IsGodFieldPet(id); }, Span(21, 23)},
      {"GetIsNormalRedEquipType (grade 30)", [&](int id) { return d.GetIsNormalRedEquipType(id); }, Span(1, 4)},
  };
  // Tests of a type number: given the number itself.
  const Case by_type[] = {
      {"GetIsEquipType", [](int id) { return ItemData::GetIsEquipType(id); }, Span(0, 23)},
      {"GetIsBaseEquipType", [](int id) { return ItemData::GetIsBaseEquipType(id); }, {0, 1}},
      {"GetIsNormalEquipType", [](int id) { return ItemData::GetIsNormalEquipType(id); }, Span(0, 4)},
      {"GetIsRideEquipType", [](int id) { return ItemData::GetIsRideEquipType(id); }, Span(90, 93)},
      {"GetIsWingEquipType", [](int id) { return ItemData::GetIsWingEquipType(id); }, {76}},
      {"GetIsBabyEquipType", [](int id) { return ItemData::GetIsBabyEquipType(id); }, {84}},
      {"GetIsExtraEquipment", [](int id) { return ItemData::GetIsExtraEquipment(id); }, {13, 14}},
      {"GetIsNoPuckUpEquipType", [](int id) { return ItemData::GetIsNoPuckUpEquipType(id); }, {}},
      {"GetIsStuff", [](int id) { return ItemData::GetIsStuff(id); }, {102, 128}},
      {"GetIsDrug", [](int id) { return ItemData::GetIsDrug(id); }, {103, 104}},
  };
  // Goes through the config: type 76 is asked as id 10076, and the predicate has to find that row
  // to learn the type.
  for (const Case& c : cases)
    for (int type : AllTypes())
      EXPECT_EQ(c.test(KindId(type)), c.types.count(type) > 0) << c.name << " of type " << type;
  // The bare number is passed here, since these functions classify a type and not an item. For the
  // same reason they are left out of the check with an id that has no config.
  for (const Case& c : by_type)
    for (int type : AllTypes()) EXPECT_EQ(c.test(type), c.types.count(type) > 0) << c.name << " of type " << type;

  // Without config every test that reads one answers false.
  for (const Case& c : cases) EXPECT_FALSE(c.test(777)) << c.name;
  // Zero is also the tier of real equipment such as type 1, so a caller can't tell a missing
  // config from the lowest tier by this result.
  EXPECT_EQ(ItemData::GetEquipCircleLevel(777), 0);
  // Here a missing config is distinguishable, because the result is an empty optional and not a
  // pair of slots.
  EXPECT_EQ(d.GetIsNormalRedEquipAllPos(777), std::nullopt);
}

TEST_F(ItemKindsTest, IdRangesReadNoConfig) {
  ItemData& d = items();
  // The ids sit on the edges of two separate ranges: 3050 and 3100 are in, 3101 and 3105 are out,
  // 3106 and 3110 are in again.
  for (int id : {3050, 3060, 3100, 3106, 3110}) EXPECT_TRUE(d.GetIsGiftItem(id)) << id;
  for (int id : {3049, 3101, 3105, 3111}) EXPECT_FALSE(d.GetIsGiftItem(id)) << id;
  for (int id = 7818; id <= 7823; ++id) EXPECT_TRUE(ItemData::GetIsHuaShen(id)) << id;
  EXPECT_FALSE(ItemData::GetIsHuaShen(7817));
  EXPECT_FALSE(ItemData::GetIsHuaShen(7824));
  // Only the upper edge is pinned: 8153 is in, 8154 is out.
  EXPECT_TRUE(ItemData::GetSword(8153));
  EXPECT_FALSE(ItemData::GetSword(8154));
  // A type argument decides without a config.
  EXPECT_TRUE(ItemData::IsSiShengEquip(std::nullopt, 142));
  // 145 is the first number past the accepted types 141 to 144.
  EXPECT_FALSE(ItemData::IsSiShengEquip(std::nullopt, 145));
  EXPECT_TRUE(ItemData::IsHuaShenItemEquip(std::nullopt, 160));
  // With neither an id nor a type there is nothing to decide by, and the answer is false.
  EXPECT_FALSE(ItemData::IsSiShengEquip(std::nullopt));
}

TEST_F(ItemKindsTest, GradesTiersAndSlots) {
  // Builds on the installed tables, not on a new set, because the tier checks further down still
  // look up the kind rows by KindId.
  Tables t = Current();
  // Writes into t by reference, so each call must come before t is moved into InstallTables. An id
  // already present is overwritten.
  auto add = [&](int id, int type, int grade, int sub) {
    ItemConfigRecord r = Row(id, type);
    r.grade = grade;
    r.nGodDemonType = sub;
    t.items[id] = r;
  };
  // Rows 40 to 44 probe the red equipment rule. 40 and 42 share a type, and grade 25 passes while
  // 26 fails, so the grade is not a simple minimum. 44 has the accepted grade 30 but the wrong
  // type.
  add(40, ItemType::itBaseEquip, 25, 1);
  add(41, ItemType::itNormalEquip3, 30, 1);
  add(42, ItemType::itBaseEquip, 26, 1);
  add(43, ItemType::itNormalEquip1, 20, 1);
  add(44, ItemType::itFourInages, 30, 1);
  add(45, ItemType::itPetEquip, 0, EquipIndex::itPetEquip1 - 1);  // below the first pet slot
  // For pet equipment the sub-type holds the slot, and the tier comes from it. The tier is not the
  // plain offset from the first slot: offset 2 gives tier 2, offset 5 gives tier 3, and offset -1
  // gives 0, not a negative tier.
  add(46, ItemType::itPetEquip, 0, EquipIndex::itPetEquip1 + 5);
  add(47, ItemType::itPetEquip, 0, EquipIndex::itPetEquip1 + 2);
  InstallTables(std::move(t));
  ItemData& d = items();
  EXPECT_TRUE(d.GetIsNormalRedEquipType(40));
  EXPECT_TRUE(d.GetIsNormalRedEquipType(41));
  EXPECT_FALSE(d.GetIsNormalRedEquipType(42));
  EXPECT_FALSE(d.GetIsNormalRedEquipType(43));
  EXPECT_FALSE(d.GetIsNormalRedEquipType(44));
  EXPECT_EQ(ItemData::GetEquipCircleLevel(45), 0);
  EXPECT_EQ(ItemData::GetEquipCircleLevel(46), 3);
  EXPECT_EQ(ItemData::GetEquipCircleLevel(47), 2);
  // Three runs of types share the tiers: 1 to 4 and 9 to 12 each give 0 to 3, while 13 to 15 start
  // at 1 and give 1 to 3. Types 5 and 105 lie outside the runs and fall back to 0.
  const std::pair<int, int> tiers[] = {{1, 0}, {9, 0}, {2, 1}, {10, 1}, {13, 1}, {3, 2}, {11, 2}, {14, 2},
                                       {4, 3}, {12, 3}, {15, 3}, {5, 0}, {105, 0}};
  for (auto [type, tier] : tiers) EXPECT_EQ(ItemData::GetEquipCircleLevel(KindId(type)), tier) << type;
  EXPECT_EQ(d.GetIsNormalRedEquipAllPos(KindId(1)), (std::pair<int, int>{EquipIndex::Weapon, EquipIndex::Shoes}));
  // The slots follow the tier: type 4 has tier 3 and gets the slots with suffix 3, while type 1
  // with tier 0 gets those without a suffix.
  EXPECT_EQ(d.GetIsNormalRedEquipAllPos(KindId(4)), (std::pair<int, int>{EquipIndex::Weapon3, EquipIndex::Shoes3}));
  EXPECT_EQ(d.GetIsNormalRedEquipAllPos(KindId(5)), std::nullopt);
}

TEST_F(ItemKindsTest, KindNames) {
  EXPECT_EQ(ItemData::GetItemTypeName(150, 0), "材料");  // no entry, 100 and up: Stuff
  EXPECT_EQ(ItemData::GetItemTypeName(50, 0), "");
  EXPECT_EQ(ItemData::GetItemTypeName(128, 0), "特戒");   // an entry that is a text
  EXPECT_EQ(ItemData::GetItemTypeName(101, 2), "魔·玉佩");  // a list by sub-type
  EXPECT_EQ(ItemData::GetItemTypeName(8, 62), "灵宠铠甲");
  EXPECT_EQ(ItemData::GetItemTypeName(8, 99), "");           // the pet table lacks that slot
  // The second argument picks the element, but only for a type that has elements; the same 2 with
  // type 105 gives an empty name.
  EXPECT_EQ(ItemData::GetItemElementTypeName(137, 2), "水");
  EXPECT_EQ(ItemData::GetItemElementTypeName(105, 2), "");
  // Answered without the auction groups, so the result is the same here and after they are loaded
  // below.
  EXPECT_EQ(ItemData::GetConsignmentTypeName(120), "材料");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(5), "");  // the auction groups are not loaded
  // Loaded: the group that holds the type, else nothing; 100 and up stays Stuff.
  ConsignmentType = std::make_shared<const ConsignmentTypeTable>(
      ConsignmentTypeTable{{{"装备", {1, 5}, 1}, {"宝石", {9}, 2}}, {}, {}, {}});
  EXPECT_EQ(ItemData::GetConsignmentTypeName(5), "装备");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(9), "宝石");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(7), "");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(120), "材料");
  // The table is shared beyond this test, and the check above for unloaded groups relies on it
  // being null. A failed EXPECT does not leave the test, so this reset still runs.
  ConsignmentType.reset();
  EXPECT_EQ(ItemData::GetPetsEquipTypeName(KindId(8)), "");  // no pet model
  EXPECT_EQ(ItemData::GetSwordTwoTypeName(KindId(1345)), "");
}

TEST_F(ItemKindsTest, FunctionItemsListedByOtherFeatures) {
  EXPECT_FALSE(ItemData::GetIsTitleItem(630));  // the title table is not loaded: empty
  // The table is keyed by item id. It lists both ids so that the next two checks separate being
  // listed from being a function item.
  NewTitlesItemId = std::make_shared<const TitleItemTable>(TitleItemTable{{630, 3}, {561, 4}});
  EXPECT_TRUE(ItemData::GetIsTitleItem(630));
  EXPECT_FALSE(ItemData::GetIsTitleItem(561));  // listed, but not a function item
  // Emptied for the same reason as the auction groups: the first check of this test needs it
  // unloaded.
  NewTitlesItemId.reset();
  EXPECT_FALSE(ItemData::GetIsMagicFeatherItem(630));
  {
    // The predicate is static and receives only the id, so it is this object's existence that lets
    // it find the wing rows. The block limits the object's life to the one check that needs it.
    WingNewData wings;
    wings.SetMagicWings({{630, MagicWingRow{630, 12}}});
    EXPECT_TRUE(ItemData::GetIsMagicFeatherItem(630));
  }
  // Nothing in this test lists 630 for these remaining features, and being a function item is not
  // enough by itself.
  EXPECT_FALSE(ItemData::GetIsMagicPetItem(630));
  EXPECT_FALSE(ItemData::GetIsMagicMarsItem(630));
  EXPECT_FALSE(ItemData::GetIsGragonSoulEffectEquip(630));
  EXPECT_FALSE(items().GetIsArtifactEquip(630));
}

}  // namespace
