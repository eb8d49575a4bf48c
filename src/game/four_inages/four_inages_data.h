#pragma once
// FourInagesData: the four symbols, four growth systems of the main role, each with a level the
// server raises on request and eight worn slots of its own. It keeps the levels as the last
// SCFourInagesInfo carried them (empty before the first: every level reads 0) and answers what
// the window, the reminder and other features read through FourImagesConfig, the bag and the
// worn-equipment model:
//
// - a level can rise while it is below the system's row count, the next row's condition value
//   reaches its threshold (equal passes) and the bag holds every cost row (equal passes);
// - a bag item is better for a slot when it is a four-symbols item made for that slot
//   (nGodDemonType) and the slot is empty or its worn item's grade (diamondlv) is lower;
// - the reminder is 1 when any system can rise or has a better item, 0 while the window may not
//   be shown.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/four_images_table.h"
#include "game/common/common_struct.h"
#include "game/common/role_attr_format.h"

namespace RemindName {
// On while a four-symbols system can rise or has a better item for one of its slots.
inline constexpr const char* FourInages = "FourInages";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon's group: the four symbols' one reminder.
inline constexpr const char* FourSymbolsGroup = "FourSymbolsGroup";
}  // namespace RemindGroupName

// One attribute line of a system level: the current value and, below the top level, the next.
struct FourInagesAttrLine {
  AttrShowRow attr;
  std::optional<AttrShowRow> next_attr;
};

// A four-symbols suit: its rule-tip kind and its first and last worn slot.
struct FourInagesSuitRange {
  int suit_type = 0;
  int first_slot = 0;
  int last_slot = 0;
};

class FourInagesData : public Singleton<FourInagesData> {
 public:
  static constexpr int EQUIP_SLOT_NUM = 8;
  static constexpr int EQUIP_TYPE_NUM = 4;
  struct SystemIndex {
    enum : int { ZhuQue = 1, QingLong = 2, BaiHu = 3, XuanWu = 4 };
  };
  struct CondLimit {
    enum : int { FourInagesLv = 1, RoleEquipLv = 2, SiShengEquipLv = 3, RoleEquipStar = 4, SXEquipLv = 5 };
  };

  FourInagesData();
  ~FourInagesData();
  FourInagesData(const FourInagesData&) = delete;
  FourInagesData& operator=(const FourInagesData&) = delete;

  const std::vector<int32_t>& GetFourInagesLevelList() const { return fourInagesLevelList; }
  void SetFourInagesLevelList(std::vector<int32_t> list) { fourInagesLevelList = std::move(list); }
  // The system's level (system from 1); 0 for a system the list does not reach.
  int GetFourInagesLevel(int system) const;

  const FourImagesLevelRow* GetFourInagesLevelCfg(int system, int level) const;
  AttrList GetFourInagesAttr(int system, int level) const;
  int GetFourInagesMaxLevel(int system) const;
  // The worn slot of a system's slot 1..8; -1 outside the four systems.
  static int GetFourInagesEquipIndexPos(int system, int slot);
  // The grade sum of the items worn in the system's eight slots.
  int GetFourInagesEpTotalLv(int system) const;
  // The current value a level row's condition compares; 0 for an unknown code.
  int GetCondValue(int cond, int system) const;
  bool GetFourInagesCanUpLevel(int system) const;
  bool GetFourInagesBetterEquip(int system, int slot) const;
  // Whether any bag item is better for the slot, and those items (one bag record per id).
  std::pair<bool, std::vector<ItemRecord>> GetFourInagesBetterEquipList(int system, int slot) const;
  // At most 1; 0 while the window may not be shown.
  int GetFourInagesRemindNum() const;
  static bool IsFourInagesMaterials(int item_id);
  // One line per attribute of the level (level 0: level 1's kinds at zero), paired by position
  // with level + 1's, no next value at the top.
  std::vector<FourInagesAttrLine> GetFourInagesAttrShow(int system, int level) const;
  // The system the window shows: the given one when it can rise, else the first of the tab list
  // (Language.FourInages.TabNameRed) that can rise or has a better item, else the blue dragon.
  int GetShowTabbar(std::optional<int> index = std::nullopt) const;
  // The suit of a worn slot; nothing for a slot outside the four systems.
  static std::optional<FourInagesSuitRange> GetSuitTypeByPos(int slot);
  // A four-symbols item with a config, while the four-symbols window may be shown.
  static bool CanWearEquip(int item_id);

 private:
  // Whether any of the system's eight slots has a better item.
  bool HasBetterEquip(int system) const;

  std::vector<int32_t> fourInagesLevelList;  // system s at element s - 1
};
