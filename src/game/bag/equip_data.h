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
#include <vector>

#include "base/singleton.h"
#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "runtime/models/callback_list.h"

// Worn slot numbers by slot name. The four sets of the plain equipment come first (ten slots
// each, weapon to shoes), then the pet slots and the three god-field suits, then the fly-heaven
// set (item types 38 to 45, one slot each, in type order), the rebirth set (types 57 to 64,
// where the bracelet and the ring have a right-hand twin as in the plain sets), the
// flying-sword positions (a piece's nGodDemonType) and the bamboo hat. SlotOf gives these
// numbers; every other family lies at 1000 + type * 100 + sub-type.
//
// The plain set has no decoration slot: the workshop's eleventh base piece (its strengthen slot
// STRENGTH_INDEX::Decoration) maps to no worn slot (EquipmentData::GetEquipIndex gives -1).
struct EquipIndex {
  enum : int {
    Weapon = 0, Dress = 1, Helmet = 2, Necklace = 3, Bracelet = 4, BraceletR = 5, Ring = 6, RingR = 7,
    Girdle = 8, Shoes = 9,
    Weapon1 = 10, Dress1, Helmet1, Necklace1, Bracelet1, BraceletR1, Ring1, RingR1, Girdle1, Shoes1,
    Weapon2 = 20, Dress2, Helmet2, Necklace2, Bracelet2, BraceletR2, Ring2, RingR2, Girdle2, Shoes2,
    Weapon3 = 30, Dress3, Helmet3, Necklace3, Bracelet3, BraceletR3, Ring3, RingR3, Girdle3, Shoes3,
    itPetEquip1 = 61,
    itGodField1Pos1 = 70, itGodField1Pos10 = 79,
    itGodField2Pos1 = 80, itGodField2Pos10 = 89,
    itGodField3Pos1 = 90, itGodField3Pos10 = 99,
    FeiShengEquipPosBegin = 100, FeiShengEquipPosEnd = 107,
    itRebirthWeaponPos = 110, itRebirthDressPos, itRebirthHelmetPos, itRebirthNecklacePos, itRebirthBraceletPos,
    itRebirthBraceletRPos, itRebirthRingPos, itRebirthRingRPos, itRebirthGirdlePos, itRebirthShoesPos,
    // The flying-sword suit: five tiers of eight positions, a flying-sword piece worn at its
    // config's nGodDemonType.
    itYuJian1Pos1 = 200, itYuJian2Pos1 = 208, itYuJian3Pos1 = 216, itYuJian4Pos1 = 224, itYuJian5Pos1 = 232,
    // The bamboo hat (item type itGodHats), clear of the flying-sword positions 200 to 239.
    itGodHatsPos = 240,
    // The war spirit's six life-stone slots (position n at itWarriorSpiritPosOne + n - 1).
    itWarriorSpiritPosOne = 250, itWarriorSpiritPosTwo, itWarriorSpiritPosThree, itWarriorSpiritPosFour,
    itWarriorSpiritPosFive, itWarriorSpiritPosSix,
  };
};
static_assert(EquipIndex::itRebirthShoesPos == 119);
static_assert(EquipIndex::itWarriorSpiritPosSix == 255);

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

// Worn positions of the transformation, wing, moon-elf, season and zodiac equipment.
struct EquipGuanWeiTypeIndex {
  enum : int {
    ItHuaShenFireEquipPos1 = 1, ItHuaShenFireEquipPos10 = 10,
    ItHuaShenIceEquipPos1 = 11, ItHuaShenIceEquipPos10 = 20,
    ItHuaShenThunderEquipPos1 = 21, ItHuaShenThunderEquipPos10 = 30,
    ItHuaShenEarthEquipPos1 = 31, ItHuaShenEarthEquipPos10 = 40,
    ItWingEquipType1Pos1 = 41, ItWingEquipType1Pos4 = 44,
    ItWingEquipType2Pos1 = 45, ItWingEquipType2Pos4 = 48,
    ItMoonElfEquipPos1 = 49, ItMoonElfEquipPos6 = 54,
    ItSeason1TokenEquip1Pos1 = 55, ItSeason1TokenEquip1Pos10 = 64,
    ItSeason2TokenEquip1Pos1 = 65, ItSeason2TokenEquip1Pos10 = 74,
    ItSeason3TokenEquip1Pos1 = 75, ItSeason3TokenEquip1Pos10 = 84,
    ItSeason4TokenEquip1Pos1 = 85, ItSeason4TokenEquip1Pos10 = 94,
    ItSeason5TokenEquip1Pos1 = 95, ItSeason5TokenEquip1Pos10 = 104,
    ItShengXiaoEquipPos1 = 105, ItShengXiaoEquipPos4 = 108,
    ItShengXiaoEquipPos5 = 109, ItShengXiaoEquipPos8 = 112,
    ItShengXiaoEquipPos9 = 113, ItShengXiaoEquipPos12 = 116,
    // The eight joint-skill positions, consecutive.
    itHeJiPos1 = 117, itHeJiPos2 = 118, itHeJiPos3 = 119, itHeJiPos4 = 120,
    itHeJiPos5 = 121, itHeJiPos6 = 122, itHeJiPos7 = 123, itHeJiPos8 = 124,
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
  // The worn slot of a config's type and sub-type: the plain sets by position (1 weapon, 2 dress,
  // 3 helmet, 4 necklace, 5 bracelet, 6 ring, 7 girdle, 8 shoes), pet equipment at its sub-type,
  // a bamboo hat at itGodHatsPos, every other family at 1000 + type * 100 + sub-type.
  static int SlotOf(int type, int sub_type);
  // Whether a piece of that type and sub-type has a right-hand twin slot at SlotOf + 1: the
  // bracelets and rings of the plain and the rebirth sets.
  static bool HasTwinSlot(int type, int sub_type);
  // The worn slot of an item type for the left hand (0) or the right hand (1): SlotOf, one
  // further for the right hand of a piece with a twin slot; the same slot for both hands of any
  // other piece.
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
  // Set z (1 to 4) of the plain equipment: its worn slots run from Weapon + 10 (z - 1) to
  // Shoes + 10 (z - 1); any other z has none.
  static int CircleFirstSlot(int z) { return EquipIndex::Weapon + 10 * (z - 1); }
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
  // The icon an empty slot shows (Config.EquipDefaultCellIconList), 0 without one.
  static int GetEquipBg(int slot);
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
  int current_level_ = 0;
  int suit_level_ = 0;
};
