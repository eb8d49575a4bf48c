// The worn-equipment contract of the growth screens: the worn positions and the item-equipment
// slots (one number each, every family consecutive, the god positions those of the shipped god
// table), the plain sets' first slots, where an item is worn, the change notification, the
// golden-body comparison, the grades and the item-equipment suit level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/server/god_equip_tables.h"
#include "game/four_inages/four_inages_data.h"
#include "support/growth_host.h"

namespace {

// Three kinds of check share the slot enums. Number ranges are expanded and compared, so two
// families that claim one number are found, and sizes and literal numbers then pin where each
// range lies. The static lookups that turn an item type, hand and sub-number into a slot run on
// plain tables of cases without a model. The fixture tests put worn pieces and item-equipment
// slots into the host's model with Set and read the result through equip(), so what they expect
// depends on the list set last.
struct Family {
  const char* name;
  // Both ends belong to the family. A family with last below first covers no number, so Overlaps
  // would pass it without a word; the size checks are what catch such a slip.
  int first, last;
};

// Every number of a family list, with the families that hold it more than once.
std::vector<std::string> Overlaps(const std::vector<Family>& families) {
  // Maps each number to the family that claimed it first, so the order of the list decides which
  // name stands left of the slash.
  std::map<int, std::string> owner;
  std::vector<std::string> clashes;
  for (const Family& f : families)
    for (int n = f.first; n <= f.last; ++n) {
      // emplace leaves an existing entry alone, so it->second is still the first owner when a
      // number comes up again. Families a = 1..3 and b = 3..5 give one entry, "3: a / b"; a third
      // family holding 3 would also be reported against a.
      auto [it, fresh] = owner.emplace(n, f.name);
      if (!fresh) clashes.push_back(std::to_string(n) + ": " + it->second + " / " + f.name);
    }
  // One entry per repeated claim, in list order; an empty result means that no two ranges touch.
  return clashes;
}

using E = EquipIndex;
using G = EquipGuanWeiTypeIndex;

TEST(EquipPositions, EveryWornPositionHasOneNumberAndEveryFamilyIsConsecutive) {
  // The god cloak and god coat stand as families of one number beside the god range, so the check
  // fails if that range ever grows over them. The pet and flying-sword ends are computed from a
  // first slot, four pet slots and eight slots for the fifth sword tier.
  std::vector<Family> families = {
      {"plain set 1", E::Weapon, E::Shoes},
      {"plain set 2", E::Weapon1, E::Shoes1},
      {"plain set 3", E::Weapon2, E::Shoes2},
      {"plain set 4", E::Weapon3, E::Shoes3},
      {"god", E::GodEquipPosBegin, E::GodEquipPosEnd},
      {"god cloak", E::itGodCatillaPos, E::itGodCatillaPos},
      {"god coat", E::itGodCoatPos, E::itGodCoatPos},
      {"pet", E::itPetEquip1, E::itPetEquip1 + 3},
      {"god field 1", E::itGodField1Pos1, E::itGodField1Pos10},
      {"god field 2", E::itGodField2Pos1, E::itGodField2Pos10},
      {"god field 3", E::itGodField3Pos1, E::itGodField3Pos10},
      {"fly heaven", E::FeiShengEquipPosBegin, E::FeiShengEquipPosEnd},
      {"rebirth", E::itRebirthWeaponPos, E::itRebirthShoesPos},
      {"divine weapons", E::itShenBing1Pos1, E::itShenBing4Pos3},
      {"divine shields", E::itShenDun1Pos, E::itShenDun3Pos},
      {"flying sword", E::itYuJian1Pos1, E::itYuJian5Pos1 + 7},
      {"war spirit", E::itWarriorSpiritPosOne, E::itWarriorSpiritPosSix},
      {"golden body", E::itGoldBodyWeaponPos, E::itGoldBodyShoesPos},
      {"beast soul", E::itBeastSoulWeaponPos, E::itBeastSoulShoesPos},
      {"collection", E::itCollectionWeaponPos, E::itCollectionShoesPos},
      {"red bird", E::itZhuQuePos1, E::itZhuQuePos8},
      {"blue dragon", E::itQingLongPos1, E::itQingLongPos8},
      {"white tiger", E::itBaiHuPos1, E::itBaiHuPos8},
      {"black tortoise", E::itXuanWuPos1, E::itXuanWuPos8},
  };
  // Family keeps a bare pointer, so the names must outlive the list. Literals do; text built
  // inside the loop would be gone before Overlaps reads it.
  const char* ghost[] = {"ghost 1", "ghost 2", "ghost 3", "ghost 4", "ghost 5", "ghost 6", "ghost 7", "ghost 8"};
  // The groups follow each other in steps of eight, both ends shifted alike: group 3 starts 16
  // above group 1's weapon. The size of 64 below ties this stride to the named last slot of group
  // 8.
  for (int g = 1; g <= 8; ++g)
    families.push_back({ghost[g - 1], E::itGodDemonOneWeaponPos + (g - 1) * 8, E::itGodDemonOneShoesPos + (g - 1) * 8});
  // Comparing with an empty list instead of asking for empty() makes a failure print the clashing
  // numbers and names.
  EXPECT_EQ(Overlaps(families), std::vector<std::string>{});

  // Overlaps can't notice a family that is too short, or too long without hitting a neighbour, so
  // the expected sizes are stated separately.
  struct Size {
    const char* name;
    // The size counts both ends, hence last - first + 1: set 2 runs from 30 to 39 and has 10
    // slots.
    int first, last, size;
  } sizes[] = {
      {"plain set 2", E::Weapon1, E::Shoes1, 10},        {"plain set 4", E::Weapon3, E::Shoes3, 10},
      {"god", E::itGodWeaponPos, E::itGodHeartMirrorPos, 8}, {"ghost group", E::itGodDemonOneWeaponPos, E::itGodDemonOneShoesPos, 8},
      {"all ghost groups", E::itGodDemonOneWeaponPos, E::itGodDemonEightShoesPos, 64},
      {"golden body", E::itGoldBodyWeaponPos, E::itGoldBodyShoesPos, 11},
      {"beast soul", E::itBeastSoulWeaponPos, E::itBeastSoulShoesPos, COMMON_CONSTS::MAX_NORMAL_EQUIP_PART},
      {"collection", E::itCollectionWeaponPos, E::itCollectionShoesPos, 8}, {"red bird", E::itZhuQuePos1, E::itZhuQuePos8, 8},
      {"black tortoise", E::itXuanWuPos1, E::itXuanWuPos8, 8},
  };
  for (const Size& s : sizes) EXPECT_EQ(s.last - s.first + 1, s.size) << s.name;
  // The beast-soul row above takes its expected size from this constant. Pinning the constant to
  // 11 stops the two from drifting together unnoticed.
  EXPECT_EQ(COMMON_CONSTS::MAX_NORMAL_EQUIP_PART, 11);
  EXPECT_EQ(E::SpecialRing5, E::itBeastSoulNecklacePos + 1) << "the fifth of the eleven, between necklace and bracelet";
  EXPECT_EQ(E::itGodHatsPos, E::itGodWeaponPos + 4) << "the bamboo hat is the god hat, god slot 5";

  // The god positions are the server's: the shipped god table's position of each slot 1..10.
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  // The tables must be registered before Require can find the god module by name.
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kGodEquipConfig)));
  ASSERT_TRUE(GodEquipConfig);
  // Entry i of the table belongs to god slot i + 1, so the order matters as much as the numbers:
  // the hat is entry 4, slot 5. The last two entries are the cloak and the coat, which lie outside
  // the run of eight.
  EXPECT_EQ(GodEquipConfig->GodEquipIndexCorrespondPos,
            (std::vector<int32_t>{E::itGodWeaponPos, E::itGodDressPos, E::itGodShoulderPos, E::itGodKneeletPos,
                                  E::itGodHatsPos, E::itGodElbowPadsPos, E::itGodEarringPos, E::itGodHeartMirrorPos,
                                  E::itGodCatillaPos, E::itGodCoatPos}));
  // These handles are globals and outlast the local registry. Clearing them keeps the shipped god
  // tables out of tests that run later in the same process.
  GodEquipConfig.reset();
  GodEquipGodCastConfig.reset();
  GodEquipPosConfig.reset();
  GodEquipModelEnum.reset();
  GodEquipEffectID.reset();
  GodEquipNotShowModelID.reset();
}

// Item-equipment slots are numbered apart from the worn positions, so the two lists must not be
// checked together: 35 is the first seal slot here and also a worn position inside plain set 2 (30
// to 39).
TEST(EquipPositions, EveryItemEquipmentSlotHasOneNumberAndTheSealsStartAt35) {
  const std::vector<Family> families = {
      {"fire", G::ItHuaShenFireEquipPos1, G::ItHuaShenFireEquipPos10},
      {"ice", G::ItHuaShenIceEquipPos1, G::ItHuaShenIceEquipPos10},
      {"thunder", G::ItHuaShenThunderEquipPos1, G::ItHuaShenThunderEquipPos10},
      {"seals", G::itOfficialPost1Pos1, G::itOfficialPost5Pos5},
      {"season 4", G::ItSeason4TokenEquip1Pos1, G::ItSeason4TokenEquip1Pos10},
      {"season 5", G::ItSeason5TokenEquip1Pos1, G::ItSeason5TokenEquip1Pos10},
      {"zodiac", G::ItShengXiaoEquipPos1, G::ItShengXiaoEquipPos12},
      {"joint skill", G::itHeJiPos1, G::itHeJiPos8},
      {"earth", G::ItHuaShenEarthEquipPos1, G::ItHuaShenEarthEquipPos10},
      {"wing type 1", G::ItWingEquipType1Pos1, G::ItWingEquipType1Pos4},
      {"wing type 2", G::ItWingEquipType2Pos1, G::ItWingEquipType2Pos4},
      {"moon elf", G::ItMoonElfEquipPos1, G::ItMoonElfEquipPos6},
      {"blue dragon", G::itSiShengQLPos1, G::itSiShengQLPos14},
      {"white tiger", G::itSiShengBHPos1, G::itSiShengBHPos7},
      {"red bird", G::itSiShengZQPos1, G::itSiShengZQPos5},
      {"black tortoise", G::itSiShengXWPos1, G::itSiShengXWPos12},
      {"dragon emperor", G::itLongHuangPos1, G::itLongHuangPosMax},
      {"phoenix wing", G::ItWingSpecialEquipPos, G::ItWingSpecialEquipPos},
      {"moon elf special", G::ItMoonElfEquipSpePos, G::ItMoonElfEquipSpePos},
      {"season 1", G::ItSeason1TokenEquip1Pos1, G::ItSeason1TokenEquip1Pos15},
      {"season 2", G::ItSeason2TokenEquip1Pos1, G::ItSeason2TokenEquip1Pos15},
      {"season 3", G::ItSeason3TokenEquip1Pos1, G::ItSeason3TokenEquip1Pos15},
  };
  EXPECT_EQ(Overlaps(families), std::vector<std::string>{});
  // The named slots between each family's ends are its own, in order.
  EXPECT_EQ((std::vector<int>{G::itSiShengQLPos10, G::itSiShengQLPos11, G::itLongHuangPos10, G::itLongHuangPos11,
                              G::itLongHuangPos14 + 1}),
            (std::vector<int>{G::itSiShengQLPos1 + 9, G::itSiShengQLPos1 + 10, G::itLongHuangPos1 + 9,
                              G::itLongHuangPos1 + 10, G::itLongHuangPosMax}));
  // A family must end below 35 or begin above 59. One running from 55 to 64 would fail by name
  // here, besides its clashes above. The name is wrapped in std::string because comparing two bare
  // pointers would not compare the text.
  for (const Family& f : families)
    EXPECT_TRUE(f.last < G::itOfficialPost1Pos1 || f.first > G::itOfficialPost5Pos5 || std::string(f.name) == "seals")
        << f.name << " inside the seal block";
  // The highest end in the list must equal ItemEquipSlotMax. A family added above the others
  // therefore fails until the maximum is raised, and a raised maximum fails until its family is
  // listed.
  int highest = 0;
  for (const Family& f : families) highest = std::max(highest, f.last);
  EXPECT_EQ(highest, G::ItemEquipSlotMax);

  // Five groups of five seals: group k starts at 35 + 5 * (k - 1), so group 5 starts at 55 and
  // ends at 59.
  EXPECT_EQ((std::vector<int>{G::itOfficialPost1Pos1, G::itOfficialPost2Pos1, G::itOfficialPost3Pos1, G::itOfficialPost4Pos1,
                              G::itOfficialPost5Pos1, G::itOfficialPost5Pos5}),
            (std::vector<int>{35, 40, 45, 50, 55, 59}));
  // Literal numbers are used here so that a new enum name slipped in before or between these
  // slots, which would shift them all, is noticed.
  EXPECT_EQ((std::vector<int>{G::itHeJiPos1, G::itHeJiPos2, G::itHeJiPos3, G::itHeJiPos4, G::itHeJiPos5, G::itHeJiPos6,
                              G::itHeJiPos7, G::itHeJiPos8}),
            (std::vector<int>{117, 118, 119, 120, 121, 122, 123, 124}));
  // The blue dragon's fourteen slots are measured in two parts, ten for the suit and four for the
  // rest, so a slot moved from one part to the other fails even though the total stays the same.
  struct Size {
    const char* name;
    int first, last, size;
  } sizes[] = {
      {"earth", G::ItHuaShenEarthEquipPos1, G::ItHuaShenEarthEquipPos10, 10},
      {"wing type 1", G::ItWingEquipType1Pos1, G::ItWingEquipType1Pos4, 4},
      {"moon elf", G::ItMoonElfEquipPos1, G::ItMoonElfEquipPos6, 6},
      {"season 1", G::ItSeason1TokenEquip1Pos1, G::ItSeason1TokenEquip1Pos15, 15},
      {"season 3", G::ItSeason3TokenEquip1Pos1, G::ItSeason3TokenEquip1Pos15, 15},
      {"blue dragon's suit", G::itSiShengQLPos1, G::itSiShengQLPos10, 10},
      {"blue dragon's rest", G::itSiShengQLPos11, G::itSiShengQLPos14, 4},
  };
  for (const Size& s : sizes) EXPECT_EQ(s.last - s.first + 1, s.size) << s.name;
  EXPECT_GT(G::ItHuaShenEarthEquipPos1, G::itHeJiPos8) << "the moved families lie above the joint-skill slots";
}

TEST(EquipPositions, ThePlainSetsFirstSlots) {
  // Sets are numbered 1 to 4; 0 and 5 lie just outside and answer -1. Zero could not serve as the
  // failure value, because it is the slot of the set 1 weapon.
  const std::pair<int, int> first[] = {{1, E::Weapon}, {2, E::Weapon1}, {3, E::Weapon2}, {4, E::Weapon3}, {0, -1}, {5, -1}};
  for (auto [z, slot] : first) EXPECT_EQ(EquipData::CircleFirstSlot(z), slot) << z;
  // The sets do not form one run: after set 1 at 0, the others start at 30, 40 and 50. Code that
  // walks the sets has to ask for each first slot and can't add a fixed step from set 1.
  EXPECT_EQ((std::vector<int>{EquipData::CircleFirstSlot(1), E::Weapon1, E::Weapon2, E::Weapon3}),
            (std::vector<int>{0, 30, 40, 50}));
  // The reverse lookup answers 0 for a slot outside the plain sets, since set numbers start at 1.
  // Shoes3 + 1 is 60, one past set 4, and -1 shows that a failed slot lookup can be passed on.
  const std::pair<int, int> set_of[] = {{E::Shoes, 1}, {E::itGodWeaponPos, 0}, {E::Weapon1, 2}, {E::Shoes2, 3},
                                        {E::Shoes3, 4}, {E::Shoes3 + 1, 0}, {-1, 0}};
  for (auto [slot, z] : set_of) EXPECT_EQ(EquipData::CircleOfSlot(slot), z) << slot;
  // The number in the type name is one lower than the set: itBaseEquip is set 1, itNormalEquip1
  // set 2 and itNormalEquip3 set 4.
  EXPECT_EQ(EquipData::SlotOf(ItemType::itNormalEquip1, 1), 30) << "the set-2 weapon";
  // Hand 1 picks the right-hand slot of a paired piece, here position 6, the ring. For the shoes
  // on the next line, position 8, the hand is 0 and there is a single slot.
  EXPECT_EQ(EquipData::GetEquipIndexByType(ItemType::itNormalEquip1, 1, 6), E::RingR1);
  EXPECT_EQ(EquipData::GetEquipIndexByType(ItemType::itNormalEquip3, 0, 8), E::Shoes3);
}

TEST(EquipPositions, WhereAnItemIsWorn) {
  struct Case {
    const char* what;
    // What sub means depends on the type: a group for ghost pieces, a piece number for the
    // collection, the slot itself for god-field and four-symbols items. The bamboo hat's 7 does
    // not move it from the god hat slot. Hand 1 shifts paired pieces such as beast-soul rings, but
    // not a ghost ring or a heart mirror.
    int type, hand, sub, slot;
  } cases[] = {
      {"god weapon", ItemType::itGodWeapon, 0, 1, E::itGodWeaponPos},
      {"god dress", ItemType::itGodDress, 0, 1, E::itGodDressPos},
      {"god hat (the bamboo hat)", ItemType::itGodHats, 0, 7, E::itGodHatsPos},
      {"god heart mirror", ItemType::itGodHeartMirror, 1, 1, E::itGodHeartMirrorPos},
      {"god cloak", ItemType::itGodCatilla, 0, 1, E::itGodCatillaPos},
      {"god coat", ItemType::itGodCoat, 0, 1, E::itGodCoatPos},
      {"god-field piece (type 21) at its god-field position", ItemType::itGodFieldEquip1, 0, 72, 72},
      {"god-field piece (type 23) of the third field", ItemType::itGodFieldEquip3, 0, E::itGodField3Pos1, E::itGodField3Pos1},
      {"ghost weapon of group 3", ItemType::itGodDemonWeapon, 0, 3, E::itGodDemonOneWeaponPos + 16},
      {"ghost shoes of group 8", ItemType::itGodDemonShoes, 0, 8, E::itGodDemonEightShoesPos},
      {"ghost ring of group 1", ItemType::itGodDemonRing, 1, 1, E::itGodDemonOneRingPos},
      {"ghost piece of group 0", ItemType::itGodDemonWeapon, 0, 0, -1},
      {"ghost piece of group 9", ItemType::itGodDemonWeapon, 0, 9, -1},
      {"beast-soul ring, left", ItemType::itBeastSoulRing, 0, 1, E::itBeastSoulRingPos},
      {"beast-soul ring, right", ItemType::itBeastSoulRing, 1, 1, E::itBeastSoulRingRPos},
      {"beast-soul bracelet, right", ItemType::itBeastSoulBracelet, 1, 1, E::itBeastSoulBraceletRPos},
      {"beast-soul necklace", ItemType::itBeastSoulNecklace, 1, 1, E::itBeastSoulNecklacePos},
      {"beast-soul shoes", ItemType::itBeastSoulShoes, 0, 1, E::itBeastSoulShoesPos},
      {"collection piece 5", ItemType::itCollectionEquip, 0, 5, E::itCollectionWeaponPos + 4},
      {"collection piece 9", ItemType::itCollectionEquip, 0, 9, -1},
      {"four-symbols item at its slot", ItemType::itFourInages, 0, E::itBaiHuPos1 + 2, E::itBaiHuPos1 + 2},
      {"four-symbols item at no four-symbols slot", ItemType::itFourInages, 0, 3, -1},
      {"plain bracelet of set 1, right", ItemType::itBaseEquip, 1, 5, E::BraceletR},
      {"plain piece without a position", ItemType::itBaseEquip, 0, 9, -1},
      {"a material", ItemType::itFunctionItem, 0, 0, -1},
      {"no config (type 0)", ItemType::itUndefinedType, 0, 0, -1},
  };
  // A piece that can't be placed answers -1. Ghost group 3 lands at the group 1 weapon + 2 * 8;
  // group 9 would land 64 above it, just past the block, and is refused. Collection piece 5 lands
  // at + 4, while piece 9 would be one past the eight slots.
  for (const Case& c : cases) EXPECT_EQ(EquipData::GetEquipIndexByType(c.type, c.hand, c.sub), c.slot) << c.what;
}

// Adds to the growth host a way to ask where an item id is worn, going through the item's config
// as the model does.
class EquipPositionsModels : public GrowthHost {
 protected:
  // The position the shipped item's config places it at.
  static int PlaceOf(int item_id, int hand = 0) {
    // A missing config is passed on as type 0, the undefined type, which has no position. The
    // lookup then answers -1 and no null pointer is read.
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    return EquipData::GetEquipIndexByType(cfg ? cfg->type : 0, hand, cfg ? cfg->nGodDemonType : 0);
  }
};

// Ties the shipped item rows to the enum: the type and nGodDemonType of a row must lead to the
// named slot, so a change on either side alone shows up here.
TEST_F(EquipPositionsModels, ShippedItemsFindTheirPositions) {
  EXPECT_EQ(PlaceOf(5311), E::itGodWeaponPos) << "a god weapon";
  EXPECT_EQ(PlaceOf(5321), E::itGodDressPos) << "a god dress";
  EXPECT_EQ(PlaceOf(5401), E::itGodCoatPos) << "a god coat";
  EXPECT_EQ(PlaceOf(2941), E::itGodField1Pos1) << "a god-field piece";
  EXPECT_EQ(PlaceOf(24003), E::itGodHatsPos) << "a bamboo hat";
  EXPECT_EQ(PlaceOf(2001), E::itQingLongPos1) << "a blue-dragon four-symbols piece";
  EXPECT_EQ(PlaceOf(2003), E::itZhuQuePos1) << "a red-bird four-symbols piece";
  EXPECT_EQ(PlaceOf(12011), E::Weapon1) << "a set-2 weapon";
  EXPECT_EQ(PlaceOf(424242), -1) << "an item without a config";
}

TEST_F(EquipPositionsModels, TheChangeNotificationNamesTheSlotOrTheWholeList) {
  std::vector<std::tuple<int, int64_t, int>> got;
  // The explicit ChangeFn selects the listener form that also receives the reason; equip_data_test
  // registers one taking only slot and series.
  const CallbackHandle h =
      equip().NotifyDataChangeCallBack(EquipData::ChangeFn([&](int slot, int64_t series, int reason) { got.emplace_back(slot, series, reason); }));
  // Three pieces arrive as one list and cause a single call with slot -1 and series 0. A listener
  // must take -1 as "read everything again" and not as a slot.
  Set({.worn = std::map<int, int>{{E::itGodWeaponPos, 5311}, {E::Weapon1, 12011}, {999, 11011}}});
  EXPECT_EQ(got, (std::vector<std::tuple<int, int64_t, int>>{{-1, 0, WornChangeReason::None}})) << "a whole list names no slot";
  ASSERT_NE(equip().GetGridData(999), nullptr) << "a position no name covers is kept";
  EXPECT_EQ(equip().GetGridData(E::itGodWeaponPos)->item_id, 5311);
  EXPECT_EQ(equip().GetGridData(E::Weapon1)->item_id, 12011);

  // A god dress put on by its config: its slot and series.
  got.clear();
  // No slot is passed: the config of 5321 leads to the god dress slot, and 42 is the series the
  // listener must be told.
  equip().ChangeDataInGrid(Record(5321, 42));
  EXPECT_EQ(got, (std::vector<std::tuple<int, int64_t, int>>{{E::itGodDressPos, 42, WornChangeReason::PutOn}}));

  // New wash words of the worn god weapon arrive as an info change of its series: a change of
  // that slot, the record there updated.
  got.clear();
  SCOneItemInfoChange washed;
  washed.equip.item_id = 5311;
  washed.equip.num = 1;
  // The message names no slot, so its series has to match the one the host gave the worn god
  // weapon.
  washed.equip.series = WornSeries(E::itGodWeaponPos);
  washed.equip.smith_1 = 1234;
  washed.equip.smith_2 = 5678;
  sink().Inject(washed);
  // A step of zero length gives the injected message its turn before got is read, without moving
  // time on.
  Step(0);
  // Must stop the test on failure, since got[0] would be read out of range on an empty list.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::get<0>(got[0]), E::itGodWeaponPos);
  EXPECT_EQ(std::get<1>(got[0]), WornSeries(E::itGodWeaponPos));
  EXPECT_EQ(equip().GetGridData(E::itGodWeaponPos)->smith_1, 1234);
  EXPECT_EQ(equip().GetGridData(E::itGodWeaponPos)->smith_2, 5678);
  // The listener writes into the local list got, while the model belongs to the fixture and lives
  // longer. Left registered, it would write to a destroyed list on the next change.
  equip().UnNotifyDataChangeCallBack(h);
}

// The candidates are plain base pieces, yet they are compared with what is worn in the golden-body
// slots. The upgrade must be strict, and for a pair the weaker hand counts: with 11035 and 11025
// worn, another 11035 beats the 11025; with 11025 and 11035 worn, another 11025 only equals the
// weaker one. An empty hand is always an upgrade.
TEST_F(EquipPositionsModels, GoldenBodyComparison) {
  // Base pieces by grade: 11011 < 11021 < 11031 (weapons), 11015 < 11025 < 11035 (bracelets).
  const ItemRecord weapon = Record(11021, 1), bracelet_low = Record(11015, 2), bracelet_mid = Record(11025, 3),
                   bracelet_high = Record(11035, 4);
  struct Case {
    const char* what;
    std::map<int, int> worn;
    ItemRecord record;
    bool better;
  } cases[] = {
      {"empty position", {}, weapon, true},
      {"a lower piece worn", {{E::itGoldBodyWeaponPos, 11011}}, weapon, true},
      {"an equal piece worn", {{E::itGoldBodyWeaponPos, 11021}}, weapon, false},
      {"a higher piece worn", {{E::itGoldBodyWeaponPos, 11031}}, weapon, false},
      {"the plain weapon slot does not count", {{E::Weapon, 11031}}, weapon, true},
      {"bracelet with the right hand empty", {{E::itGoldBodyBraceletPos, 11035}}, bracelet_low, true},
      {"bracelet against the lower hand", {{E::itGoldBodyBraceletPos, 11035}, {E::itGoldBodyBraceletRPos, 11025}},
       bracelet_high, true},
      {"bracelet equal to the lower hand", {{E::itGoldBodyBraceletPos, 11025}, {E::itGoldBodyBraceletRPos, 11035}},
       bracelet_mid, false},
      {"a god weapon is no golden-body piece", {}, Record(5311, 5), false},
      {"an item without a config", {}, Record(424242, 6), false},
  };
  for (const Case& c : cases) {
    // Each case replaces the whole worn list. The plain-weapon case depends on it: the 11031 worn
    // in the golden-body slot one case earlier would otherwise turn its answer to false.
    Set({.worn = c.worn});
    EXPECT_EQ(equip().GetIsBetterGoldenBodyEq(c.record), c.better) << c.what;
  }
}

TEST_F(EquipPositionsModels, GradesAppearanceAndTheItemEquipmentSuitLevel) {
  // Before any list.
  EXPECT_EQ(equip().GetEquipListGrade(), 0);
  // These answers must be taken before Set below fills the slots; a model without a list answers 0
  // for each system.
  for (int system = 1; system <= 4; ++system) EXPECT_EQ(EquipData::GetSiShengEquipGrade(system), 0) << system;
  EXPECT_TRUE(equip().GetCurUserMondelType().empty());
  EXPECT_EQ(equip().GetItemEquipSuitLevel(), 0);

  // The first set's grades (1 + 20) count; the second set's piece does not.
  const int seal = 2549;
  // The blue dragon's pieces sit at both ends of its range. The sum 1 + 2 = 3 shows that slot 14
  // counts too, though it lies beyond the ten suit slots; the tiger's two pieces give 30 + 30 =
  // 60.
  std::map<int, int32_t> item_equip = {
      {G::itSiShengQLPos1, 1821}, {G::itSiShengQLPos14, 1831},  // blue dragon pieces of grade 1 and 2
      {G::itSiShengBHPos1, 2301}, {G::itSiShengBHPos7, 2302},  // white tiger pieces of grade 30
  };
  // Fills the first seal group, slots 35 to 39, by running up to the start of the second.
  for (int slot = G::itOfficialPost1Pos1; slot < G::itOfficialPost2Pos1; ++slot) item_equip[slot] = seal;
  item_equip[G::itOfficialPost2Pos1] = seal;
  Set({.worn = std::map<int, int>{{E::Weapon, 11011}, {E::Dress, 11032}, {E::Weapon1, 12011}}, .item_equip = item_equip});
  EXPECT_EQ(equip().GetEquipListGrade(), 21);
  struct Grade {
    int system, grade;
  } grades[] = {{FourInagesData::SystemIndex::ZhuQue, 0}, {FourInagesData::SystemIndex::QingLong, 3},
                {FourInagesData::SystemIndex::BaiHu, 60}, {FourInagesData::SystemIndex::XuanWu, 0}, {5, 0}, {0, 0}};
  // Systems 0 and 5 lie outside 1 to 4 and answer 0, the same as a system with nothing worn, so 0
  // does not tell the two apart.
  for (const Grade& g : grades) EXPECT_EQ(EquipData::GetSiShengEquipGrade(g.system), g.grade) << g.system;
  EXPECT_EQ(equip().GetItemEquipSuitLevel(), 1) << "one seal group full, the second holds one seal";

  // A single slot emptied through the official post's handler: the suit level follows.
  guan_wei().OnItemEquipList(SCItemEquipList{G::itOfficialPost1Pos1 + 2, 0});
  // With slot 37 empty, the first group holds four of five seals and the second still one, so no
  // group is full. The level drops again and is not kept at its highest value.
  EXPECT_EQ(equip().GetItemEquipSuitLevel(), 0);

  // The list is zero-based while the entries are spoken of from 1, so the weapon's entry 1 is read
  // at index 0.
  equip().SetCurUserMondelType({3, 7});
  ASSERT_EQ(equip().GetCurUserMondelType().size(), 2u);
  EXPECT_EQ(equip().GetCurUserMondelType()[0], 3) << "entry 1, the weapon";
}

}  // namespace

namespace {

// The slots named by key text: one number each, the three myth seasons in blocks of fifteen
// consecutive slots directly after the moon elf's special slot, and an unknown key answers
// nothing.
TEST(EquipPositions, TheSeasonKeysLayFifteenSlotsASeasonAfterTheMoonElfSpecialSlot) {
  std::set<int> seen;
  for (const EquipData::GuanWeiKey& k : EquipData::GuanWeiKeys()) {
    // insert reports false in second when the number is already there, which means that two keys
    // share a slot.
    EXPECT_TRUE(seen.insert(k.pos).second) << k.key << " shares slot " << k.pos;
    // Looking each key up again catches a key text listed twice with different slots, which the
    // set of numbers alone would miss.
    EXPECT_EQ(EquipData::GetGuanWeiPosByKey(k.key), k.pos) << k.key;
  }
  for (int season = 1; season <= 3; ++season)
    for (int k = 1; k <= 15; ++k) {
      const std::string key = "ItSeason" + std::to_string(season) + "TokenEquip1Pos" + std::to_string(k);
      // Season 1 starts one above the special slot. Season 2, position 1 is at + 16, and season 3,
      // position 15 at + 45, the highest slot of all.
      EXPECT_EQ(EquipData::GetGuanWeiPosByKey(key), G::ItMoonElfEquipSpePos + 15 * (season - 1) + k) << key;
    }
  EXPECT_EQ(EquipData::GetGuanWeiPosByKey("ItMoonElfEquipSpePos"), G::ItMoonElfEquipSpePos);
  // Near misses must not resolve: position 16 would fall into season 2's block if the number were
  // computed without a limit. The answer is an empty optional, so callers have to check it before
  // using a slot.
  for (const char* unknown : {"ItSeason1TokenEquip1Pos16", "ItSeason4TokenEquip1Pos15", "ItSeason1TokenEquip2Pos1", ""})
    EXPECT_EQ(EquipData::GetGuanWeiPosByKey(unknown), std::nullopt) << unknown;
  EXPECT_EQ(G::ItemEquipSlotMax, G::ItSeason3TokenEquip1Pos15);
}

}  // namespace
