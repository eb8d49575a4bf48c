#pragma once
// EquipData: the items the main role wears, by worn slot, in every equipment system. A worn item
// is the shared item record (its series is the same as in the bag). The bag controller makes it
// after the bag item model; it lives with the bag feature because its questions need the item
// configs.
//
// The better-equipment rule (GetIsBetterEquip, GetIsBetterEquipByCompare; recycling, compose, the
// quick-equip popup, drop pillars and the workshop all ask it):
//   a record (a bag record, or one holding only an item id) is better when its item is a type the
//   model can wear (IsItemEquipType) and either nothing is worn in its slot (same type and
//   sub-type) or its score (ItemData::GetItemScore) exceeds the score of the worn piece there;
//   where two pieces of one type and sub-type are worn (bracelets, rings) it is compared with the
//   weaker one. Anything else, an item without config included, is not better.
// The result also names the compared worn piece: its config and its record. An equipment whose
// slot is empty has no compared config (`number_one`: the system passes the number 1 there); an
// item that is no equipment compares with nothing and has neither.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "runtime/models/callback_list.h"

// Worn slot numbers by slot name; each family's slots are consecutive numbers.
// - The four sets of the plain equipment, ten slots each, weapon to shoes: set 1 at 0 .. 9, sets
//   2 to 4 from 30 on (set z >= 2 from 30 + 10 (z - 2)), clear of the god positions.
// - The god equipment at the server's numbers (GodEquipIndexCorrespondPos of Equip/GodEquipConfig,
//   which the strengthen records and the worn list use): 19 .. 26 in item-type order (type 20
//   the weapon .. 27 the heart mirror), the cloak and the coat at 124 and 125. The bamboo hat of
//   the hallow is the god hat (item type itGodHats, god slot 5).
// - The pet slots (a piece's sub-type), the three god-field suits, the fly-heaven set (item
//   types 38 to 45 in type order), the rebirth set (types 57 to 64, the bracelet and the ring
//   with a right-hand twin as in the plain sets), the flying-sword positions (a piece's
//   nGodDemonType) and the war spirit's life stones.
// - From 256 on, the families of the growth screens: eight ghost slot groups of eight (group g
//   from itGodDemonOneWeaponPos + 8 (g - 1), weapon first, shoes last); the golden body's and the
//   beast soul's eleven cells in the order of the eleven base pieces (weapon, dress, helmet,
//   necklace, the fifth piece, left and right bracelet, left and right ring, girdle, shoes), where
//   the beast soul's fifth cell is SpecialRing5 and holds no beast-soul piece; the collection
//   suit's eight; the four symbols' eight per system, in the order of their system index.
// Every number but the god ones is ours, to confirm with the server. SlotOf gives these numbers.
//
// The plain set has no decoration slot: the workshop's eleventh base piece (its strengthen slot
// STRENGTH_INDEX::Decoration) maps to no worn slot (EquipmentData::GetEquipIndex gives -1).
struct EquipIndex {
  enum : int {
    Weapon = 0, Dress = 1, Helmet = 2, Necklace = 3, Bracelet = 4, BraceletR = 5, Ring = 6, RingR = 7,
    Girdle = 8, Shoes = 9,
    itGodWeaponPos = 19, itGodDressPos, itGodShoulderPos, itGodKneeletPos, itGodHatsPos, itGodElbowPadsPos,
    itGodEarringPos, itGodHeartMirrorPos,
    GodEquipPosBegin = itGodWeaponPos, GodEquipPosEnd = itGodHeartMirrorPos,
    Weapon1 = 30, Dress1, Helmet1, Necklace1, Bracelet1, BraceletR1, Ring1, RingR1, Girdle1, Shoes1,
    Weapon2 = 40, Dress2, Helmet2, Necklace2, Bracelet2, BraceletR2, Ring2, RingR2, Girdle2, Shoes2,
    Weapon3 = 50, Dress3, Helmet3, Necklace3, Bracelet3, BraceletR3, Ring3, RingR3, Girdle3, Shoes3,
    // One pet piece per plain set.
    itPetEquip1 = 61, itPetEquip2, itPetEquip3, itPetEquip4,
    itGodField1Pos1 = 70, itGodField1Pos10 = 79,
    itGodField2Pos1 = 80, itGodField2Pos10 = 89,
    itGodField3Pos1 = 90, itGodField3Pos10 = 99,
    FeiShengEquipPosBegin = 100, FeiShengEquipPosEnd = 107,
    itRebirthWeaponPos = 110, itRebirthDressPos, itRebirthHelmetPos, itRebirthNecklacePos, itRebirthBraceletPos,
    itRebirthBraceletRPos, itRebirthRingPos, itRebirthRingRPos, itRebirthGirdlePos, itRebirthShoesPos,
    itGodCatillaPos = 124, itGodCoatPos = 125,
    // The divine weapons, three per plain set, and the divine shields of the three circle sets
    // (ours, to confirm with the server).
    itShenBing1Pos1 = 126, itShenBing1Pos2, itShenBing1Pos3, itShenBing2Pos1, itShenBing2Pos2, itShenBing2Pos3,
    itShenBing3Pos1, itShenBing3Pos2, itShenBing3Pos3, itShenBing4Pos1, itShenBing4Pos2, itShenBing4Pos3,
    itShenDun1Pos = 138, itShenDun2Pos, itShenDun3Pos,
    // The flying-sword suit: five tiers of eight positions, a flying-sword piece worn at its
    // config's nGodDemonType.
    itYuJian1Pos1 = 200, itYuJian2Pos1 = 208, itYuJian3Pos1 = 216, itYuJian4Pos1 = 224, itYuJian5Pos1 = 232,
    // The war spirit's six life-stone slots (position n at itWarriorSpiritPosOne + n - 1).
    itWarriorSpiritPosOne = 250, itWarriorSpiritPosTwo, itWarriorSpiritPosThree, itWarriorSpiritPosFour,
    itWarriorSpiritPosFive, itWarriorSpiritPosSix,
    // Ghost slot group 1; group g lies 8 (g - 1) further.
    itGodDemonOneWeaponPos = 256, itGodDemonOneDressPos, itGodDemonOneHelmetPos, itGodDemonOneNecklacePos,
    itGodDemonOneBraceletPos, itGodDemonOneRingPos, itGodDemonOneGirdlePos, itGodDemonOneShoesPos,
    itGodDemonEightShoesPos = itGodDemonOneShoesPos + 7 * 8,
    itGoldBodyWeaponPos = 320, itGoldBodyDressPos, itGoldBodyHelmetPos, itGoldBodyNecklacePos,
    itGoldBodyDecorationPos, itGoldBodyBraceletPos, itGoldBodyBraceletRPos, itGoldBodyRingPos, itGoldBodyRingRPos,
    itGoldBodyGirdlePos, itGoldBodyShoesPos,
    itBeastSoulWeaponPos = 331, itBeastSoulDressPos, itBeastSoulHelmetPos, itBeastSoulNecklacePos, SpecialRing5,
    itBeastSoulBraceletPos, itBeastSoulBraceletRPos, itBeastSoulRingPos, itBeastSoulRingRPos, itBeastSoulGirdlePos,
    itBeastSoulShoesPos,
    itCollectionWeaponPos = 342, itCollectionShoesPos = 349,
    itZhuQuePos1 = 350, itZhuQuePos8 = 357,
    itQingLongPos1 = 358, itQingLongPos8 = 365,
    itBaiHuPos1 = 366, itBaiHuPos8 = 373,
    itXuanWuPos1 = 374, itXuanWuPos8 = 381,
    // The military track's ten slots, weapon first, shoes last (ours, to confirm with the server).
    itMilitaryWeaponPos = 400, itMilitaryDressPos, itMilitaryHelmetPos, itMilitaryNecklacePos, itMilitaryBraceletPos,
    itMilitaryBraceletRPos, itMilitaryRingPos, itMilitaryRingRPos, itMilitaryGirdlePos, itMilitaryShoesPos,
    // The soul gear's attack and defence pieces (ours, to confirm with the server).
    MindAtack = 481, MindDefense = 482,
  };
};
static_assert(EquipIndex::itRebirthShoesPos == 119);
static_assert(EquipIndex::itMilitaryShoesPos - EquipIndex::itMilitaryWeaponPos == 9);
static_assert(EquipIndex::itShenBing4Pos3 == 137 && EquipIndex::itShenDun3Pos == 140);
static_assert(EquipIndex::itWarriorSpiritPosSix == 255);
static_assert(EquipIndex::GodEquipPosEnd == 26 && EquipIndex::itGodHatsPos == 23);
static_assert(EquipIndex::itGodDemonEightShoesPos == 319 && EquipIndex::itGoldBodyShoesPos == 330);
static_assert(EquipIndex::itBeastSoulShoesPos == 341 && EquipIndex::SpecialRing5 == EquipIndex::itBeastSoulWeaponPos + 4);

static_assert(EquipIndex::itBeastSoulShoesPos - EquipIndex::itBeastSoulWeaponPos + 1 == COMMON_CONSTS::MAX_NORMAL_EQUIP_PART);

// Ride equipment slots: the numbers MountsData::GetRideEquipPosByItemId gives (item type - 89).
struct RideEquipIndex {
  enum : int { itRideEquipArmor = 1, itRideEquipRein = 2, itRideEquipSaddle = 3, itRideEquipShoe = 4 };
};

// Wing equipment slots. WingNewData::GetWingEquipPosByItemId gives 1 for the feather, the one
// wing equipment type the items name; the other slots follow in the wing window's order.
struct WingEquipIndex {
  enum : int {
    itWingEquipFeather = 1,
    itWingEquipBone = 2,
    itWingEquipArmor = 3,
    itWingEquipTail = 4,
    itWingTemplePos1 = 5,
    itWingTemplePos2 = 6,
  };
};

// Item-equipment slots (the official post's worn list: slot s at list element s), from 0; each
// family's slots are consecutive numbers. The seal groups start at 35 and run five slots each, up
// to 59 (the official post's grouped view cuts the list there); the joint-skill slots are 117 to
// 124; the earth transformation, wing, moon-elf and first-season families follow them from 125
// on, and the four saints after those. Every number is ours, to confirm with the server.
struct EquipGuanWeiTypeIndex {
  enum : int {
    // The element avatars' ten each: fire, ice, thunder (earth further on).
    ItHuaShenFireEquipPos1 = 1, ItHuaShenFireEquipPos2 = 2, ItHuaShenFireEquipPos3 = 3,
    ItHuaShenFireEquipPos4 = 4, ItHuaShenFireEquipPos5 = 5, ItHuaShenFireEquipPos6 = 6,
    ItHuaShenFireEquipPos7 = 7, ItHuaShenFireEquipPos8 = 8, ItHuaShenFireEquipPos9 = 9,
    ItHuaShenFireEquipPos10 = 10,
    ItHuaShenIceEquipPos1 = 11, ItHuaShenIceEquipPos2 = 12, ItHuaShenIceEquipPos3 = 13,
    ItHuaShenIceEquipPos4 = 14, ItHuaShenIceEquipPos5 = 15, ItHuaShenIceEquipPos6 = 16,
    ItHuaShenIceEquipPos7 = 17, ItHuaShenIceEquipPos8 = 18, ItHuaShenIceEquipPos9 = 19,
    ItHuaShenIceEquipPos10 = 20,
    ItHuaShenThunderEquipPos1 = 21, ItHuaShenThunderEquipPos2 = 22, ItHuaShenThunderEquipPos3 = 23,
    ItHuaShenThunderEquipPos4 = 24, ItHuaShenThunderEquipPos5 = 25, ItHuaShenThunderEquipPos6 = 26,
    ItHuaShenThunderEquipPos7 = 27, ItHuaShenThunderEquipPos8 = 28, ItHuaShenThunderEquipPos9 = 29,
    ItHuaShenThunderEquipPos10 = 30,
    // The five seal groups of five.
    itOfficialPost1Pos1 = 35, itOfficialPost2Pos1 = 40, itOfficialPost3Pos1 = 45, itOfficialPost4Pos1 = 50,
    itOfficialPost5Pos1 = 55, itOfficialPost5Pos5 = 59,
    ItSeason4TokenEquip1Pos1 = 85, ItSeason4TokenEquip1Pos10 = 94,
    ItSeason5TokenEquip1Pos1 = 95, ItSeason5TokenEquip1Pos10 = 104,
    ItShengXiaoEquipPos1 = 105, ItShengXiaoEquipPos4 = 108,
    ItShengXiaoEquipPos5 = 109, ItShengXiaoEquipPos8 = 112,
    ItShengXiaoEquipPos9 = 113, ItShengXiaoEquipPos12 = 116,
    // The eight joint-skill positions, consecutive.
    itHeJiPos1 = 117, itHeJiPos2 = 118, itHeJiPos3 = 119, itHeJiPos4 = 120, itHeJiPos5 = 121, itHeJiPos6 = 122,
    itHeJiPos7 = 123, itHeJiPos8 = 124,
    ItHuaShenEarthEquipPos1 = 125, ItHuaShenEarthEquipPos2 = 126, ItHuaShenEarthEquipPos3 = 127,
    ItHuaShenEarthEquipPos4 = 128, ItHuaShenEarthEquipPos5 = 129, ItHuaShenEarthEquipPos6 = 130,
    ItHuaShenEarthEquipPos7 = 131, ItHuaShenEarthEquipPos8 = 132, ItHuaShenEarthEquipPos9 = 133,
    ItHuaShenEarthEquipPos10 = 134,
    // The wings' two families of four, the moon elf's six.
    ItWingEquipType1Pos1 = 135, ItWingEquipType1Pos2 = 136, ItWingEquipType1Pos3 = 137,
    ItWingEquipType1Pos4 = 138,
    ItWingEquipType2Pos1 = 139, ItWingEquipType2Pos2 = 140, ItWingEquipType2Pos3 = 141,
    ItWingEquipType2Pos4 = 142,
    ItMoonElfEquipPos1 = 143, ItMoonElfEquipPos2 = 144, ItMoonElfEquipPos3 = 145, ItMoonElfEquipPos4 = 146,
    ItMoonElfEquipPos5 = 147, ItMoonElfEquipPos6 = 148,
    // The four saints: the blue dragon's fourteen (the suit covers the first ten), the white
    // tiger's seven, the red bird's five and the black tortoise's twelve.
    itSiShengQLPos1 = 159, itSiShengQLPos2 = 160, itSiShengQLPos3 = 161, itSiShengQLPos4 = 162,
    itSiShengQLPos5 = 163, itSiShengQLPos6 = 164, itSiShengQLPos7 = 165, itSiShengQLPos8 = 166,
    itSiShengQLPos9 = 167, itSiShengQLPos10 = 168, itSiShengQLPos11 = 169, itSiShengQLPos12 = 170,
    itSiShengQLPos13 = 171, itSiShengQLPos14 = 172,
    itSiShengBHPos1 = 173, itSiShengBHPos2 = 174, itSiShengBHPos3 = 175, itSiShengBHPos4 = 176,
    itSiShengBHPos5 = 177, itSiShengBHPos6 = 178, itSiShengBHPos7 = 179,
    itSiShengZQPos1 = 180, itSiShengZQPos2 = 181, itSiShengZQPos3 = 182, itSiShengZQPos4 = 183,
    itSiShengZQPos5 = 184,
    itSiShengXWPos1 = 185, itSiShengXWPos2 = 186, itSiShengXWPos3 = 187, itSiShengXWPos4 = 188,
    itSiShengXWPos5 = 189, itSiShengXWPos6 = 190, itSiShengXWPos7 = 191, itSiShengXWPos8 = 192,
    itSiShengXWPos9 = 193, itSiShengXWPos10 = 194, itSiShengXWPos11 = 195, itSiShengXWPos12 = 196,
    // The dragon emperor's fifteen (the suit covers them all; the eleventh on is the smaller one's).
    itLongHuangPos1 = 197, itLongHuangPos2 = 198, itLongHuangPos3 = 199, itLongHuangPos4 = 200,
    itLongHuangPos5 = 201, itLongHuangPos6 = 202, itLongHuangPos7 = 203, itLongHuangPos8 = 204,
    itLongHuangPos9 = 205, itLongHuangPos10 = 206, itLongHuangPos11 = 207, itLongHuangPos12 = 208,
    itLongHuangPos13 = 209, itLongHuangPos14 = 210,
    itLongHuangPosMax = 211,
    // The phoenix wing's and the moon elf's single special slots.
    ItWingSpecialEquipPos = 212, ItMoonElfEquipSpePos = 213,
    // The myth seasons 1 to 3: fifteen positions each, in order directly after the moon elf's
    // special slot (a season's position index is its number minus that slot minus 15 per season
    // before it); 1 to 10 carry the season suit, 11 to 15 are the special ones.
    ItSeason1TokenEquip1Pos1 = 214, ItSeason1TokenEquip1Pos2 = 215, ItSeason1TokenEquip1Pos3 = 216,
    ItSeason1TokenEquip1Pos4 = 217, ItSeason1TokenEquip1Pos5 = 218, ItSeason1TokenEquip1Pos6 = 219,
    ItSeason1TokenEquip1Pos7 = 220, ItSeason1TokenEquip1Pos8 = 221, ItSeason1TokenEquip1Pos9 = 222,
    ItSeason1TokenEquip1Pos10 = 223, ItSeason1TokenEquip1Pos11 = 224, ItSeason1TokenEquip1Pos12 = 225,
    ItSeason1TokenEquip1Pos13 = 226, ItSeason1TokenEquip1Pos14 = 227, ItSeason1TokenEquip1Pos15 = 228,
    ItSeason2TokenEquip1Pos1 = 229, ItSeason2TokenEquip1Pos2 = 230, ItSeason2TokenEquip1Pos3 = 231,
    ItSeason2TokenEquip1Pos4 = 232, ItSeason2TokenEquip1Pos5 = 233, ItSeason2TokenEquip1Pos6 = 234,
    ItSeason2TokenEquip1Pos7 = 235, ItSeason2TokenEquip1Pos8 = 236, ItSeason2TokenEquip1Pos9 = 237,
    ItSeason2TokenEquip1Pos10 = 238, ItSeason2TokenEquip1Pos11 = 239, ItSeason2TokenEquip1Pos12 = 240,
    ItSeason2TokenEquip1Pos13 = 241, ItSeason2TokenEquip1Pos14 = 242, ItSeason2TokenEquip1Pos15 = 243,
    ItSeason3TokenEquip1Pos1 = 244, ItSeason3TokenEquip1Pos2 = 245, ItSeason3TokenEquip1Pos3 = 246,
    ItSeason3TokenEquip1Pos4 = 247, ItSeason3TokenEquip1Pos5 = 248, ItSeason3TokenEquip1Pos6 = 249,
    ItSeason3TokenEquip1Pos7 = 250, ItSeason3TokenEquip1Pos8 = 251, ItSeason3TokenEquip1Pos9 = 252,
    ItSeason3TokenEquip1Pos10 = 253, ItSeason3TokenEquip1Pos11 = 254, ItSeason3TokenEquip1Pos12 = 255,
    ItSeason3TokenEquip1Pos13 = 256, ItSeason3TokenEquip1Pos14 = 257, ItSeason3TokenEquip1Pos15 = 258,
    // The highest slot of the table.
    ItemEquipSlotMax = ItSeason3TokenEquip1Pos15,
  };
};

struct BetterEquipResult {
  bool better = false;
  const ItemConfigRecord* worn_config = nullptr;  // null: nothing worn there, or no equipment
  std::optional<ItemRecord> worn;
  bool number_one = false;  // an equipment whose slot is empty
};

// Why a worn slot changed, as the change notification's third argument.
struct WornChangeReason {
  enum : int {
    None = 0,           // a piece taken off, or the whole list replaced
    PutOn = 1,          // a piece put on (an older server sends no reason: read as this)
    RaisedInPlace = 2,  // the worn piece was raised where it stands
  };
};

class EquipData : public Singleton<EquipData> {
 public:
  // A named slot of the item-equipment table, as the tables and the season lookups name it.
  struct GuanWeiKey {
    const char* key;
    int pos;
  };
  // The named slots the lookup by key knows, in slot order.
  static const std::vector<GuanWeiKey>& GuanWeiKeys();
  // The slot of a key text ("ItSeason2TokenEquip1Pos3"); nothing for a key the table lacks.
  static std::optional<int> GetGuanWeiPosByKey(std::string_view key);
  // (slot, series, reason): slot -1 and series 0 for a whole new list, series 0 for a slot
  // emptied; reason is a WornChangeReason.
  using ChangeFn = CallbackList<int, int64_t, int>::Fn;
  using SlotChangeFn = std::function<void(int slot, int64_t series)>;
  EquipData();
  virtual ~EquipData();
  EquipData(const EquipData&) = delete;
  EquipData& operator=(const EquipData&) = delete;

  // True for the item types the role can wear: the plain equipment 1..23 and the worn
  // families of the special systems (gems are inlaid, not worn).
  static bool IsItemEquipType(int type);
  // The named worn slot of a config's type and sub-type (nGodDemonType), -1 for a piece no name
  // places:
  //   the plain sets 1..4 by position (1 weapon, 2 dress, 3 helmet, 4 necklace, 5 bracelet,
  //     6 ring, 7 girdle, 8 shoes) from the set's first slot;
  //   pet equipment and the flying-sword pieces at their sub-type; the fly-heaven and rebirth
  //     sets by type;
  //   god equipment: types 20..27 at 19..26 (type - 1), 66 and 67 at 124 and 125. Types 21 to 23
  //     are also the god-field equipment's codes: a god-field piece carries its god-field
  //     position (70..99, where the server's worn list wears it) as its sub-type and stays there;
  //   ghost equipment (49..56) in the slot group its sub-type names (1..8), weapon to shoes;
  //   beast-soul equipment (68..75) in its base piece's cell of the eleven;
  //   the collection suit (77) at its sub-type's position 1..8;
  //   a four-symbols item (5) at its sub-type, which is its worn slot.
  static int SlotOf(int type, int sub_type);
  // Whether a piece of that type and sub-type has a right-hand twin slot at SlotOf + 1: the
  // bracelets and rings of the plain, rebirth and beast-soul sets.
  static bool HasTwinSlot(int type, int sub_type);
  // The worn slot of an item type for the left hand (0) or the right hand (1): SlotOf, one
  // further for the right hand of a piece with a twin slot; the same slot for both hands of any
  // other piece; -1 for an item no name places (a type 0 from an item without a config too).
  static int GetEquipIndexByType(int item_type, int hand, int god_demon_type);

  // Replaces everything worn (one callback round with slot -1).
  void SetDataList(std::map<int, ItemRecord> list);
  // Puts the record in its worn slot: the slot that wears its series, else the one given, else
  // the slot of its config; the record worn there is replaced.
  void ChangeDataInGrid(const ItemRecord& record, std::optional<int> slot = std::nullopt,
                        int reason = WornChangeReason::PutOn);
  // Takes off what a slot wears.
  void RemoveDataInGrid(int slot);
  const ItemRecord* GetGridData(int slot) const;
  const std::map<int, ItemRecord>& GetDataList() const { return slots_; }
  // The look a soul gear kind shows on the role: HolySoulType while bit kind - 1 of the role's
  // ACTOR_MODEL_TYPE is set (the piece's look shown), else 0. Kinds 1 and 2.
  static constexpr int HolySoulType = 483;
  static int GetCurUserMondelType(int kind);
  const ItemRecord* GetEquipBySeries(int64_t series) const;
  // The worn record of that type and sub-type (the weaker of two), or null.
  const ItemRecord* GetEquipByType(int type, int sub_type) const;

  // Virtual so that a test can answer in its place.
  virtual BetterEquipResult GetIsBetterEquip(const ItemRecord& record) const;
  bool GetIsBetterEquipByCompare(const ItemRecord& record) const { return GetIsBetterEquip(record).better; }

  // ---- what the new-item popups ask
  // The plain equipment types (1..23), worn by type and sub-type.
  static bool IsEquipType(int type) { return type >= 1 && type <= 23; }
  // For items worn outside the plain slots: the item id when a worn piece is that very item,
  // else 0.
  virtual int GetTakeOnItemEquipID(int item_id, int type, const ItemConfigRecord* cfg) const;
  // Types that the common wear request cannot put on: everything the model does not wear, but
  // the gems, which go in through the worn piece.
  static bool CannotTakeOffEquip(int type) { return !IsItemEquipType(type) && type != ItemType::itItemDiamond; }
  // The god-shield pieces (types 13 to 15).
  static bool IsEquipShenDun(int type) { return type >= 13 && type <= 15; }
  // The base attributes of a four-saints piece beside its own list. No shipped table holds them,
  // so the list is empty and such a piece scores by its own attributes alone.
  static std::vector<ItemStaticAttr> GetSiShengEquipAttr(int item_id);
  // The hand a piece goes to: a second bracelet or ring of a plain set goes to the right hand (1)
  // when the left one is worn and the right is free; everything else 0.
  int GetEquipHandPos(int type, int use_type, int sub_type) const;

  // ---- what the refinement screens ask
  // Set z (1 to 4) of the plain equipment: its ten worn slots run from its first slot (0, 30,
  // 40, 50); any other z has none (-1).
  static int CircleFirstSlot(int z);
  // The plain set (1 to 4) whose ten slots hold `slot`, 0 for a slot of no plain set.
  static int CircleOfSlot(int slot);
  struct WornPiece {
    int slot = 0;
    const ItemRecord* record = nullptr;
  };
  // The worn pieces of set z, by rising slot.
  std::vector<WornPiece> GetCircleEquipList(int z) const;
  // Those of them that are base-circle equipment (ItemData::IsBaseCircleEquip), with `index` =
  // their slot (the position id) and `item_id`, in the same order; the advance reminder bits and
  // the attach-soul page number them by this order.
  struct CircleBaseEquip {
    int index = 0;
    int item_id = 0;
    const ItemRecord* record = nullptr;
  };
  std::vector<CircleBaseEquip> GetCircleBaseEquipList(int z) const;
  std::vector<CircleBaseEquip> GetCircleBaseEquipRedList(int p) const { return GetCircleBaseEquipList(p); }
  // Every worn piece whose item config is of that type, by rising slot.
  std::vector<WornPiece> GetEquipListByType(int item_type) const;
  // One item id per slot of set z (0 for an empty slot), weapon to shoes.
  std::vector<int> GetAllEquipListByType(int z) const;
  // The icon an empty cell shows (Config.EquipDefaultCellIconList), 0 without a row. The table
  // is keyed by worn slot; the growth screens' grids pass the kind of a base piece instead
  // (0..9 the plain set's slots, 10 the eleventh piece), which are the first set's rows.
  static int GetEquipBg(int slot);

  // ---- what the growth screens ask
  // The main role's appearance models as god equipment and the dragon soul last sent them:
  // entry 1 the weapon, entry 2 the clothes; empty until then.
  void SetCurUserMondelType(std::vector<int32_t> list) { cur_user_mondel_type_ = std::move(list); }
  const std::vector<int32_t>& GetCurUserMondelType() const { return cur_user_mondel_type_; }
  // Whether a bag record of base equipment is better than what its golden-body position wears.
  // Its golden-body position is itGoldBodyWeaponPos plus the cell of its base piece among the
  // eleven (the plain slot GetEquipIndexByType gives, read in the eleven's order); for a
  // bracelet or a ring it is the hand whose worn piece scores lower. It is better when that
  // position is empty or its worn piece scores (ItemData::GetItemScore) lower than the record.
  // A record without a config, or of another type, is not better.
  bool GetIsBetterGoldenBodyEq(const ItemRecord& record) const;
  // The golden-body position of a base piece's hand (0 left, 1 right; the right hand only for
  // the bracelets and rings): itGoldBodyWeaponPos plus its cell among the eleven; -1 for an item
  // that is no base piece.
  static int GetGoldenBodyPos(int item_id, int hand = 0);
  // Recounts the item-equipment suit level from the official post's item-equipment list: the
  // number of seal groups whose five slots all hold an item (0 without a list).
  void UpdateItemEquipSuitLevel();
  int GetItemEquipSuitLevel() const { return item_equip_suit_level_; }
  // The grade of the worn base equipment: the sum of the config `grade` over the pieces worn in
  // the ten slots of the first plain set.
  int GetEquipListGrade() const;
  // The grade of one four-symbols system's four-saints family (system as FourInagesData's
  // SystemIndex: 1 red bird, 2 blue dragon, 3 white tiger, 4 black tortoise): the sum of the
  // config `grade` over the items in that family's item-equipment slots of the official post's
  // list; 0 before the list and for another system.
  static int GetSiShengEquipGrade(int system);
  // Whether a worn record has a stone in any of its holes.
  static bool GetEquipHasStone(const ItemRecord& record) {
    return record.slot_1 != 0 || record.slot_2 != 0 || record.slot_3 != 0 || record.slot_4 != 0;
  }

  // The level of a suit kind (RoleRuleTipsView), 0 for a kind without one. The equipment
  // features that own the suits store them; tests set them.
  int GetCommonSuitLevelByType(int suit_kind) const {
    auto it = common_suit_levels.find(suit_kind);
    return it == common_suit_levels.end() ? 0 : it->second;
  }
  std::map<int, int> common_suit_levels;
  // Whether the XianYu group of the boss window (n 1) or its god-field type n - 1 (n 2 to 4) is
  // open: the group opens with the boss window's XianYu tab (the function-opening gate's row of
  // boss_xianyu), and its three types with it. Any other n is closed.
  static bool GetXianYuTabVisible(int n);

  // The gem level and suit level the bag's rule tips show; the workshop keeps them current.
  int GetCurrentLevel() const { return current_level_; }
  int GetSuitEquipLevel() const { return suit_level_; }
  void SetCurrentLevel(int level) { current_level_ = level; }
  void SetSuitEquipLevel(int level) { suit_level_ = level; }

  // The registration functions are defined in the source file, so the callback list's code is
  // compiled there once and not in every file that registers a callback.
  CallbackHandle NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn);
  CallbackHandle NotifyDataChangeCallBack(ChangeFn fn);
  // A listener that does not care why the slot changed.
  CallbackHandle NotifyDataChangeCallBack(SlotChangeFn fn);
  void UnNotifyDataChangeCallBack(CallbackHandle h);
  void UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn);
  size_t DataChangeCallbackCount() const;

  // Told of a soul-injection change (no slot: the whole state; a slot: one raise). Worn records
  // carry nothing of the injection line, so there is nothing to update.
  void ZhuLingChangeCallback(std::optional<int> slot = std::nullopt) { (void)slot; }

 private:
  std::map<int, ItemRecord> slots_;
  CallbackList<int, int64_t, int> listeners_;
  std::vector<int32_t> cur_user_mondel_type_;
  int item_equip_suit_level_ = 0;
  int current_level_ = 0;
  int suit_level_ = 0;
};
