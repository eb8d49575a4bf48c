#pragma once
// EquipSysData: the refinement model. It keeps the refinement state the server pushes for the
// worn positions — strengthening in four equipment groups with a suit and an appearance per
// group, advance levels with their soul flags, awakening and demonizing of the three-countries
// pieces, attaching soul in four pages — answers the refinement screens from the tables
// EquipPosStrongConfig, AdvanceEquipConfig, TCEquipAwakenConfig, DemonizeEquipCfg and
// EquipPosFuMoConfig, and counts five reminders. It sends nothing; the refinement controller
// owns it (member `data`) and feeds it.
//
// Vocabulary:
// - Group z (1 to 4): an equipment set; its positions are the worn slots of that set, weapon to
//   shoes (EquipData::GetCircleEquipList). Group 5 is the god-field group, which has a list but
//   no strengthening levels. Four group names ship (EquipSys.EquipTypeGroup), so the windows
//   offer no fifth group tab.
// - Position id: the worn position a piece stands for. For a god-field placeholder its own
//   nGodDemonType; for a worn piece of the four plain sets its worn slot (the plain pieces'
//   nGodDemonType is their sub-type, which the two bracelets and the two rings share, so it
//   cannot tell their positions apart; the advance and attach-soul tables key by worn slot too);
//   for any other piece its config's nGodDemonType; 0 when missing.
// - Position key: the 1-based place of a position id in its group's, country's or page's table
//   list; requests carry it and the cost and attribute tables are indexed by it.
//
// Position-list entries are this model's own records (RefinePos), each with its place in the
// list (`qianghuaId`); nothing is written into EquipData's worn records.
//
// Costs are paid in full: a cost list is affordable when the bag holds at least `count` of every
// entry. A demonizing cost comes only from the exact row of the next level, so a position at its
// top level is never raisable, even though the attribute rows shown fall back to row 101001.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/equip_refine_tables.h"
#include "game/common/role_attr_format.h"

struct ItemRecord;

// The reminders the refinement model counts.
namespace RemindName {
inline constexpr const char* EquipSysStrength = "EquipSysStrength";
inline constexpr const char* EquipSysProgress = "EquipSysProgress";
inline constexpr const char* EquipSysJueXing = "EquipSysJueXing";
inline constexpr const char* EquipSysMoHua = "EquipSysMoHua";
inline constexpr const char* EquipSysFuHun = "EquipSysFuHun";
}  // namespace RemindName

// One entry of a position list: a worn piece or a god-field placeholder (item_id 999999).
struct RefinePos {
  static constexpr int kPlaceholderItem = 999999;
  int item_id = 0;
  int pos = 0;         // position id
  int type = 0;        // item type; a placeholder is of the first god-field type
  int qianghuaId = 0;  // place in its list, from 1
  const ItemRecord* record = nullptr;  // the worn record; null for a placeholder
  bool placeholder() const { return item_id == kPlaceholderItem; }
};

struct StrengthPosRecord {
  int slot = 0;  // position id
  int strengthen_level = 0;
};

struct StrengthRed {
  bool hasRed = true;
  int qianghuaId = 0;
  int strengthLv = 0;
};

// A display row pair: the current attribute and the next level's at the same place.
struct RefineAttrPair {
  AttrShowRow attr;
  std::optional<AttrShowRow> next_attr;
};
using AttrShowPairs = std::vector<RefineAttrPair>;

struct AdvanceState {
  int level = 0;
  uint32_t flag = 0;  // bit i (from 1) set: the position's i-th soul attribute is gained
};

struct AdvanceSoulShow {
  AttrShowRow attr;
  int flag = 0;
};

struct AdvanceSuccessRow {
  std::string type_str;
  std::string old_value_str;
  std::string value_str;
  double increase = 0;
};

struct AdvanceCandidate {
  const ItemRecord* record = nullptr;  // the bag record
  int sortIndex = 0;                   // its grade
};

// The rates of the next advance, in percent: the base rate and what the chosen pieces add.
struct AdvanceRates {
  int base = 0;
  int added = 0;
};


// The attach-soul message in the model's terms: the whole state, or one position's level.
struct SoulWholeState {
  std::map<int, std::map<int, int>> level_list;  // page -> key -> level
};
struct SoulOneChange {
  int page = 0;
  int key = 0;
  int level = 0;
};
using SoulInfo = std::variant<SoulWholeState, SoulOneChange>;

class EquipSysData : public Singleton<EquipSysData> {
 public:
  static constexpr int kGroups = 4;
  static constexpr int kGodFieldGroup = 5;
  static constexpr int kSuitPositions = 10;  // the suit level looks at a group's first ten positions
  static constexpr int kCountries = 4;
  static constexpr int kPages = 4;
  static constexpr int kSoulMaxLevel = 5;
  static constexpr int kDemonizeStone = 188;  // the demonizing stone of country 1; 188 + c - 1
  static constexpr int kUnwornDemonizeItem = 3553;

  struct AdvanceOpType {
    enum : int { Info = 1, Advance = 2 };
  };

  EquipSysData();
  ~EquipSysData();
  EquipSysData(const EquipSysData&) = delete;
  EquipSysData& operator=(const EquipSysData&) = delete;

  // The position id of a list entry (see the header).
  static int PositionOf(const RefinePos& p);
  // Whether the bag holds every cost of the list (an empty list is not affordable: nothing to pay
  // means no table row).
  static bool BagCovers(const ConsumeList& costs);

  // ---- position strengthening
  void sortStrengthList(std::vector<std::vector<StrengthPosRecord>> groups);
  void flushStrengthList(const StrengthPosRecord& record, int z);
  void SetStrengthSuitLv(std::map<int, int> suits);
  void UpdataOneSuitLv(int z, int n);

  const StrengthPosRecord* getCurStrengthLv(int z, int slot) const;
  std::optional<int> filtCfg(int z, int slot) const;
  std::optional<int> GetKeyBySlot(int z, int slot) const;
  std::optional<int> GetBuWeiMaxLv(int z, int slot) const;
  const ConsumeList* getCurStrengthLvNeedConsumes(int z, int slot) const;
  // The cost of level + 1 (of level itself at the top) and the top level.
  std::pair<const ConsumeList*, int> GetConsumeShow(int z, int slot, int level) const;
  const AttrList* getAttrCfg(int z, int slot, int level) const;
  AttrShowPairs GetStrengthAttrShow(int z, int slot, int level) const;

  const std::vector<RefinePos>& initCurZhuangEquiplist(int z);
  const std::vector<RefinePos>& getCurZhuangEquiplist() const { return curEquipList; }
  std::vector<RefinePos> GetXianYuEquipShow(int z) const;
  const std::vector<StrengthRed>& CaculateCurRedList(int z, const std::vector<RefinePos>& list);
  const std::vector<StrengthRed>& getCurZhuanRedList() const { return redPoint; }
  const std::vector<StrengthRed>& GetMinItemFromRedList();

  std::map<int, int> GetSuitList() const { return suit_list.value_or(std::map<int, int>{}); }
  std::vector<const EquipStrongSuitRow*> getCurTaoZhuangTable(int z) const;
  std::vector<const EquipStrongSuitRow*> getFormatedData(std::optional<int> z = std::nullopt) const {
    return getCurTaoZhuangTable(z.value_or(1));
  }
  int GetSuitLv(int z) const;
  int GetSuitLvNum(int z, int level) const;
  struct NextSuit {
    const EquipStrongSuitRow* next = nullptr;  // null: every step is lit
    const EquipStrongSuitRow* current = nullptr;
    int step = 0;
  };
  // Nothing when no suit entry for the group has arrived.
  std::optional<NextSuit> GetNextActiveSuitLv(int z) const;
  int getCurModelId(std::optional<int> z = std::nullopt) const { return getCurModelConfig(z.value_or(1)); }
  int getCurModelConfig(int z) const;
  int getCurDesLv(int z) const;
  bool getCurZhuangAll_Jie(int z) const;
  int GetEquipSysStrengthRemindNum();

  // Totals and lookups no window reads.
  int StongLVAll() const;
  const EquipStrongSuitRow* filtLowestLevel(int z) const;
  std::optional<int> getPos(int z, int slot) const;
  const std::vector<std::vector<StrengthPosRecord>>& getStrengthList() const { return strengthList; }
  static int GetEquipIndexPos(int z, int n);
  static std::pair<int, int> getCurZhuangCaoWeiList(int z);

  std::vector<std::vector<StrengthPosRecord>> strengthList;
  std::optional<std::map<int, int>> suit_list;
  std::vector<RefinePos> curEquipList;
  std::vector<StrengthRed> redPoint;
  std::map<int, bool> in_Verti_Red;

  // ---- advance
  int GetAdvenceLevel(int pos) const;
  uint32_t GetAdvenceFlag(int pos) const;
  void UpdateAdvenceLevel(int pos, int level, uint32_t flag);
  void SetAdvanceList(std::map<int, AdvanceState> list) { advanceEquipList = std::move(list); }
  std::optional<AttrList> GetAdvanceAttr(int pos, int level, bool isZero = false) const;
  const ConsumeEntry* GetAdvanceConsume(int t, int level) const;
  std::vector<AdvanceSoulShow> GetAdvanceAttrList(int pos) const;
  std::vector<AdvanceSuccessRow> GetAdvanceSuccesAttr(int pos, int level) const;
  std::vector<AdvanceCandidate> GetBagItem() const;
  // Both rates of the next advance at pos with the chosen pieces (advanceAddRateItems when not
  // given).
  AdvanceRates GetAdvanceRates(int pos, const std::map<int64_t, int>* chosen = nullptr) const;
  int GetAdvanceBaseRate(int pos) const { return GetAdvanceRates(pos, &kNoPieces).base; }
  int GetAdvanceExtraRate(int pos, const std::map<int64_t, int>* chosen = nullptr) const {
    return GetAdvanceRates(pos, chosen).added;
  }
  std::vector<int64_t> GetAdvanceSelectEquip() const;
  void ClearAdvanceRateItem() { advanceAddRateItems.clear(); }
  // Drops the chosen pieces whose series the bag no longer holds; whether the choice changed.
  bool DropAdvanceItemsNotInBag();
  int GetAdvanceRemindNum();
  std::vector<AttrShowRow> GetAdvanceSoulAttrList(int pos) const;
  int AdvanceLvAll() const;

  std::map<int, AdvanceState> advanceEquipList;
  std::map<int64_t, int> advanceAddRateItems;  // series -> item id
  bool isShowAdvanceTips = true;
  bool isSkipAdvanceAnimate = false;
  std::map<int, uint32_t> advanceRemindMap;

  // ---- awakening
  void SetJueXingInfo(std::map<int, std::vector<int>> info) { juexing_equip = std::move(info); }
  std::vector<int> GetJueXingEquipInfo(int c) const;
  const TCEquipAwakenTable* GetJueXingCfg() const { return TCEquipAwakenConfig.get(); }
  int GetKeyBuyCaoWei(int c, int s) const;
  std::string GetCurCountryAttr(int c) const;
  std::string GetCurTpyeConsumes(int c) const;
  const std::vector<ConsumeList>* GetCurSlotConsumes(int c, int s) const;
  const std::vector<AwakenBonus>* GetCurBuWeiAttr(int c, int s) const;
  int GetJueXingLevel(int c, int s) const;
  // The next level's costs and false; at the top level the current level's and true.
  std::pair<const ConsumeList*, bool> GetConsumeseByLevel(int c, int s) const;
  const AwakenBonus* GetJueXingAttr(int c, int s) const;
  const AwakenBonus* GetCurJueXingAttr(int c, int s) const;
  struct BonusShow {
    int rate = 0;
    std::string label;
  };
  static std::vector<BonusShow> FormatcurAttr(const AwakenBonus& b);
  void SetCurCountryType(int c) { curCountry = c; }
  int GetCurCountryType() const { return curCountry.value_or(1); }
  int GetJueXingRemindNum();

  std::map<int, std::vector<int>> juexing_equip;  // country -> level by awakening key from 1
  std::optional<int> curCountry;
  std::map<int, std::vector<int>> jueXingRed;

  // ---- demonizing
  const DemonizeEquipTable* GetMoHuaCfg() const { return DemonizeEquipCfg.get(); }
  void SetMoHuaInfo(std::map<int, std::map<int, int>> info) { mohua_info = std::move(info); }
  std::map<int, int> GetMoHuaInfo(int c) const;
  int GetMoHuaLevel(int c, int s) const;
  const DemonizePosRow* GetSlotInfo(int c, int s, int lv) const;
  AttrList GetCurSlotAttr(int c, int s, int lv) const;
  ConsumeList GetCurSlotNeedConsume(int c, int s, int lv) const;
  bool IsMoHuaFullLevel(int c, int s, int lv) const;
  AttrShowPairs GetMoHuaAttrShow(int c, int s, int lv) const;
  // The exact next-level cost (lv is the level to reach) is covered by the bag; a level without
  // its own row is never affordable.
  bool IsEnoughMaterial(int c, int s, int lv) const;
  std::pair<bool, int> IsHasBuWei(int c, int s) const;
  int GetBuWeiNameBySlot(int c, int s) const;
  void SetMoHuaCountryType(int c) { mohua_country = c; }
  int GetMoHuaCountry() const { return mohua_country.value_or(1); }
  void SetMoHuaCurSlot(int s) { cur_slot = s; }
  int GetCurSlot() const { return cur_slot.value_or(1); }
  std::vector<int> GetQunXiongPos() const;
  std::vector<int> GetShenBingPos() const;
  const std::vector<const DemonizeSuitRow*>& GetCurCountryAttrCfg(int c);
  const std::vector<const DemonizeSuitRow*>& GetQXSuitcfg() const { return QXAttr; }
  const std::vector<const DemonizeSuitRow*>& GetShenBingAttrCfg(int c);
  const std::vector<const DemonizeSuitRow*>& GetSBSuitcfg() const { return SBAttr; }
  void SetSuitLv(std::map<int, int> qx, std::map<int, int> sb) {
    qxSuitlv = std::move(qx);
    sbSuitlv = std::move(sb);
  }
  std::map<int, int> GetQXSuitLv() const { return qxSuitlv.value_or(std::map<int, int>{}); }
  std::map<int, int> GetSBSuitLv() const { return sbSuitlv.value_or(std::map<int, int>{}); }
  const DemonizeSuitRow* GetCurQXSuitAttr(int c) const;
  int GetMoHuaRemindNum();

  std::map<int, std::map<int, int>> mohua_info;  // country -> slot -> level
  std::optional<std::map<int, int>> qxSuitlv, sbSuitlv;
  std::optional<int> mohua_country, cur_slot;
  std::vector<const DemonizeSuitRow*> QXAttr, SBAttr;
  std::map<int, std::vector<int>> mohuaRemindMap;

  // ---- attaching soul
  void SetGmSoulInfo(const SoulInfo& info);
  int GetAttachSoulLevel(int p, int key) const;
  static int GetBuWeiMaxSoulLv(int, int) { return kSoulMaxLevel; }
  const ConsumeList* getAttachSoulNeedConsumes(int p, int key) const;
  const AttrList* getSoulAttrCfg(int p, int key, int lv) const;
  AttrShowPairs GetAttachSoulAttrShow(int p, int key, int lv) const;
  std::vector<RefinePos> GetSoulEquipList(int p);
  std::optional<int> GetIndexByPos(int p, int pos) const;
  std::pair<int, std::vector<int>> GetFuHunPageRemindNum(int p);
  int GetSoulJumpIndex(int p);
  bool IsSoulOpen() const;
  int GetFuHunRemindNum();
  struct RemindItem {
    std::string remind;  // RemindName
    int tab = 0;         // TabIndex
  };
  // The reminder and tab an item is a cost of: awakening first, then attaching soul, then
  // demonizing, so an item in two systems always names the same tab.
  std::optional<RemindItem> IsEquipRemindItem(int item_id);

  std::optional<std::map<int, std::map<int, int>>> souleList;  // page -> key -> level
  bool isInitSoul = false;
  std::map<int, std::map<int, int>> fuHunRemindMap;
  std::optional<std::vector<std::pair<std::set<int>, RemindItem>>> remind_id_list;

 private:
  static const std::map<int64_t, int> kNoPieces;
  const EquipPosStrongTable* StrongTable() const { return EquipPosStrongConfig.get(); }
  const RefineCostTable* GroupCosts(int z) const;
  const RefineAttrTable* GroupAttrs(int z) const;
};
