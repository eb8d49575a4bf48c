#pragma once
// WraithstoneData: the gem inlay of the role's eleven equipment positions as the server keeps
// it, and the questions the gem tab, the workshop's gem reminders and the achievements ask of it.
//
// A position is STONE_EQUIP_INDEX (1 .. 11); its record's `location` is the position minus 1,
// and entry p of the list is the record of position p. Each position has eight holes (1 .. 8),
// one per gem kind; a gem's kind is the attribute type of its first static attribute. A position
// counts as open from a tower floor on; holes 7 and 8 open when the position's total gem level
// reaches a level; and when every hole holds an active gem of at least a chain row's level the
// position reaches that chain level. Missing tables answer nothing (empty lists, 0, null).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/diamond_tables.h"
#include "game/common/base_data.h"
#include "game/common/common_struct.h"
#include "protocol/equipment_msg.h"
#include "protocol/wraithstone_msg.h"

// The holes of the eight gem kinds.
namespace GameEnum {
inline constexpr int STONE_FANGYU = 1;
inline constexpr int STONE_WUFANG = 2;
inline constexpr int STONE_MAFANG = 3;
inline constexpr int STONE_BAOJI = 4;
inline constexpr int STONE_RENXING = 5;
inline constexpr int STONE_SHENGMIN = 6;
inline constexpr int STONE_SHENWEI = 7;
inline constexpr int STONE_MONENG = 8;
}  // namespace GameEnum

// The attribute types of the eight gem kinds (our numbers; the gem tables use the same).
namespace GemAttrType {
inline constexpr int STONE_FANGYU = 161;
inline constexpr int STONE_WUFANG = 162;
inline constexpr int STONE_MAFANG = 163;
inline constexpr int STONE_BAOJI = 164;
inline constexpr int STONE_RENXING = 165;
inline constexpr int STONE_SHENGMIN = 166;
inline constexpr int STONE_SHENWEI = 167;
inline constexpr int STONE_MONENG = 168;
}  // namespace GemAttrType

namespace RemindName {
// The set-stone panel's reminder, recounted with every inlay list.
inline constexpr const char* SetStone = "SetStone";
}  // namespace RemindName

class WraithstoneData : public BaseData, public Singleton<WraithstoneData> {
 public:
  static constexpr int HoleCount = 8;
  static constexpr int StoneMaxLevel = 15;
  static constexpr int PositionCount = 11;
  // The top gems of the eight kinds, which cannot be upgraded.
  static constexpr int MaxIdList[] = {4244, 4249, 4254, 4259, 4264, 4269, 7681, 7689};
  static constexpr int SET_STONE_MAX_COUNT = 3;
  static constexpr int SET_STONE_MAX_Level = 4;

  WraithstoneData();
  ~WraithstoneData() override;

  // ---- tables
  static const DiamondTable* GetWraithStoneConfig() { return DiamondConfig.get(); }
  static const KeyedRows<int32_t, DaimondRow>* GetStoneItemConfig() { return DaimondList.get(); }
  static const KeyedRows<int32_t, DiamondUpgradeRow>* GetStoneUpgradeConfig() { return DiamondUpgradeCfg.get(); }
  static const std::vector<std::vector<DiamondLevelRow>>* GetStoneChainConfig();
  // The position's chain rows; null without any.
  static const std::vector<DiamondLevelRow>* GetStoneChainConfigByIndex(int position);
  // The opening level of hole 7 or 8; none for the others.
  static std::optional<int> GetStoneActivateLevel(int hole);

  // ---- the server's answers
  // Replaces the list (at most eleven positions), then recounts the gem reminders.
  void SetWraithstonList(const SCGetWraithstonList& protocol);
  // A take, pick or upgrade answer: the record of that location takes the eight ids and the total
  // level, the gem tab redraws its positions and the reminder is recounted. A location outside
  // 0 .. 10 changes nothing.
  void WraithstonTake(const MsgWraithstonPosAnswer& protocol);
  void WraithstonPick(const MsgWraithstonPosAnswer& protocol);

  const std::vector<MsgWraithstonPos>& GetWraithStoneList() const { return wraithstone_list; }
  // The record of position 1 .. 11; null when there is none.
  const MsgWraithstonPos* GetStoneListByIndex(int position) const;
  // The gem in a hole (1 .. 8) of a position; 0 for an empty hole or no record.
  int GetStoneId(int position, int hole) const;

  // ---- openings
  // The tower floor from which the position is open (0 without a row).
  static int IsOpenNowTower(int position);
  // The position's floor is not above the highest floor the player has passed.
  static bool IsPositionOpen(int position);
  // The hole has an opening level and the position's total level is below it.
  bool IsStoneHoleLocked(int position, int hole) const;

  // ---- one position
  // True when the gem is inactive on the worn piece at that location (none worn, either config
  // missing, or the gem has conditions and none of them is met by the piece's requirements).
  static bool IsWraithStoneCellGray(int item_id, int location);
  // The level of each hole in order: the gem's level when it has a row and is active, else 0.
  std::vector<int> GetStoneLevelListByIndex(int position) const;
  int GetStoneCountByIndex(int position, std::optional<int> level) const;
  int GetStoneChainLevelByIndex(int position) const;
  // The chain row numbered `level` (from 1), the first row for none or 0; null past the rows.
  static const DiamondLevelRow* GetStoneChainDataByLevel(int position, std::optional<int> level);
  // The gem in the hole can be upgraded from what the bag holds.
  bool GetIsUpdateWraithStone(int position, int hole) const;
  struct UpgradeCost {
    std::vector<int64_t> costs;  // gold per material, in the upgrade row's order
    bool is_short = false;       // gold may not stand in and the bag is short of a material
    bool is_top = false;         // the gem is a top gem
    friend bool operator==(const UpgradeCost&, const UpgradeCost&) = default;
  };
  UpgradeCost GetTotalNumber(int location, int trench) const;

  // ---- every position
  // Gem level -> number of gems with a row (grey ones too) / only the active ones.
  std::map<int, int> GetStoneLevelList() const;
  std::map<int, int> GetActiveStoneLevelList() const;
  // The sum of level × count over every gem: the achievements' gem value.
  int GetStoneTotalLevel() const;
  // The active gems whose level is from suit row `suit_level`'s level to StoneMaxLevel.
  int GetStoneCountByLevel(int suit_level) const;
  // The highest suit row whose count the active gems reach; 0 when none.
  int GetWraithstonCurSuitLevel() const;

  // ---- kinds and holes
  static int GetStonePosByStoneType(int attr_type);
  static int GetGemTypeByPos(int hole);
  // The hole of the gem's kind; 0 for an item without a config or a static attribute, or of no kind.
  static int WraithstoneIDChangeTrench(int item_id);
  // The level of a gem by its row; 0 without one.
  static int GetStoneLevel(int item_id);
  static bool IsTopStone(int item_id);
  // The bag's gems by hole and level (hole -> level -> count), counted from the bag now.
  static std::map<int, std::map<int, int64_t>> GetBagStoneList();

  // ---- set stones (type 126) on the fly-heaven slots (EquipIndex::FeiShengEquipPosBegin ..
  // FeiShengEquipPosEnd), three stone slots each (pos 0 .. 2). A set stone's kind is its first
  // static attribute's type; kSetStoneKindAttrs gives the stone slot of each kind.
  static constexpr int kSetStoneKindAttrs[SET_STONE_MAX_COUNT] = {5, 11, 23};
  // The selected fly-heaven slot; the first until the set-stone panel selects another.
  int GetSetStoneSeclectIndex() const { return set_stone_select_; }
  void SetSetStoneSeclectIndex(int slot) { set_stone_select_ = slot; }
  // The bag's set stones, in bag order.
  static std::vector<ItemRecord> GetSetStoneList();
  // The stone slot (0 .. 2) the set stone goes into; -1 for an item of no set-stone kind.
  static int GetSetStonePos(int item_id);
  // Replaces the inlaid set stones. An entry whose pos lies outside 0 .. 2 is dropped and logged.
  // Recounts the set-stone reminder.
  void SetSetStoneList(const SCGetSetStoneList& protocol);
  // The inlaid stones of a fly-heaven slot by stone slot 1 .. 3 (pos + 1); a missing entry is an
  // empty stone slot.
  std::map<int, MsgSetStone> GetSetStone(int slot) const;
  // The gem rule (IsWraithStoneCellGray) on the piece worn at the fly-heaven slot.
  static bool isWraithstoneCellGray(int item_id, int slot);
  struct PropertyRow {
    std::string type_str;
    std::string value_str;
  };
  // The attributes of the selected slot's stones, summed by type, as display rows.
  std::vector<PropertyRow> GetSetStoneCreatePropertyLsit() const;
  // No button opens the set-stone shop: it has no rows.
  static std::vector<ItemRecord> GetSetStoneShopList() { return {}; }

  // The workshop window's gem reminder (WraithstoneView) through the window's gate.
  int GetRemindNum(const std::string& remind_name) override;

 private:
  void StorePosAnswer(const MsgWraithstonPosAnswer& protocol);
  static bool IsGrayOn(int item_id, const ItemRecord* worn);
  // Recounts the gem reminders and hands the bag's rule tips the gem and suit levels.
  void AfterChange(bool with_set_stone);
  std::map<int, int> CountLevels(bool active_only) const;

  std::vector<MsgWraithstonPos> wraithstone_list;
  std::map<int, std::vector<MsgSetStone>> set_stone_list_;  // location -> stones
  int set_stone_select_;
};
