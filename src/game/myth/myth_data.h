#pragma once
// MythData: the myth feature's model. It keeps what the server sends of the myth (the tower floor,
// the immortal-sword levels, the awakening and attach-soul levels of the season equipment, the
// shop's purchase counts) and answers, over the myth's tables and the official post's worn
// item-equipment list, the season numbers, the season equipment lists with their score and suit,
// the attribute and cost lookups of the three growth tracks and the counts behind the myth's
// reminders. It sends nothing and fires nothing.
//
// One class over two files: myth_data.cpp (tower, seasons, swords, score, awakening, attach soul)
// and myth_data_season_equip.cpp (the season positions, the equipment lists and the suits).
//
// Seasons beyond the third stage: every operation that takes a season reads the positions of
// that season (without one, the selected season), the season score without a season is the
// active season's, and the awakening reminder counts the active season; for stages 1 to 3 with
// the default selection this is the same as reading the selected season everywhere.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/equip_refine_tables.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/myth_tables.h"
#include "config/server/suit_tables.h"
#include "config/tables/item_config.h"
#include "game/common/role_attr_format.h"

namespace TabIndex {
// The myth window's tabs beside the boss tab (2); the window's strip names them when it is built.
inline constexpr int myth_equip = 1;
inline constexpr int myth_juexing = 3;
inline constexpr int myth_fuhun = 4;
inline constexpr int myth_battle = 5;
inline constexpr int myth_shop = 6;
inline constexpr int myth_xianjian = 7;
}  // namespace TabIndex

namespace RemindName {
// The awakening and attach-soul materials' reminder (the forge), and the immortal swords'.
inline constexpr const char* MythDuanZao = "MythDuanZao";
inline constexpr const char* MythXianJian = "MythXianJian";
}  // namespace RemindName

// An attribute line: the current row and, below the top level, the next one.
struct MythAttrItem {
  AttrShowRow attr;
  std::optional<AttrShowRow> next_attr;
};
// A season position and the item worn there (0: none).
struct MythEquipSlot {
  int slot = 0;
  int item_id = 0;
};
// A list of season positions and the summed season score (diamondlv) of the worn items.
struct MythEquipList {
  std::vector<MythEquipSlot> list;
  int score = 0;
};
// One suit block: a grade, how many suit positions reach it, which ones (posList[i - 1] for the
// i-th position), whether all do, its title and its attribute rows.
struct MythSuitBlock {
  int grade = 0;
  int active_count = 0;
  std::vector<bool> posList;
  bool isActive = false;
  std::string name;
  AttrShowList attr_list;
};
// Where a cost item's count matters: its reminder and the myth window's tab.
struct MythCostItem {
  std::string remind_name;
  int tab_index = 0;
};
// The attach-soul message as the store reads it: the whole table (b_isAll) or one change at
// (nPage, nIndex); level_list is by page, then position index, in both cases.
struct MythMoHuaInfo {
  bool b_isAll = false;
  int nPage = 0;
  int nIndex = 0;
  std::map<int, std::map<int, int>> level_list;
};
// The attach-soul page reminder: 0 or 1, and the places (in the walked list, from 1) of the
// positions that can be raised.
struct MythFuHunRemind {
  int num = 0;
  std::vector<int> places;
};

class MythData : public Singleton<MythData> {
 public:
  MythData();
  ~MythData();

  // ---- general and tower ----
  bool GetIsOpen() const { return GetSaiJiStage() > 0; }
  // The floor rows (index, awards); none before the table loaded.
  const std::vector<ShenHuaFloorRow>* GetFloorCfg() const { return ShenHuaTowerConfig ? &ShenHuaTowerConfig->floor : nullptr; }
  int GetMaxTowerFloor() const { return ShenHuaTowerConfig ? static_cast<int>(ShenHuaTowerConfig->floor.size()) : 0; }
  void SetCurrTowerFloor(int floor) { curr_floor = floor; }
  int GetCurrTowerFloor() const { return curr_floor; }
  void SetPassState(int state) { pass_state = state; }
  int GetPassState() const { return pass_state; }
  // Whether a bag change of the item concerns a myth reminder (a key of the cost-item map).
  bool IsConsumeItemChange(int item_id) const { return consumeItemids.count(item_id) > 0; }
  void SetBuyCountData(std::map<int, int> shop_buy_data) { buyCountData = std::move(shop_buy_data); }
  // The shop's purchase counts; empty before any.
  std::map<int, int> GetBuyCountData() const { return buyCountData ? *buyCountData : std::map<int, int>{}; }

  // ---- season numbers ----
  // The season-pass stage, 0 or less read as 1.
  static int GetSaiJiStage();
  // The number of season equipment item types (3).
  static constexpr int GetSeasonNum() { return ItemType::itSeasonTokenEquipItem3 - ItemType::itSeasonTokenEquipItem1 + 1; }
  // The stage modulo the season count, 0 read as the season count: stages 1..6 give 1 2 3 1 2 3.
  static int GetActSeason();
  // The seasons opened, capped at the season count; 0 stays 0.
  static int GetActSeasonOpen();
  // The season the selection window chose; the active season until it chose one.
  int GetCurSelectSeason() const { return curSelectSeason ? *curSelectSeason : GetActSeason(); }
  void SetCurSelectSeason(int season) { curSelectSeason = season; }
  static constexpr int GetEquipNum() { return 15; }

  // ---- immortal swords (slot i of season s is sword (s - 1) x 4 + i) ----
  static constexpr int kSwordsPerSeason = 4;
  static int SwordNumber(int index, std::optional<int> type) { return type ? (*type - 1) * kSwordsPerSeason + index : index; }
  void SetXianJianInfo(std::map<int, int> levels) { t_xianjian_list = std::move(levels); }
  // The level of sword `index` (without a type) or of slot `index` of season `type`; 0 before
  // any list or for a sword without an entry.
  int GetXianJianLevel(int index, std::optional<int> type = std::nullopt) const;
  const MythSwordRow* GetSkillCfgByIndex(int index, int type) const;
  // The costs of the sword's next level; null at the top level.
  const ConsumeList* GetCostCfgByIndex(int index, std::optional<int> type = std::nullopt) const;
  // The sword's current attributes (the next level's at value 0 for a sword at level 0) and
  // the increase of the next level (empty at the top).
  std::pair<AttrList, AttrList> GetAttrShowByIndex(int sword) const;
  // Every sword's current attributes summed by type, in the order types first appear.
  AttrList GetAllXianJianAttr() const;
  std::vector<MythAttrItem> GetAttrShow(const AttrList& rows) const;
  int GetXianJianRemind(int sword) const;
  int GetXianJianTabRemind(int season) const;
  // The swords' count over the seasons up to the active one.
  int GetXianJianRemindNum() const;
  std::vector<int> GetXianJianTabList() const;

  // ---- awakening ----
  const GodStoryEquipAwakeTable* GetJueXingCfg() const { return GodStoryEquipAwakeCfg.get(); }
  void SetJueXingInfo(std::map<int, std::map<int, int>> equip_info) { juexing_equip = std::move(equip_info); }
  // One season's levels by part key; empty when none.
  std::map<int, int> GetJueXingEquipInfo(int season) const;
  // The part key of a position: its place in the season's equipPos list; 1 when not listed.
  int GetKeyBuyCaoWei(int season, int pos) const;
  int GetJueXingLevel(int season, int pos) const;
  const std::vector<ConsumeList>* GetCurSlotConsumes(int season, int pos) const;
  const std::vector<MythAwakeAttrRow>* GetCurBuWeiAttr(int season, int pos) const;
  // The next level's costs and whether the part is at its top (then the last level's costs);
  // nothing without a cost table.
  std::optional<std::pair<ConsumeList, bool>> GetConsumeseByLevel(int season, int pos) const;
  // The next level's attribute row, the last one's at the top; null without one.
  const MythAwakeAttrRow* GetJueXingAttr(int season, int pos) const;
  // The current level's row; null at level 0.
  const MythAwakeAttrRow* GetCurJueXingAttr(int season, int pos) const;
  // The row's two bonus lines (base rate with its label, score with its label) where it has them.
  static std::vector<AwakenBonus> FormatcurAttr(const MythAwakeAttrRow& row);
  void SetCurCountryType(int page) { curCountry = page; }
  int GetCurCountryType() const { return curCountry ? *curCountry : 1; }
  // The summed awakening score of the season's special positions that hold an item.
  int GetJueXingPingFen(int season) const;
  // The special positions of the active season that can be awakened (the bag holds the next
  // level's costs); records jueXingRed for that season.
  int GetJueXingRemindNum() const;

  // ---- attach soul (page = a season; position index 1 to 15) ----
  void SetMoHuaInfo(const MythMoHuaInfo& msg);
  int GetAttachSoulLevel(int page, int index) const;
  // The top level of (page, index): the level rows of the table the cost rule picks for it.
  int GetBuWeiMaxSoulLv(int page, int index) const;
  // The costs of the next level; the last level's at the top; null without a table or past it.
  const ConsumeList* getAttachSoulNeedConsumes(int page, int index) const;
  // The attribute rows at a level (level 0 reads level 1); null without them.
  const AttrList* getSoulAttrCfg(int page, int index, int level) const;
  std::vector<MythAttrItem> GetAttachSoulAttrShow(int page, int index, int level) const;
  // The position index (1 to 15) of a position number within the selected season.
  int GetIndexByPos(int page, int pos) const;
  MythFuHunRemind GetFuHunPageRemindNum(int page) const;
  int GetFuHunRemindNum() const;
  // The place of the page's position to raise first (the lowest level, the earliest on equal
  // levels); -1 when none can be raised.
  int GetSoulJumpIndex(int page) const;

  // ---- season positions, equipment lists, score and suits (myth_data_season_equip.cpp) ----
  // The position number of position k (1 to 15) of a season's family; nothing when the position
  // table has no such key.
  static std::optional<int> GetSeasonPos(int season, int family, int k);
  // The worn item at a position number; 0 for none (and before the worn list arrived).
  static int GetWornItem(int pos);
  // Position numbers first to last: every one when `all`, else those with an item.
  MythEquipList GetShenHuaquipList(int first, int last, bool all) const;
  // The season's positions 1 to 15 (11 to 15 when `special_only`) of family 1; the selected
  // season without one. Empty with 0 when the season's keys are not in the position table.
  MythEquipList GetSoulEquipList(int family, bool all, bool special_only, std::optional<int> season = std::nullopt) const;
  // The selected season's 15 positions of the family, every one, with the score.
  MythEquipList GetSeasonEquipDataByIndex(int family) const;
  // The season's equipment score plus its awakening score; the active season without one.
  int GetFIreEquipScore(std::optional<int> season = std::nullopt) const;
  // The suit type of (season, family); MythEraSeason1Suit1 for a pair without one.
  static int GetSuitType(int season, int family);
  // The current grade's block and the next grade's (the same at the top); none for a suit type
  // without rows.
  std::vector<MythSuitBlock> GetSeasonEquipSuitDataByIndex(int family);

  int curr_floor = 0;
  int pass_state = 0;
  std::map<int, MythCostItem> consumeItemids;
  std::optional<std::map<int, int>> buyCountData;
  std::optional<std::map<int, int>> t_xianjian_list;
  std::optional<std::map<int, std::map<int, int>>> juexing_equip;
  std::optional<std::map<int, std::map<int, int>>> souleList;
  std::optional<int> curCountry;
  std::optional<int> curSelectSeason;
  mutable std::map<int, std::vector<int>> jueXingRed;

  // The suit cache by suit type: item id -> grade, each grade's row, the suit size.
  struct SuitCache {
    std::map<int, int> grade_of_item;
    std::vector<SuitRow> grades;
    int size = 0;
  };
  std::map<int, SuitCache> equipSuitCfg;

 private:
  void BuildConsumeItemMap();
  // The current attribute rows of a sword (level 0: the next level's at 0).
  AttrList SwordCurrentAttrs(int sword) const;
  // The cost table of (page, index) under the rule that positions beyond the configured ones
  // share the last one's; null without one.
  const std::vector<ConsumeList>* SoulCostLevels(int page, int index) const;
  const SuitCache* SuitOf(int suit_type);
};
