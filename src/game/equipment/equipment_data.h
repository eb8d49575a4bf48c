#pragma once
// EquipmentData: the equipment workshop's one model. The refinement controller (EquipSysCtrl)
// makes it in its constructor and owns it; it keeps the client-side state of every growth line,
// answers the workshop tabs' table lookups and holds the slot maps the workshop and its
// neighbours share. Its operations are grouped by growth line, one source file per line; the
// core (equipment_data.cpp) holds the object, the slot maps, the forge rows the item lookups ask
// for and the compose reminders of the refinement side.
//
// The lines' fields, in the order the constructor sets them (each line adds its own with its
// feature): strengthen_list, stone_bag_equip, stone_role_equip, bag_stone_list,
// reincarn_remind_list, zhuling_list, isZlLvUpSuccess, m_nSeclectDecomposeType, m_tRemindFlag,
// m_tspiritualConfig, m_tSpiritualBag, accordionInfo, compose_item, item_list,
// compose_remind_index, equipment_num_list, jingian_list, soul_liset, soul_item_list,
// soul_skilk_list, cui_lian_list, rebuild_level, rebuild_chip_num, rebuild_status_list,
// rebuild_cmd_list, hua_shen_list, hua_shen_suit_level, hua_shen_mode_flag.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/appraisal_tables.h"
#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/foundry_soul_tables.h"
#include "config/server/god_equip_tables.h"
#include "config/server/workshop_compose_tables.h"
#include "config/server/stone_tables.h"
#include "config/server/strength_index.h"
#include "config/server/yu_ling_hua_shen_table.h"
#include "config/tables/item_tables.h"
#include "game/common/common_data_manager.h"
#include "game/equipment/decompose_types.h"
#include "game/common/base_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/god_equip/god_equip_data.h"

// A recipe the quick-compose popup offers for its first consumed item.
struct ShowComposeRow {
  int id = 0;         // the first consumed item
  int nType = 0;      // the composite type
  int targetId = 0;   // the product (the first award)
  int count = 0;      // how many of the item one compose consumes
  int suitIndex = 0;
  int posIndex = 0;
};

struct RebirthDecomposeRow;
struct ComposeNode;
struct ComposeEntry;
struct ComposeGodDem;
struct EquipmentComposeState;

class EquipmentData : public Singleton<EquipmentData>, public BaseData {
 public:
  static constexpr int Max_DECOMPOSE_COUNT = 10;       // capacity of the decompose selection
  static constexpr int Max_DECOMPOSE_BAG_COUNT = 120;  // cells of every decompose bag grid
  // The grid name of every decompose bag grid: the item tip reads it to offer the put-in.
  static constexpr const char* GRID_TYPE_DECOMPOSE_EQUIP = "decompose_equip";
  static constexpr int MAX_HUASHEN_LEVEL = 10;
  // The transformation effect of levels 1 to 10.
  static constexpr std::array<int, 10> SHEN_HUA_EFF_ID = {209, 210, 211, 212, 213, 214, 215, 216, 217, 218};
  // The strengthen slots without slot growth (the decoration): the one definition beside
  // STRENGTH_INDEX.
  static constexpr const auto& CancelEquipIndex = ::CancelEquipIndex;
  // The result of the spiritual level check.
  struct MaskTag {
    enum : int { Defalut = 0, Enough = 1, NoEnough = 2 };
  };
  // The spiritual bag lists.
  struct BagType {
    enum : int { FeiShengAndHorcruxes = 1, Spirit = 2, FeiSheng = 3, Horcruxes = 4 };
  };
  // The operation of the rebuild request.
  struct RebuildOpType {
    enum : int { UPGRADE = 1, SELECT = 2, DECOMPOSE = 3 };
  };

  // A second construction is refused: it logs and throws, and the first model stays Instance.
  EquipmentData();
  ~EquipmentData();
  EquipmentData(const EquipmentData&) = delete;
  EquipmentData& operator=(const EquipmentData&) = delete;

  // ---- slot maps (no state)
  // The worn slot (EquipIndex) of a strengthen slot; -1 for the decoration and any other number.
  static int GetEquipIndex(int slot);
  // The strengthen slot of a worn slot; -1 for a slot outside the ten pieces.
  static int GetStrengthIndex(int equip_index);
  static bool IsStrengthEquip(int equip_index) { return GetStrengthIndex(equip_index) >= 0; }
  // The position names of the strengthen table; empty while it is not loaded.
  static std::vector<std::string> GetNameList();

  // ---- decompose selection (equipment_data_decompose.cpp), shared by every decompose screen
  // The filter of the open decompose screen (EQUIP_DECOMPOSE_TYPE). Setting it empties the
  // selection first, also when the same type is set again.
  void SetSeclectDecomposeType(int type);
  int GetSeclectDecomposeType() const { return m_nSeclectDecomposeType; }
  // Whether the item passes the stored type's filter; types without a filter accept nothing.
  bool GetIsAccordType(int item_id) const;
  // The item's DECOMPOSE_TYPE kind (the first test that holds), or 0.
  static int GetDeComposeType(int item_id);
  // The bag's candidates in ascending cell order under indexes from 0 (the vector's positions),
  // leaving out the selected series; sets m_bBetter when one is better than the worn piece.
  std::vector<DecomposeRecord> GetCanComposeEquipByBag();
  bool GetIsBetterEquipByCompare() const { return m_bBetter; }
  // The one-key fill: candidates in index order that are not better than the worn piece, into
  // the lowest free slots, at most Max_DECOMPOSE_COUNT in one fill and never past a full one.
  void SetCanComposeEquip();
  // Puts the record into the lowest empty slot 1 .. 10; nothing when every slot holds one.
  void SetComposeEquipemnt(const DecomposeRecord& record);
  // Empties every slot holding that series; the other slots stay where they are.
  void ClearOneComposeEquipemnt(int64_t series);
  // Takes out every selected record whose series has left the bag (sold, used, destroyed), so a
  // screen never shows nor sends a piece that is gone. True when one went.
  bool ClearComposeEquipNotInBag();
  void ClearAllComposeEquipemnt() { m_oComposeEquip.clear(); }
  bool IsMaxDecompose() const;
  // Slot (1 .. 10) -> record.
  const std::map<int, DecomposeRecord>& GetComposeEquipemnt() const { return m_oComposeEquip; }
  // The selected records without holes, in slot order: the decompose request's list.
  std::vector<DecomposeRecord> GetSortDeComposeEquipment() const;
  // Whether a configuration value (with its key) of the item's family applies to the item.
  static bool GetDecomposeCondition(int item_id, int key, const RebirthDecomposeRow* rebirth_row);
  // The material lines of one record (positions from 0) and of the whole selection (keys from 1,
  // each record's counts times its num).
  static std::vector<DecomposeMaterial> GetDecomposeMaterials(const ItemRecord& record);
  std::map<int, DecomposeMaterial> GetOneKeyDecomposeMaterials() const;
  void SetIndexPage(int page) { m_nPage = page; }
  int GetIndexPage() const { return m_nPage.value_or(1); }
  void SetOneComposeNum(int num) { m_nOneComposeNum = num; }
  int GetOneComposeNum() const { return m_nOneComposeNum.value_or(0); }
  // Rebuilds the rebuild command rows from the tick states and the bag as it is now (the rows
  // keep the commands' order; nothing is sorted). Defined with the rebuild line.
  void SortRebuildCmdList();

  // ---- forge rows and the strengthen sum the bag and the HUD read
  // The forge rows: the table set here, else the shipped one through the configuration loader;
  // null when neither is there.
  static std::shared_ptr<const EquipForgeTable> GetConfig();
  static void SetConfig(std::shared_ptr<const EquipForgeTable> table);

  // ---- strengthen line (equipment_data_strengthen.cpp)
  // The cost of reaching a level: material, its count, its gold price, bound coin; all zero when
  // the table has no row for it.
  struct StrengthenCost {
    int item_id = 0;
    int count = 0;
    int needYb = 0;
    int bind_coin = 0;
    bool IsZero() const { return item_id == 0 && count == 0 && needYb == 0 && bind_coin == 0; }
    friend bool operator==(const StrengthenCost&, const StrengthenCost&) = default;
  };
  // (grade, star) of a level: ten stars to a grade, a multiple of ten above 0 shown as the full
  // tenth star of the grade below.
  struct StrengthStar {
    int grade = 0;
    int star = 0;
    friend bool operator==(const StrengthStar&, const StrengthStar&) = default;
  };

  // Slot -> record; a slot without one reads as level 0. Both setters fire STRENGTH_INFO_CHANGE.
  void SetStrengthList(std::map<int, EQUIP_STRENGTHEN_INFO> list);
  void StrengthenChange(const EQUIP_STRENGTHEN_INFO& record);
  const std::map<int, EQUIP_STRENGTHEN_INFO>& GetStrengthList() const { return strengthen_list_; }
  // The slot's record, or a fresh default one of that slot.
  EQUIP_STRENGTHEN_INFO GetOneStrengthList(int slot) const;
  std::optional<int> GetOneStrengthLvByEquipIndex(int slot) const;
  // The attributes of a slot at a level; null outside slots 0 .. MAX_STRENGTHEN_SLOT, for level
  // 0 and past the rows.
  static const AttrList* GetStrengthenAttrCfg(int slot, int level);
  static StrengthenCost GetStrengthenConsume(int slot, int level);
  static const EquipSlotUpgradeRow* GetStrengthenSlotCfg(int slot, int level);
  // The lowest level over the records present (the decoration left out; 0 without any) and the
  // last suit row of the base set it reaches (null below the first).
  std::pair<int, const EquipStrongSuitRow*> GetCurCoordinatesStrengthLvConfig() const;
  // The first suit row above the level (the lowest level when none is given): its strengLv and
  // the row; (0, the last row) above every row, (0, null) without rows.
  std::pair<int, const EquipStrongSuitRow*> GetNextCoordinatesStrengthConfigByCurLevel(
      std::optional<int> cur_lv = std::nullopt) const;
  // The sum of the levels of every record (0 for an empty list).
  int GetAllStrengthLevel() const;
  static std::optional<StrengthStar> FormatStrengthStar(std::optional<int> level);
  // The lowest level over the records whose slot is not the decoration; 0 without any.
  int GetEquipStrengthLevel() const;
  // The slots that can be strengthened now (material in the bag covering the need and above 0,
  // bound coin covering the cost), all eleven counted; rebuilds the per-slot flags.
  int GetStrengthenRemind();
  // The slot's flag of the last count; 0 before any.
  int GetStrengthenOneRemind(int slot) const;

  // The cost record of one cost row's entries: a bound-money entry gives the bound coin from its
  // count, every other entry overwrites the material, its count and its gold price, so of
  // several materials the last one counts. Shared by the strengthen and temper lookups.
  static StrengthenCost CostRecordOf(const EquipStrongCost& entries);

  // ---- temper line (equipment_data_cuilian.cpp)
  // The cost of reaching a temper level and the circle the level asks for (0: none).
  struct CuiLianCost {
    StrengthenCost cost;
    int circle = 0;
    friend bool operator==(const CuiLianCost&, const CuiLianCost&) = default;
  };
  // Slot -> record; a slot without one reads as level 0.
  void SetCuiLianList(std::map<int, EQUIP_STRENGTHEN_INFO> list) { cui_lian_list_ = std::move(list); }
  void CuiLianChange(const EQUIP_STRENGTHEN_INFO& record) { cui_lian_list_[record.slot] = record; }
  const std::map<int, EQUIP_STRENGTHEN_INFO>& GetCuiLianList() const { return cui_lian_list_; }
  EQUIP_STRENGTHEN_INFO GetOneCuiLianList(int slot) const;
  std::optional<int> GetOneCuiLianLvByEquipIndex(int slot) const;
  // Null outside slots 0 .. MAX_STRENGTHEN_SLOT, for level 0 and past the rows.
  static const AttrList* GetCuiLianAttrCfg(int slot, int level);
  // All zero and no circle without a row.
  static CuiLianCost GetCuiLianConsume(int slot, int level);
  // The lowest level over the records present (the decoration left out; 0 without any) and the
  // last suit row it reaches (null below the first).
  std::pair<int, const EquipCuiLianSuitRow*> GetCurCoordinatesCuiLianLvConfig() const;
  // The first suit row above the level (the lowest level when none is given) with its cuilianLv;
  // (0, the last row) when every row is at or below it, (0, null) without rows.
  std::pair<int, const EquipCuiLianSuitRow*> GetNextCoordinatesCuiLianConfigByCurLevel(
      std::optional<int> cur_lv = std::nullopt) const;
  int GetAllCuiLianLevel() const;

  // ---- rebirth refine line (equipment_data_jinglian.cpp)
  // Refine position (1 .. MAX_JINGLIAN_SLOT) -> level; a position without an entry reads 0.
  void SetJinhLianList(std::map<int, int> list) { jingian_list_ = std::move(list); }
  const std::map<int, int>& GetJingLianList() const { return jingian_list_; }
  void JingLianChange(int index, int level) { jingian_list_[index] = level; }
  // A new record of the position's level; it carries no slot.
  EQUIP_STRENGTHEN_INFO GetOneJingLianList(int position) const;
  int GetJingLianDataByIndex(int index) const;
  int GetJingLianDataByPos(int equip_pos) const { return GetJingLianDataByIndex(GetJingLianIndex(equip_pos)); }
  static int GetJingLianIndex(int equip_pos);
  static int GetJingLianSlotToPos(int slot);
  static bool IsJingLianSlot(int equip_pos);
  static bool IsJingLianType(int item_type);
  // Null below 0, above MAX_JINGLIAN_SLOT and without a row (position or level 0 included).
  static const AttrList* GetJingLianAttrCfg(int position, int level);
  // Material, its count, its gold price, bound coin; all zero without a row.
  static StrengthenCost GetJingLianConsume(int position, int level);
  static std::optional<StrengthStar> FormatJingLianStar(std::optional<int> level);
  // The top refine level: the length of the table's rates (0 without the table).
  static int GetJingLianTopLevel();
  // The rate in percent of refining from the level; 0 without an entry.
  static int GetJingLianRate(int level);

  // ---- soul injection line (equipment_data_zhuling.cpp): lookups over the table and the list;
  // no message fills the list.
  struct ZhuLingRecord {
    int slot = 0;
    int zhuling_level = 0;
    friend bool operator==(const ZhuLingRecord&, const ZhuLingRecord&) = default;
  };
  // The cost of a slot's next injection level; needBindCoin only with a bound-money entry.
  struct ZhuLingCost {
    int itemId = 0;
    int num = 0;
    int needYb = 0;
    std::optional<int> needBindCoin;
    friend bool operator==(const ZhuLingCost&, const ZhuLingCost&) = default;
  };
  struct StarBand {
    int type = STAR_TYPE::TYPE_STAR;
    int count = 0;
    friend bool operator==(const StarBand&, const StarBand&) = default;
  };
  // openLv; without the table the error notice and nothing.
  static std::optional<int> GetZhuLingOpenLevel();
  void SetZhuLingDataList(std::map<int, ZhuLingRecord> list) { zhuling_list_ = std::move(list); }
  const std::map<int, ZhuLingRecord>& GetZhuLingDataList() const { return zhuling_list_; }
  // Sets the success flag to (stored level < level), then stores the record.
  void SetOneZhuLingData(int slot, int level);
  bool GetZlLevelUpSuccessFlag() const { return isZlLvUpSuccess; }
  void SetZlLevelUpSuccessFlag(bool flag) { isZlLvUpSuccess = flag; }
  ZhuLingRecord GetZhuLingDataBySlot(int slot) const;
  // 0 outside 0 .. 10 and without a record.
  int GetZhuLingLevelBySlot(int slot) const;
  // The circle needed past the slot's level; 5 past the list; nothing without needCircle.
  std::optional<int> GetZhuLingNeedZSLevel(int slot) const;
  // The rows of the slot and level for the role's profession, in row order; nothing outside the
  // slots or without a row.
  static std::optional<AttrList> GetZhuLingAttrCfg(int slot, int level);
  std::optional<ZhuLingCost> GetZhuLingConsumsBySlot(int slot) const;
  // (set level, set row): the lowest level over the records but the decoration's (0 without any)
  // and the last suit row it reaches (null below the first).
  std::pair<int, const EquipInjectSuitRow*> GetCurCoordinatesZhuLingLvConfig();
  // The first suit row above the level (the last set level when none is given); (0, the last
  // row) above every row, (0, null) without rows.
  std::pair<int, const EquipInjectSuitRow*> GetNextCoordinatesZhuLingConfigByCurLevel(
      std::optional<int> cur_lv = std::nullopt) const;
  // The ZHULING_INDEX of a worn position (EquipIndex); 0 for the rest, the decoration included.
  static int GetZhuLingIndex(int equip_pos);
  static bool IsZhuLingEquip(int equip_pos) { return GetZhuLingIndex(equip_pos) > 0; }
  static StarBand GetStartLevel(std::optional<int> level);

  // ---- god-cast lookups (equipment_data_godcast.cpp), for the god-equipment window's cast
  // screen. God slots (1 .. GodEquipNumber) index the table directly.
  // The god-equipment model's record of the slot's worn index; level 0 without one (a slot
  // without a worn index, or no model).
  static GodCastStrengthRecord GetOneGoldCastStrength(int slot);
  static const AttrList* GetGodCastStrengthenAttrCfg(int slot, int level);
  // The cost entries themselves; null past the slots or the slot's levels.
  static const GodEquipCostList* GetGodCastConsume(int slot, int level);
  static const GodEquipCostList* GetGodCastMaxConsume(int slot);

  // ---- compose counts and reminders (equipment_data_compose_count.cpp)
  static WorkshopComposeSuits getEquipmentCompose_eq();
  static WorkshopComposeSuits getEquipmentUpgrade_cfg();
  static WorkshopComposeSuits getEquipmentUpgrade_cfg2();
  static WorkshopComposeSuits getMaterialyCfg();
  static WorkshopComposeSuits getHorcruxesCfg();
  static WorkshopComposeSuits getDiamondCompoundCfg();
  // The rows of Composite in order, then those of Advanced.
  static std::vector<ReincarnSuitRef> getReincarnationEquipCfg();
  // {lowest key, highest key, ...}: the bag records in the circle and level bounds.
  static int getEQCountByLevel(const std::vector<int32_t>& range);
  static int getEQCountByRange(const std::vector<int32_t>& id_list);
  static int GetGhostEQCount(const std::optional<WorkshopGhostRequirement>& requirement);
  // (bag count, need) of the first entry with an id; (0, 0) without one.
  static std::pair<int64_t, int64_t> GetGodEQCountByConsumesList(const WorkshopComposeEntryList& consume_list);
  static int64_t GetMinComposeCountByConsumesList(const WorkshopComposeEntryList& consume_list);
  void SetEQComposeSuitIndex(int index) { eqComposeSuitIndex = index; }
  std::optional<int> GetEQComposeSuitIndex() const { return eqComposeSuitIndex; }
  void SetEQComposeTabbarIndex(int index) { eQComposeTabbarIndex = index; }
  int GetEQComposeTabbarIndex() const { return eQComposeTabbarIndex.value_or(1); }
  // 1 when some recipe of the compose tab can be made, else 0.
  static int GetData(int tab_index);
  static int GetOneSuitMind(int tab_index, const std::vector<WorkshopComposeRecipe>& recipes);
  static std::vector<WorkshopComposeRecipe> FilterJob(const std::vector<WorkshopComposeRecipe>& recipes);
  static int CheckIsShowCosume(const WorkshopComposeRecipe& recipe, int count);
  void SetComposeRemind(int tab_bar_index, int position, int count) { m_tRemindFlag[tab_bar_index][position] = count; }
  // Each bar's counts from position 1 up to its first missing position, summed.
  int GetComposeRemind() const;

  // ---- gem line (equipment_data_wraithstone.cpp)
  // 1 when a hole of the position (STONE_EQUIP_INDEX) that is not locked can take a higher bag
  // gem of its kind or can be upgraded from the bag; 0 otherwise (no record, no gem model).
  int GetWraithStoneRemindByEquipIndex(int position) const;
  // The sum over the open positions but the decoration.
  int GetWraithStoneRemind() const;

  // ---- imbue line (equipment_data_yuling.cpp)
  // The imbue tab's gate: the role's circle reaches openlevel[1] and, tested on its own, its
  // level reaches openlevel[2] of YuLingEquipConfig (so circle 7 at level 79 fails). False while
  // the table or the role model is missing, or the table's openlevel is short.
  static bool IsShowYuLing();
  // The state is absent until first stored; every read answers level 0 until then.
  void SetYuLingList(std::map<int, EQUIP_STRENGTHEN_INFO> list) { yuling_list_ = std::move(list); }
  const std::optional<std::map<int, EQUIP_STRENGTHEN_INFO>>& GetYuLingList() const { return yuling_list_; }
  EQUIP_STRENGTHEN_INFO GetOneYuLingList(int slot) const;
  int GetOneYuLingLvByEquipIndex(int slot) const { return GetOneYuLingList(slot).strengthen_level; }
  // Replaces the record of its slot; ignored while no state is stored.
  void YuLingChange(const EQUIP_STRENGTHEN_INFO& record);
  static const AttrList* GetYuLingAttrCfg(int slot, int level);
  // (material item, count) of reaching the level; (0, 0) for bound money and without a row.
  static std::pair<int, int> GetYuLingConsume(int slot, int level);
  // The sum of the levels; nothing while no state is stored.
  std::optional<int> GetAllYuLingLevel() const;
  // For the given state (the model's or another): (true, the cell effect of the level) above
  // level 0, else (false, 0); a missing state or record counts as level 0.
  static std::pair<bool, int> IsActiveYuLing(int slot, const std::optional<std::map<int, EQUIP_STRENGTHEN_INFO>>& list);
  static int GetYuLingEffect(int level);
  static int GetYuLingCellEffect(int level);
  static int GetYuLingEquipEffect(int level);
  // The top imbue level (the length of the cell effects).
  static int GetYuLingLevelCount();
  int GetYuLingActCount() const;
  // 0 without a state; else 1 for the first position (the decoration and top levels left out)
  // whose next material the bag covers, plus the transformation's count.
  int GetYuLingRemindNum() const;
  // The transformation's reminder count (equipment_data_huashen.cpp).
  int GetHuaShenRemindNum() const;

  // ---- appraisal line: the wash values the player has not accepted yet
  // Line (1 .. EQUIP_WASH_ATTR_COUNT) -> new packed word. A present entry, even one of 0, means
  // a decision is pending. Empty until something stores one; an empty list clears.
  void SetTempAppraisalAttrVal(std::map<int, int64_t> list) { temp_appraisal_val_ = std::move(list); }
  const std::map<int, int64_t>& GetTempAppraisalAttrVal() const { return temp_appraisal_val_; }

  // ---- appraisal line (equipment_data_appraisal.cpp): the packed attribute words of equipment,
  // the appraisal, wash and wash-change lookups and the choices the panels hold.
  // A word's fields: type in bits 0 to 7, sign in bits 8 to 15, value from bit 16 up (no mask).
  // A word that is not above 0 is an empty line; a negative one unpacks to zeros with a log line.
  using AppraisalWord = CommonDataManager::AttrWord;
  static AppraisalWord GetAppraisalAttrByNumberVal(int64_t word) { return CommonDataManager::UnpackAttrWord(word); }
  // The rich text of one attribute: divided by 10000 when the type's row says so (a type
  // without a row is shown as it is); "" when the formatter gives nothing.
  static std::string GetAttrContentByParam(int type, int64_t value);
  // The result that waits for the player: the equipment, the operation kind and the new words.
  // Unset reads as 0; nothing stores 0.
  void SetTempAppraisalEquipSeries(std::optional<int64_t> series) { temp_series_ = series.value_or(0); }
  int64_t GetTempAppraisalEquipSeries() const { return temp_series_; }
  void SetTempAppraisalOperatorType(std::optional<int> type) { temp_operator_type_ = type.value_or(0); }
  int GetTempAppraisalOperatorType() const { return temp_operator_type_; }
  // True when the bag holds an item that a cost list of the table names (type 0): the numbered
  // rows first, then the sub-tables with their own list.
  static bool GetIsHaveAppraisalItem();
  // The worn piece at the slot: 0 none, 1 appraised, 2 not (its first word is 0).
  static int GetEquipIsAppraisalByEquipIndex(int equip_index);
  static int GetAppraisalEquipRemind() { return 0; }
  // The bag's equipment in ascending cell order.
  static std::vector<std::shared_ptr<const ItemRecord>> GetCanAppraisalEquipList();
  // The bag's equipment (bag order) that a wash may take: of a type with an EquipTypeCfg row,
  // needing a circle, at least the row's circle part.
  static std::vector<std::shared_ptr<const ItemRecord>> GetCanWashEquipList();
  static const AppraisalEquipTypeRow* GetAppraisalEquipTypeCfgByEquipType(int item_type);
  // Line 1 .. 5 gives smith_1 .. smith_5; no record or another line 0.
  static int64_t GetAppraisalValByIndex(const ItemRecord* record, int line);
  // A bag change of a cell: the record there becomes the washed equipment when its series is
  // the one given.
  void SetWashItemSeries(std::optional<int> grid_index, std::optional<int64_t> series);
  const std::optional<ItemRecord>& GetTempItemSeries() const { return wash_item_; }
  // What a wash stone (1 primary, 2 higher) costs: held, needed (1 when the row names none), gold
  // for the needed count; nothing without a row.
  struct WashStoneCost {
    int64_t have = 0;
    int64_t need = 0;
    int64_t gold = 0;
    friend bool operator==(const WashStoneCost&, const WashStoneCost&) = default;
  };
  static std::optional<WashStoneCost> GetCostConsumeNameAndNum(int stone_kind);
  // True when the value (undivided) is the line's highest top for that type.
  static bool GetIsMaxValue(int line, int type, int64_t value);
  // The lines' attribute rows; null without the table.
  static const std::vector<AppraisalLine>* GetAppraisalEquipCfg();
  // The wash-change grid: worn pieces (ascending worn slot) then bag pieces (bag order), from
  // position 0. Without a source: those with a line among smith_1 .. smith_4; with one: the
  // targets it may move its lines to.
  std::vector<ItemRecord> GetWashBagList() const;
  std::vector<ItemRecord> GetWashBagListByType() const;
  // Appends the record when it may take the chosen source's lines: not the source nor the
  // target, the same item type, a type row whose level and circle parts the record's needs meet.
  void FindCanWashChangeEquip(const ItemRecord& record, std::vector<ItemRecord>& list) const;
  static void PushBackeInBagList(std::vector<ItemRecord>& list, const ItemRecord& record) { list.push_back(record); }
  // The first call chooses the source, every later one the target (replacing one before) and
  // rebuilds the preview.
  void SetWashChangeEquip(const ItemRecord& record);
  const std::optional<ItemRecord>& GetWashChangeEquip() const { return wash_change_equip_; }
  const std::optional<ItemRecord>& GetNeedWashChangeEquip() const { return need_wash_change_equip_; }
  const std::optional<ItemRecord>& GetPreViewEquip() const { return pre_view_equip_; }
  // The target with the source's four words (0 included); unchanged while either is missing.
  void SetPreViewEquip();
  void InitWashChangeEquip();
  // Drops the target and the preview; the source stays.
  void ClearNeedWashChangeEquip();

  // ---- transformation line (equipment_data_huashen.cpp)
  // Position (1 .. 6) -> record; a position without one reads as level 0.
  struct HuaShenInfo {
    std::map<int, EQUIP_STRENGTHEN_INFO> tLevelList;
    int level = 0;  // the suit level
    int flag = 0;   // above 0: the appearance is displayed
  };
  static constexpr int kHuaShenPositions = 6;
  void SetHuaShenLv(const HuaShenInfo& info);
  EQUIP_STRENGTHEN_INFO GetHuaShenLv(int position) const;
  const std::map<int, EQUIP_STRENGTHEN_INFO>& GetHuaShenList() const { return hua_shen_list_; }
  // Null for a position or level of 0 or less, a level above the top, or past the rows.
  static const AttrList* GetHuaShenAttrCfg(int position, int level);
  static const HuaShenUpgradeRow* GetHuaShenEqConsume(int position, int level);
  // (display flag, suit level) of the role's appearance word, or the stored pair without one.
  std::pair<int, int> GetCarryIndex(std::optional<int64_t> word = std::nullopt) const;
  // The appearance of a suit level (above 10 counts as 10); 0 for 0 and below.
  static int GetShenHuaEffId(int suit_level);
  // The attributes of every raised position for the role's job, summed by type.
  AttrListF GetHuaShenTotalAttr() const;
  // The lowest level over the stored positions; 0 for none.
  int GetHuaShenSuitLevel() const;
  int GetSuitNumByLevel(int level) const;
  static const HuaShenSuitRow* GetSuitConfigAttr(int suit_level);
  // Whether the bag covers the first material of the cost row and the active imbue positions
  // meet its condition.
  static bool HuaShenCostMet(const HuaShenUpgradeRow* cost, int active_imbue);
  // Whether the open-server day has reached the table's openDay.
  static bool IsHuaShenOpen();

  // ---- compose recipe model (equipment_data_compose.cpp)
  static constexpr int kComposeTabCount = 12;
  // A tab's recipe tree (1 .. kComposeTabCount), filtered for the role's transfer job and sex:
  // built on the first call and reused until a call with nIsInit true; an empty tree is built
  // again at every call. A tab outside the range gives an empty tree.
  const std::vector<ComposeNode>& GetAccordionInfo(int tab, bool nIsInit = false);
  // Counts the tab now: the recipes the player can make at least once. Refreshes the tab's node
  // flags and its better-product count and announces OtherEventType::EQUIP_COMPOSE.
  int GetComposeRemindNum(int tab);
  // A node's flag (node numbers depth-first from 1); 0 for a tab never counted or a non-recipe.
  int GetComposeRemindNumByIndex(int tab, int node) const;
  // The reminder counts the refinement controller stores per tab, and their sum.
  void SetComposeUpQiangHuaHc(int tab, std::optional<int> count);
  int GetComposeUpQiangHuaHcNum() const;
  // Item id -> the tabs (rising) whose recipes consume it; built once from the loaded table.
  const std::map<int32_t, std::vector<int32_t>>& GetItemConsumesCfg();
  // 1 when the main role wears exactly this item (award type 0 for an item; the currency's
  // display item otherwise), else 0.
  static int GetEquipFromBodyToCompose(int item_id, int award_type = 0);

  // The number of makeable compose recipes whose product beats the worn equipment, summed over
  // every tab's last count (a tab never counted adds nothing). The HUD's compose bubble reads it
  // at each OtherEventType::EQUIP_COMPOSE.
  int GetEquipComposeRemind() const;

  // ---- compose counts the compose screens show (equipment_data_compose.cpp; the bag counts by
  // level range and by id list are the workshop's getEQCountByLevel and getEQCountByRange)
  // Bag ghost-equipment records of the entry's suit and quality.
  static int GetGhostEQCount(const ComposeGodDem& godDemConsumes);
  // How many composes the bag allows for a consume list: each entry's held count (a worn copy
  // counting) divided by its count; with two or more entries the least of them, starting from
  // and capped at 999; a single entry's quotient uncapped; an entry of count 0 sets no limit;
  // an empty list 0.
  static int GetMinComposeCountByConsumesList(const std::vector<ComposeEntry>& list);

  // The shown recipe (isShow, with a product) whose first consume is that item, as the role sees
  // the recipes; a later recipe of the same item replaces an earlier one. Gathered from the
  // table filtered for the role's transfer job and sex, and gathered again when either changes.
  std::optional<ShowComposeRow> GetIsShowCompose(int item_id);

  // The counts of the workshop reminders the model answers (EquipmentSoul, EquipmentRebuild);
  // 0 for any other name. Registered through BaseData::HandleGetRemindNum.
  int GetRemindNum(const std::string& remind_name) override;

  // ---- soul line (equipment_data_soul.cpp)
  // Positions p are 1 .. 11, the slot of p is p - 1 (STRENGTH_INDEX). The soul list holds the
  // item id of the soul worn at each position (index p - 1), 0 for none; a missing entry reads 0.
  static constexpr int kSoulPositionCount = 11;
  // Replaces the list (entries past the eleventh are dropped with a log line), then recounts
  // EquipmentSoul.
  void SetSoulList(std::vector<int> list);
  const std::vector<int>& GetSoulLis() const { return soul_liset_; }
  int GetSoulOf(int p) const;
  // True when nothing is worn at the slot's worn index, or the worn piece has no item config.
  static bool isSoulCellGray(int slot);
  // The bag's souls that fit the slot, best (highest item id) first, each bag record once;
  // nothing while there is no bag model.
  static std::optional<std::vector<std::shared_ptr<const ItemRecord>>> GetBagSoulItemDataList(int slot);
  // As above, with the right bracelet (6) and right ring (8) taking the left ones' souls.
  static std::optional<std::vector<std::shared_ptr<const ItemRecord>>> GetSoulItemList(int slot);
  // Whether the bag holds a soul for position p better than item_id (unset counts 0).
  bool isSoulLvseArrow(std::optional<int> p, std::optional<int> item_id) const;
  // With p: 1 when the bag holds a better soul for it than the worn one; without: 1 at the first
  // position of the list for which that holds, else 0.
  int GetSoulRemindNum(std::optional<int> p = std::nullopt) const;
  // Whether the list has an entry for p that is below item_id (an entry of 0 is below every soul).
  bool isSoulLvseArrowTwo(std::optional<int> p, std::optional<int> item_id) const;
  // The basic-rate text of position p and the effect of its soul's rate row.
  std::pair<std::string, int> GetOrdinaryPro(int p, bool isGray) const;
  // The link text of position p and whether it is linked (it and its partner hold a soul).
  std::pair<std::string, bool> GetConnectionPro(int p, bool isGray) const;
  struct SoulLinkAttrs {
    AttrList attrs;     // of the own soul's grade; empty without that grade
    bool full = false;  // the own grade is at most the partner's
    int grade = 1;      // the own grade
  };
  SoulLinkAttrs GetConnectionAttrs(const SoulChainRow& row) const;
  // The soul's grade (its diamondlv); 1 for no soul, no config or no grade.
  static int GetSoulGrade(int item_id);
  const SoulStoneRow* GetBasicAddRate(int item_id);
  struct SoulSkill {
    int needPos = 0;                // the partner slot
    std::map<int, AttrList> attr;   // grade -> link attributes
  };
  const SoulSkill* GetSoulSkillData(int slot);
  void SetSoulSelectIndex(int p) { equip_soul_select_index_ = p; }
  int GetSoulSelectIndex() const { return equip_soul_select_index_; }
  // Whether the slot's link is active in the given list (both it and the partner hold a soul,
  // whatever their grades), and then the effect of its own soul's rate row.
  std::pair<bool, int> IsActiveSoul(int slot, const std::vector<int>& list);

  // ---- rebuild line (equipment_data_rebuild.cpp)
  // One command of the rebuild tab, built from its tick state and the bag.
  struct RebuildCmdRow {
    bool is_select = false;
    std::vector<int> need_zhuan;       // the command's ids
    std::vector<int> zhuan_num;        // pieces matched per id
    int total_num = 0;
    std::vector<int64_t> seriesData;   // the matched pieces, id by id
  };
  struct RebuildDecomposeData {
    int totalCount = 0;
    std::vector<int64_t> seriesData;
    std::vector<int> num;
  };
  // One attribute row: the current attribute and the next level's, when there is one.
  struct RebuildAttrRow {
    AttrEntry attr;
    std::optional<AttrEntry> next_attr;
  };
  static int GetRebuildLevel();
  static int64_t GetRebuildChipNum();
  // Stores the ticks (no more entries than the commands) and rebuilds the rows.
  void SetRebuildStatusList(std::vector<int> list);
  const std::vector<int>& GetRebuildStatusList() const { return rebuild_status_list_; }
  static std::shared_ptr<const EquipFoundryTable> GetRebuildConfig() { return EquipFoundryConfig.shared(); }
  const std::vector<RebuildCmdRow>& GetRebuildCmdList() const { return rebuild_cmd_list_; }
  std::vector<RebuildCmdRow>& GetRebuildCmdList() { return rebuild_cmd_list_; }
  // The recyclable bag pieces of command `row` (from 1); nothing for a row without ids.
  static std::optional<RebuildDecomposeData> GetRebuildDecomposeData(int row);
  // The chips a decompose of the ticked rows gives.
  int64_t GetRebuildDecomposeChipNum() const;
  static int64_t GetRebuildChipExpByID(int id);
  static std::vector<RebuildAttrRow> GetRebuildChipAttrList();
  // The last LevelAttrs row of the level; an empty record without one.
  static FoundryLevelRow GetRebuildAttrData(int level);
  static int GetRebuildMaxLevel();
  // The series of the recyclable base pieces of an id (circle id / 1000 from 1000, else circle 0
  // at exactly that level), in bag order; with exclude_tianqi no piece of a tianQiLevel above 0.
  static std::vector<int64_t> GetTargetEquipList(int id, bool exclude_tianqi);
  static bool GetTargetBagType(int item_id, int circle, int level);
  static int GetRebuildRemindNum();

  // ---- stone lists (equipment_data_stone.cpp), for the stone panel. The stone table
  // (EquipInlayCfg) holds kinds 1 .. 5, each a list of stone ids by index from 1; kind 1 is
  // divided by profession into blocks of 15 indexes. An entry without a record is a placeholder
  // (an empty cell): each equipment list is filled up to kStoneEquipMin entries, the stone list
  // to kBagStoneMin.
  static constexpr int kStoneEquipMin = 6;
  static constexpr int kBagStoneMin = 8;
  static constexpr int kStoneKinds = 5;
  static constexpr int kStoneProfBlock = 15;
  // Bits 0 to 6 of a hole value are the stone's index within the hole's kind; the bits above are
  // not read.
  static constexpr int kStoneHoleIndexMask = 127;
  using StoneEntry = std::optional<ItemRecord>;
  // Rebuilds the three lists from the bag and the worn equipment; the host of the stone panel
  // calls it before the panel shows and on every bag or worn change.
  void InitStoneEquipList();
  const std::vector<StoneEntry>& GetStoneRoleEquip() const { return stone_role_equip_; }
  const std::vector<StoneEntry>& GetStoneBagEquip() const { return stone_bag_equip_; }
  // Without an id, for an id without a config or an equipment of any profession: every bag stone.
  // Otherwise the stones of that equipment's profession, in list order, padded to kBagStoneMin.
  std::vector<StoneEntry> GetBagStoneList(std::optional<int> equip_item_id = std::nullopt) const;
  // A stone of kind 2 .. 5, or of kind 1 at an index inside the profession's block.
  static bool GetIsProfStone(int prof, int item_id);
  static bool IsProfStone(int item_id);
  // (kind, index) of the entry holding the id; (-1, -1) for an id of no kind.
  static std::pair<int, int> GetStoneSlot(int item_id);
  static std::optional<int> GetStoneSlotitem(int kind, int index);
  static bool IsStone(int item_id);
  static bool IsStoneEquip(int item_type) { return item_type == ItemType::itBaseEquip; }
  // The grade of a stone index: its place in its block of 15 (15 for a multiple of 15).
  static int GetStoneGrade(int index);
  // The level requirement (the last ucLevel condition) and the profession (the last ucJob
  // condition, 0 for any) of an item; 0 without a config or a condition.
  static int GetItemNeedLevel(int item_id);
  static int GetItemNeedProf(int item_id);
  // Base equipment needing level STONE_LEVEL_LIMIT or more.
  static bool IsStoneEquipment(int item_id);
  // The stone in hole k (1 .. 5) of an equipment record; nothing for an empty hole or an index
  // kind k has no id for.
  static std::optional<int> GetHoleStone(const ItemRecord& equip, int hole);

  // ---- set stones (equipment_data_wraithstone.cpp)
  // 1 when the fly-heaven slot is active, has an empty stone slot and the bag holds a set stone
  // for that stone slot; else 0.
  int GetSetStoneRemindByEquipIndex(int slot) const;

  // ---- spiritual equipment (equipment_data_spiritual.cpp). A fly-heaven piece (types 38 .. 45)
  // carries its spirit level in durability_max: 0 no spirit, above 0 the spirit it holds.
  static constexpr int kSpiritualPositions = 8;
  struct SPIRITEQUIP_TYPE {
    enum : int { FERSHENG = 1, HORCRUXES = 2, SPIRIT = 3 };
  };
  // The spirit item id -> its row (a later row of the same id replaces an earlier one); built
  // from SoulVesselConfig at the first read, so the boot does not read the table.
  void InitSpiritualConfig() const;
  const std::map<int, SoulVesselRow>& GetSpiritualConfig() const {
    if (!spiritual_config_built_) InitSpiritualConfig();
    return m_tspiritualConfig;
  }
  static std::optional<int> GetSpiritualTypeByItemId(const ItemRecord* record);
  void UpdateSpiritualBagList();
  // The compose list for TabIndex::spiritual_compose, the split list for spiritual_split.
  std::optional<std::vector<ItemRecord>> GetSpiritualBagList(int tab_index) const;
  const std::vector<ItemRecord>& GetSpiritualComposeBagList() const { return SpiritualBag(BagType::FeiShengAndHorcruxes); }
  const std::vector<ItemRecord>& GetSpiritualSplistBagList() const { return SpiritualBag(BagType::Spirit); }
  const std::vector<ItemRecord>& GetSpiritualComposeBagFisheng() const { return SpiritualBag(BagType::FeiSheng); }
  const std::vector<ItemRecord>& GetSpiritualComposeBagHorcruxes() const { return SpiritualBag(BagType::Horcruxes); }
  // 1 .. 8 for a fly-heaven type, else -1.
  static int GetSpiritualPosByType(std::optional<int> item_type);
  struct SpiritualComposePreview {
    std::optional<ItemRecord> preview;
    int state = MaskTag::Defalut;
    int need_fly_level = 1;
  };
  static SpiritualComposePreview GetSpiritualComposePreview(const ItemRecord* piece, const ItemRecord* spirit);
  struct SpiritualSplitPreview {
    std::optional<ItemRecord> preview;
    std::optional<int> spirit_item_id;  // the spirit item the split gives back
  };
  static SpiritualSplitPreview GetSpiritualSplitPreview(const ItemRecord* piece);
  // The compose preview on the compose tab, the split preview on the split tab, else nothing.
  static std::optional<ItemRecord> GetSpiritualPreviewEquip(int tab_index, const ItemRecord* piece,
                                                            const ItemRecord* spirit);
  // 1 when some bag spirit item composes into a worn fly-heaven piece or a bag one; else 0. Reads
  // the bag lists of the last UpdateSpiritualBagList.
  int GetSpiritualRemindNum() const;
  // The first bag record of that series takes the level, else the first worn one; no match
  // changes nothing.
  static void UpdateSpiritualDurability(int64_t series, int64_t level);
  static bool GetSpiritualActivation(int item_type, const ItemRecord& piece);
  static bool GetOtherSpiritualActivation(int item_type, const ItemRecord& piece);

  // ---- reincarnation compose (equipment_data_reincarn.cpp)
  struct ReincarnationEquipOperatorType {
    enum : int { Composite = 1 };
  };
  struct ReincarnCost {
    int item_id = 0;
    int type = 0;
    int item_count = 0;
    int bind = 0;
    friend bool operator==(const ReincarnCost&, const ReincarnCost&) = default;
  };
  struct ReincarnCosts {
    std::optional<ReincarnCost> item;
    std::optional<ReincarnCost> equip;
  };
  // The costs of a compose position (the cost set itself) or an advance one (by profession);
  // with isSex the set of the role's sex + 1.
  static ReincarnCosts GetReincarnComposeConsumeData(int operator_type, const ReincarnComposePos* pos);
  static ReincarnCosts GetReincarnComposeConsumeData(int operator_type, const ReincarnAdvancePos* pos);
  // The circle an item needs (its first ucMinCircle condition), 0 without one.
  static int GetItemCircle(int item_id);
  // Counts the makeable positions over every suit and rebuilds the flags.
  int GetReincarnComposeRemind();
  // Kind 1: any flag; 2: a flag in the suit; 3: the position's flag; anything else 0.
  int GetReincarnSuitRemind(int kind, int suit, int position) const;
  const std::map<int, std::map<int, int>>& GetReincarnRemindList() const { return reincarn_remind_list; }

 private:
  std::map<int, EQUIP_STRENGTHEN_INFO> strengthen_list_;
  std::map<int, EQUIP_STRENGTHEN_INFO> cui_lian_list_;
  std::optional<std::map<int, EQUIP_STRENGTHEN_INFO>> yuling_list_;
  std::optional<std::map<int, int>> remind_num_;
  std::map<int, int64_t> temp_appraisal_val_;
  int64_t temp_series_ = 0;
  int temp_operator_type_ = 0;
  std::optional<ItemRecord> wash_item_;
  std::optional<ItemRecord> wash_change_equip_, need_wash_change_equip_, pre_view_equip_;
  std::map<int, EQUIP_STRENGTHEN_INFO> hua_shen_list_;
  std::map<int, int> jingian_list_;
  std::map<int, ZhuLingRecord> zhuling_list_;
  int zhuling_set_level_ = 0;  // the set level of the last GetCurCoordinatesZhuLingLvConfig
  bool isZlLvUpSuccess = false;
  std::optional<int> eqComposeSuitIndex;
  std::optional<int> eQComposeTabbarIndex;
  std::map<int, std::map<int, int>> m_tRemindFlag;  // tab bar -> position -> red-dot count
  int m_nSeclectDecomposeType = EQUIP_DECOMPOSE_TYPE::ALL;
  std::map<int, DecomposeRecord> m_oComposeEquip;
  std::optional<int> m_nPage;
  bool m_bBetter = false;
  std::optional<int> m_nOneComposeNum;
  int rebuild_level = 0;     // read by nothing: the rebuild level is a role attribute
  int rebuild_chip_num = 0;  // read by nothing: so are the chips
  int hua_shen_suit_level = 0;
  std::vector<int> soul_liset_;
  std::map<int, const SoulStoneRow*> soul_item_list_;
  std::map<int, SoulSkill> soul_skilk_list_;
  std::shared_ptr<const EquipmentSoulTable> soul_cache_table_;  // the table the two caches came from
  int equip_soul_select_index_ = 0;
  std::vector<int> rebuild_status_list_;
  std::vector<RebuildCmdRow> rebuild_cmd_list_;
  int hua_shen_mode_flag = 0;
  std::vector<StoneEntry> stone_bag_equip_, stone_role_equip_, bag_stone_list_;
  std::map<int, std::map<int, int>> reincarn_remind_list;  // suit -> position -> 1
  mutable bool spiritual_config_built_ = false;
  mutable std::map<int, SoulVesselRow> m_tspiritualConfig;
  std::map<int, std::vector<ItemRecord>> m_tSpiritualBag;  // BagType -> records
  const std::vector<ItemRecord>& SpiritualBag(int type) const;

  std::unique_ptr<EquipmentComposeState> compose_;
  std::optional<std::map<int, ShowComposeRow>> show_compose_;
  std::pair<int, int> show_compose_role_{0, 0};  // transfer job and sex the offers were built for
};
