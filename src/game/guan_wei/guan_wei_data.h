#pragma once
// GuanWeiData: the official post and the item-equipment list, as the server last reported them,
// and what the official post window, the reminders and other features read of them through the
// official post table (GuanWei/OfficialPostConfig), the suit table and the item configs.
//
// - The level: 0 (not activated) up to the row count of LevelAttr; 0 before any info.
// - The item-equipment list: the item id worn in each slot of EquipGuanWeiTypeIndex (seals and
//   every other item-equipment family), slot s at element s, 0 for an empty slot; absent before
//   the first whole list (getGuanYinZb then reads an empty list).
// - The fight flags: 32 entries, entry n (from 1) is bit n - 1 of the last isFightFlag; entry g
//   set means seal group g fights. All clear before the first message.
// - The seal red dots: per seal group and position 1..5, whether the bag holds a better seal for
//   that slot; rebuilt at every count of the GuanYinSys reminder, absent before the first.
//
// A seal counts in its slot only while its stage (diamondlv) lies within the slot's range
// (EquipLimit, both ends included); an item outside the range, or without a config, counts as an
// empty slot everywhere, and a slot without a range row never holds a fitting or better seal.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/official_post_table.h"
#include "config/server/server_rows.h"
#include "game/common/role_attr_format.h"

struct SCAllItemEquipList;
struct SCItemEquipList;
struct SuitRow;

namespace RemindName {
// On while the next official post level's price is held (and always at level 0).
inline constexpr const char* GuanWei = "GuanWei";
// On while the bag holds a better seal for any seal slot.
inline constexpr const char* GuanYinSys = "GuanYinSys";
}  // namespace RemindName
namespace RemindGroupName {
// The HUD icon's dot: the official post and its seals.
inline constexpr const char* OfficialGroup = "OfficialGroup";
}  // namespace RemindGroupName

// One worn piece of the item-equipment list, as the family lists and the suit rules read it.
struct SiShengEquip {
  int32_t item_id = 0;
};

// One display row as the official post's attribute lists take it.
struct GuanWeiAttrItem {
  AttrShowRow attr;
};
using GuanWeiAttrItems = std::vector<GuanWeiAttrItem>;

// Whether the owned official post value covers the next level's price, and that price; without a
// next level (false, kNoNextCost).
struct GuanWeiCostCheck {
  bool enough = false;
  int64_t needed = 0;
};

// One seal group's row of the seal tab's left list.
struct GuanWeiGroupRow {
  std::string name;
  int index = 0;
};

// One attribute of a seal group's suit, with its position in the suit's list (from 1).
struct GuanWeiSuitAttr {
  AttrEntry attr;
  int index = 0;
};

class GuanWeiData : public Singleton<GuanWeiData> {
 public:
  static constexpr int kGroupSize = 5;
  static constexpr int kMaxGroups = 5;
  static constexpr int kFightBits = 32;
  // The price shown at or past the top level, where there is no next level.
  static constexpr int64_t kTopConsume = 99999;
  // The needed count shown without a next level, or for a price row without a count.
  static constexpr int64_t kNoNextCost = 10000;
  // The grouped view starts at this slot (list position 36): the seal groups' slots.
  static constexpr int kGroupedFirstSlot = 35;

  GuanWeiData();
  ~GuanWeiData();
  GuanWeiData(const GuanWeiData&) = delete;
  GuanWeiData& operator=(const GuanWeiData&) = delete;

  // ---- plain lookups
  int getGuanWeiLevel() const { return curLevel; }
  void setGuanWeiLevel(int level) { curLevel = level; }
  // The level's attribute records; empty when the level has no row.
  AttrList GetLevelAttr(int level) const;
  // The same, level 0 reading as level 1.
  AttrList getFormatedData(int level) const;
  // The appearance effect id, whatever the level.
  int getCurEffectId(int level) const;
  std::vector<OfficialPostQuickBuy> getQuickShopList() const;
  std::vector<OfficialPostJumpRow> getTiaoZhuanCfg() const;
  std::map<int32_t, OfficialPostSlotLimit> getLimitLvTable() const;
  // The slot's {lowest, highest} stage; nothing without a range row.
  std::optional<std::pair<int, int>> isFitJie(int slot) const;
  std::optional<int> getJieByCaoWei(int slot) const;
  // The level that opens the seal group; 0 without a row.
  int getOpenGuanYinLevel(int group) const;
  int getMaxCanFight() const;
  const std::array<int, kFightBits>& getFightFlagState() const { return fightFlags; }
  // The group's fight flag (1 fighting), 0 for a group outside the 32.
  int getCurFightState(int group) const;
  // Stores the 32 flags of isFightFlag, bit 0 first.
  void SetGuanWeiFightData(uint32_t flags);
  // How many of the 32 flags are set.
  int getFightCount() const;
  // Replaces the list with the whole list of the message.
  void storeGuanYinZb(const SCAllItemEquipList& msg);
  // Sets one slot: a slot beyond the stored list, or before any whole list, changes nothing.
  // False (nothing changed) for a slot below 0.
  bool updateGuanYinZbList(const SCItemEquipList& msg);
  // The list itself (empty before the first whole list).
  const std::vector<int32_t>& getGuanYinZb() const;
  bool hasGuanYinZb() const { return zbList.has_value(); }
  // One row per seal group name, index from 1.
  std::vector<GuanWeiGroupRow> getLeftListData() const;
  // The suit rows of types 6 to 10 in table order: row k is seal group k's suit.
  std::vector<const SuitRow*> getGuanYinFormSuitConfig() const;

  // ---- level power, drop bonus and price
  // The weighted sum of the level's attributes for the role's profession; 0 at level 0.
  double countPower(int level) const;
  // The level's drop bonus in percent (its GAME_ATTRIBUTE_COUNT record over 100); 0 without one.
  double GetCurFall(int level) const;
  // A copy in which the drop bonus records' values are percent.
  static AttrListF formated181type(const AttrList& records);
  // The next level's price: 0 at level 0, kTopConsume at or past the top, else the first price
  // row of row level + 1.
  int64_t getConsumeShow(int level) const;
  GuanWeiCostCheck formatComsuseShow(int64_t owned, int level) const;
  // The currency of the next level's price; nothing without a next row.
  std::optional<int32_t> getNextLevelMoneyType(int level) const;
  bool IsMaxLevel(int level) const;
  int GetCFGLength() const;

  // ---- titles and attribute rows
  // The level's title (level 0 as 1, past the titles the fourth); "" without that title.
  std::string GetTitleShow(int level) const;
  // The level's attributes as display rows; at level 0 level 1's with zero values; empty past
  // the top.
  GuanWeiAttrItems GetAttrShow(int level) const;

  // ---- seals
  static int GetGuanYinEquipIndexPos(int group, int position);
  // The fitting seal worn in the slot, or nothing.
  std::optional<SiShengEquip> getEquipFromCaoWei(int slot) const;
  // Whether the bag holds a seal for the slot of (group, position) better than what is worn.
  bool GetGuanYinBetterEquip(int group, int position) const;
  // The stage of an item: its config's diamondlv; nothing without a config.
  static std::optional<int> StageOf(int32_t item_id);

  // ---- reminders
  int isEnoughGuanWeiEnoughMaterials() const;
  // Rebuilds the red dots over every named seal group, whatever its opening level.
  void isShowRedPoint();
  // 1 when any red dot is set (0 before the first rebuild).
  int isShowOutSideRed() const;
  const std::optional<std::vector<std::array<int, kGroupSize>>>& getRedList() const { return redList; }

  // ---- suits and seal attributes
  std::vector<GuanWeiSuitAttr> getCurSuit(int group) const;
  static AttrShowList formatSuitAttr(const GuanWeiSuitAttr& record);
  // The seals' attributes (staitcAttrs), item after item; items without a config add none.
  static AttrList getCurAllEquipCfg(const std::vector<SiShengEquip>& list);
  // The weighted sum of those attributes, rounded down.
  static int64_t countCurPower(const std::vector<SiShengEquip>& list);
  // Those attributes summed by kind, as display rows; the group is not used.
  static AttrShowList GetGuanYinAttrShow(int group, const std::vector<SiShengEquip>& list);

  // ---- the item-equipment families
  // The worn pieces of one family, keyed by position from 1, every slot of the family present
  // (item id 0 when empty or beyond the list); an empty map for a type that is not a family.
  std::map<int, SiShengEquip> GetSiShengEquipList(int equip_type, int suit_type = 0) const;
  // Every slot of the list, by slot number from 0.
  std::map<int, SiShengEquip> GetEquipList() const;
  // The grouped view: group k holds the list entries of slots 35 + 5(k - 1) .. 39 + 5(k - 1) by
  // position 1..5 (positions beyond the list missing), for as many groups as SuitCfg has rows.
  void sortGuanWeiZbList();
  std::map<int, SiShengEquip> getCurEquipList(int group) const;

 private:
  // The item id worn in a slot; nothing before the first whole list or beyond it.
  std::optional<int32_t> WornAt(int slot) const;

  int curLevel = 0;
  std::optional<std::vector<int32_t>> zbList;
  std::array<int, kFightBits> fightFlags{};
  std::optional<std::vector<std::array<int, kGroupSize>>> redList;
  std::vector<std::map<int, SiShengEquip>> groupedList;
};
