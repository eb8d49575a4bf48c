// The awakening and demonizing shares of the refinement model: the three-countries pieces'
// levels, their costs and bonus rows, and the two reminders. Both counts fill their per-position
// flags even while the three-countries system is closed, and count 0 then.
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/equip/equip_sys_data.h"
#include "game/three_countries/three_countries_data.h"

namespace {

// Without ThreeCountriesData the list is empty, so the reminders below leave a country's flags
// empty too.
std::vector<ThreeCountriesPiece> CountryPieces(int c) {
  if (!ThreeCountriesData::Instance) return {};
  return ThreeCountriesData::Instance->GetEquipList(
      c, {ThreeCountriesData::EquipType::Part1, ThreeCountriesData::EquipType::Part3});
}

bool TabOpen(int c) { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(c, true); }
bool SysOpen() { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsOpenSys(); }

AttrListF WidenRows(const AttrList& list) {
  AttrListF out;
  for (const AttrEntry& e : list) out.push_back({e.type, static_cast<double>(e.value), e.job});
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------- awakening

std::vector<int> EquipSysData::GetJueXingEquipInfo(int c) const {
  auto it = juexing_equip.find(c);
  return it == juexing_equip.end() ? std::vector<int>{} : it->second;
}

// Turns a slot into its 1-based place in the country's position list, the key by which the cost,
// bonus and level lists are read. With positions {3, 5, 7}, slot 5 gives 2. A slot that is not
// listed, or a missing table, gives 1, so the result alone does not prove that the slot exists.
int EquipSysData::GetKeyBuyCaoWei(int c, int s) const {
  const TCEquipAwakenTable* t = GetJueXingCfg();
  if (!t || t->equipPos.empty()) {
    DebugLog("[EquipSysData] the awakening table has no equipPos");
    return 1;
  }
  const std::vector<int32_t>* pos = Nth(t->equipPos, c);
  if (!pos) return 1;
  auto it = std::find(pos->begin(), pos->end(), s);
  return it == pos->end() ? 1 : static_cast<int>(it - pos->begin()) + 1;
}

std::string EquipSysData::GetCurCountryAttr(int c) const {
  const TCEquipAwakenTable* t = GetJueXingCfg();
  const std::string* n = t ? Nth(t->indexToEffect, c) : nullptr;
  return n ? *n : std::string();
}

std::string EquipSysData::GetCurTpyeConsumes(int c) const {
  const TCEquipAwakenTable* t = GetJueXingCfg();
  const std::string* n = t ? Nth(t->indexToCon, c) : nullptr;
  return n ? *n : std::string();
}

// Returns the slot's cost rows, one for each level. The pointer leads into the config table and is
// null when the country or the slot's key has no entry.
const std::vector<ConsumeList>* EquipSysData::GetCurSlotConsumes(int c, int s) const {
  const TCEquipAwakenTable* t = GetJueXingCfg();
  const std::optional<RefineCostTable>* table = t ? Nth(t->country_costs, c) : nullptr;
  // Two separate misses: the country may be out of range, or its entry may be there but hold no
  // table.
  if (!table || !*table) {
    DebugLog("[EquipSysData] no awakening cost table for country ", c);
    return nullptr;
  }
  return Nth(**table, GetKeyBuyCaoWei(c, s));
}

const std::vector<AwakenBonus>* EquipSysData::GetCurBuWeiAttr(int c, int s) const {
  const TCEquipAwakenTable* t = GetJueXingCfg();
  const std::optional<AwakenBonusTable>* table = t ? Nth(t->country_effects, c) : nullptr;
  if (!table || !*table) {
    DebugLog("[EquipSysData] no awakening bonus table for country ", c);
    return nullptr;
  }
  return Nth(**table, GetKeyBuyCaoWei(c, s));
}

// The stored levels are ordered by the key from GetKeyBuyCaoWei, not by the raw slot number. A
// missing country or key and a negative level all read as 0.
int EquipSysData::GetJueXingLevel(int c, int s) const {
  auto it = juexing_equip.find(c);
  if (it == juexing_equip.end()) return 0;
  const int* lv = Nth(it->second, GetKeyBuyCaoWei(c, s));
  return lv ? std::max(*lv, 0) : 0;
}

// Gives the cost of the next level and whether the slot is already full. With five rows, level 2
// gives row 3 and false, while level 5 gives row 5 and true. The costs are still set at the top
// level, so callers must test the flag and not just the pointer.
std::pair<const ConsumeList*, bool> EquipSysData::GetConsumeseByLevel(int c, int s) const {
  const std::vector<ConsumeList>* rows = GetCurSlotConsumes(c, s);
  if (!rows) return {nullptr, false};
  const int lv = GetJueXingLevel(c, s);
  const int top = static_cast<int>(rows->size());
  if (lv + 1 > top) return {Nth(*rows, top), true};
  return {Nth(*rows, lv + 1), false};
}

// The bonus of the next level, or of the top level once there is no next one. GetCurJueXingAttr
// gives the bonus now held.
const AwakenBonus* EquipSysData::GetJueXingAttr(int c, int s) const {
  const std::vector<AwakenBonus>* rows = GetCurBuWeiAttr(c, s);
  if (!rows) return nullptr;
  const int lv = GetJueXingLevel(c, s);
  const int top = static_cast<int>(rows->size());
  return Nth(*rows, lv + 1 > top ? top : lv + 1);
}

// Level 0 has no bonus row, so null here means nothing has been gained yet as well as that there
// is no table.
const AwakenBonus* EquipSysData::GetCurJueXingAttr(int c, int s) const {
  const std::vector<AwakenBonus>* rows = GetCurBuWeiAttr(c, s);
  const int lv = GetJueXingLevel(c, s);
  return rows && lv > 0 ? Nth(*rows, lv) : nullptr;
}

// A row needs both its rate and its text; a half-filled pair is left out, so the result holds zero
// to two rows.
std::vector<EquipSysData::BonusShow> EquipSysData::FormatcurAttr(const AwakenBonus& b) {
  std::vector<BonusShow> out;
  if (b.baseRate && b.baseRateZi) out.push_back({*b.baseRate, *b.baseRateZi});
  if (b.pointRate && b.pointZi) out.push_back({*b.pointRate, *b.pointZi});
  return out;
}

// Rebuilds jueXingRed for each country, with one flag per piece in the order CountryPieces gives
// them.
int EquipSysData::GetJueXingRemindNum() {
  int count = 0;
  for (int c = 1; c <= kCountries; ++c) {
    // Cleared first because the flags are appended; without it a second call would double the
    // list.
    std::vector<int>& flags = jueXingRed[c];
    flags.clear();
    const bool tab = TabOpen(c);
    for (const ThreeCountriesPiece& piece : CountryPieces(c)) {
      const auto [costs, full] = GetConsumeseByLevel(c, piece.slot);
      bool can = false;
      // The full flag has to be tested, as a full slot still comes with the costs of its last row.
      // A closed tab yields a 0 flag rather than none, which keeps the flags lined up with the
      // pieces.
      if (tab && costs && !full && !costs->empty()) {
        // One record: that one; more: the first two.
        ConsumeList need(costs->begin(), costs->begin() + std::min<size_t>(costs->size(), 2));
        can = BagCovers(need);
      }
      flags.push_back(can ? 1 : 0);
      count += can ? 1 : 0;
    }
  }
  return SysOpen() ? count : 0;
}

// ---------------------------------------------------------------------------------- demonizing

std::map<int, int> EquipSysData::GetMoHuaInfo(int c) const {
  auto it = mohua_info.find(c);
  return it == mohua_info.end() ? std::map<int, int>{} : it->second;
}

// Unlike awakening, these levels are keyed by the slot itself, without GetKeyBuyCaoWei. A missing
// entry is logged and read as level 0.
int EquipSysData::GetMoHuaLevel(int c, int s) const {
  auto it = mohua_info.find(c);
  if (it != mohua_info.end()) {
    auto lv = it->second.find(s);
    if (lv != it->second.end()) return std::max(lv->second, 0);
  }
  DebugLog("[EquipSysData] no demonizing level for country ", c, " slot ", s);
  return 0;
}

const DemonizePosRow* EquipSysData::GetSlotInfo(int c, int s, int lv) const {
  return GetMoHuaCfg() ? DemonizeRow(*GetMoHuaCfg(), c, s, lv) : nullptr;
}

AttrList EquipSysData::GetCurSlotAttr(int c, int s, int lv) const {
  const DemonizePosRow* r = GetSlotInfo(c, s, lv);
  return r ? r->attr : AttrList{};
}

// Takes the level to be reached, as IsEnoughMaterial does. For level 3 it asks for the next cost
// at level 2. No cost gives an empty list.
ConsumeList EquipSysData::GetCurSlotNeedConsume(int c, int s, int lv) const {
  // The cost of reaching lv: only that level's own row.
  const ConsumeList* cost = GetMoHuaCfg() ? DemonizeNextCost(*GetMoHuaCfg(), c, s, lv - 1) : nullptr;
  return cost ? *cost : ConsumeList{};
}

bool EquipSysData::IsMoHuaFullLevel(int c, int s, int lv) const {
  return GetMoHuaCfg() && DemonizeIsFull(*GetMoHuaCfg(), c, s, lv);
}

// Pairs each current attribute row with the one at the same place in the next level.
AttrShowPairs EquipSysData::GetMoHuaAttrShow(int c, int s, int lv) const {
  AttrShowPairs out;
  const DemonizeEquipTable* t = GetMoHuaCfg();
  if (!t) return out;
  const AttrShowList cur = RoleAttrFormat::FormatRoleAttrStr(WidenRows(DemonizeAttrs(*t, c, s, lv)));
  AttrShowList next;
  // At the full level next stays empty, so each pair is left without a next_attr.
  if (!IsMoHuaFullLevel(c, s, lv)) next = RoleAttrFormat::FormatRoleAttrStr(WidenRows(GetCurSlotAttr(c, s, lv + 1)));
  for (size_t i = 0; i < cur.size(); ++i) {
    RefineAttrPair p{cur[i], std::nullopt};
    if (i < next.size()) p.next_attr = next[i];
    out.push_back(std::move(p));
  }
  return out;
}

bool EquipSysData::IsEnoughMaterial(int c, int s, int lv) const { return BagCovers(GetCurSlotNeedConsume(c, s, lv)); }

// The second value is the worn piece's item id and is 0 when the slot is empty.
std::pair<bool, int> EquipSysData::IsHasBuWei(int c, int s) const {
  for (const ThreeCountriesPiece& p : CountryPieces(c))
    if (p.slot == s) return {true, p.item_id};
  return {false, 0};
}

// Returns an item id, not a text. The worn piece comes first, then the id the language table lists
// for the country and slot, and last the fixed kUnwornDemonizeItem. An id of 0 or less from the
// language table counts as no entry.
int EquipSysData::GetBuWeiNameBySlot(int c, int s) const {
  if (const auto [worn, item] = IsHasBuWei(c, s); worn) return item;
  if (Language::Instance) {
    const int id = static_cast<int>(Language::Instance->IntAt({"EquipSys", "showAllBuWeiName", c, s}));
    if (id > 0) return id;
  }
  return kUnwornDemonizeItem;
}

std::vector<int> EquipSysData::GetQunXiongPos() const {
  return GetMoHuaCfg() ? GetMoHuaCfg()->qunxiongPos : std::vector<int>{};
}
std::vector<int> EquipSysData::GetShenBingPos() const {
  return GetMoHuaCfg() ? GetMoHuaCfg()->shenbingPos : std::vector<int>{};
}

// Refills the member QXAttr and returns a reference to it, so the next call, for whichever
// country, overwrites what an earlier caller still holds. The pointers lead into the config
// table's rows. GetShenBingAttrCfg works the same way on SBAttr.
const std::vector<const DemonizeSuitRow*>& EquipSysData::GetCurCountryAttrCfg(int c) {
  QXAttr.clear();
  if (const DemonizeEquipTable* t = GetMoHuaCfg())
    for (const DemonizeSuitRow& r : t->normalSuit)
      if (r.type == c) QXAttr.push_back(&r);
  return QXAttr;
}

const std::vector<const DemonizeSuitRow*>& EquipSysData::GetShenBingAttrCfg(int c) {
  SBAttr.clear();
  if (const DemonizeEquipTable* t = GetMoHuaCfg())
    for (const DemonizeSuitRow& r : t->shenbingSuit)
      if (r.type == c) SBAttr.push_back(&r);
  return SBAttr;
}

// Looks for the row of the suit's current level and falls back to the first row listed for that
// type. At level 0 with rows from level 1 up, it gives that first row, so a caller must not take
// the result as proof that the bonus is active. Null means no table or no row of that type.
const DemonizeSuitRow* EquipSysData::GetCurQXSuitAttr(int c) const {
  const DemonizeEquipTable* t = GetMoHuaCfg();
  if (!t) return nullptr;
  const std::map<int, int> lv = GetQXSuitLv();
  auto it = lv.find(c);
  const int level = it == lv.end() ? 0 : it->second;
  const DemonizeSuitRow* first = nullptr;
  for (const DemonizeSuitRow& r : t->normalSuit) {
    if (r.type != c) continue;
    if (!first) first = &r;
    if (r.level == level) return &r;
  }
  return first;
}

int EquipSysData::GetMoHuaRemindNum() {
  int count = 0;
  for (int c = 1; c <= kCountries; ++c) {
    std::vector<int>& flags = mohuaRemindMap[c];
    flags.clear();
    const bool tab = TabOpen(c);
    for (const ThreeCountriesPiece& piece : CountryPieces(c)) {
      const int lv = GetMoHuaLevel(c, piece.slot);
      // The full test and the cost take different levels: the level held for the first, the next
      // one for the second. At level 2 the slot is tested as full at 2 and the bag against the
      // cost of 3.
      const bool can = tab && !IsMoHuaFullLevel(c, piece.slot, lv) && IsEnoughMaterial(c, piece.slot, lv + 1);
      flags.push_back(can ? 1 : 0);
      count += can ? 1 : 0;
    }
  }
  // The closed-system check comes last so that mohuaRemindMap is filled either way.
  return SysOpen() ? count : 0;
}
