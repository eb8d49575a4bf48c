// The attaching-soul share of the refinement model (levels by page and position key, costs,
// display rows, the page lists and the reminder) and the reminder-item map the controller reads
// on bag changes.
#include <algorithm>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/table_list.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/equip/equip_sys_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

constexpr const char* kSoulOpenLimit = "GMEquipSoulAttachOpenLimit";

AttrListF WidenSoul(const AttrList& list) {
  AttrListF out;
  for (const AttrEntry& e : list) out.push_back({e.type, static_cast<double>(e.value), e.job});
  return out;
}

// The base-attribute row of a level: the added percentage of the position's base attributes.
AttrShowRow BaseRow(int pos, int level) {
  const int per = EquipPosFuMoConfig ? FuMoAddPer(*EquipPosFuMoConfig, pos, level) : 0;
  return AttrShowRow{0, static_cast<double>(per), "基础属性", std::to_string(per) + "%", std::nullopt};
}

}  // namespace

// Takes either a whole state, which replaces all stored levels, or a single change, which is
// merged into them.
void EquipSysData::SetGmSoulInfo(const SoulInfo& info) {
  if (const auto* whole = std::get_if<SoulWholeState>(&info)) {
    souleList = whole->level_list;
    return;
  }
  const SoulOneChange& one = std::get<SoulOneChange>(info);
  // A change for a position the page's table does not have would stand for nothing shown.
  const std::vector<int32_t>* positions = EquipPosFuMoConfig ? Nth(EquipPosFuMoConfig->EquipPos, one.page) : nullptr;
  // The check runs only when the table is loaded; without it the change is stored as it came.
  if (EquipPosFuMoConfig && (!positions || !Nth(*positions, one.key))) {
    Log("[EquipSysData] attach-soul change for page ", one.page, " key ", one.key, " dropped: the table has no such position");
    return;
  }
  // A single change may come before any whole state, so the outer map is created on demand.
  // GetAttachSoulLevel reads a position that has not been set as 0.
  if (!souleList) souleList.emplace();
  (*souleList)[one.page][one.key] = std::max(one.level, 0);
}

int EquipSysData::GetAttachSoulLevel(int p, int key) const {
  if (!souleList) return 0;
  auto page = souleList->find(p);
  if (page == souleList->end()) return 0;
  auto lv = page->second.find(key);
  return lv == page->second.end() ? 0 : std::max(lv->second, 0);
}

// Costs of the next level, with the last row repeated at the top. With ten rows, level 3 gives row
// 4, level 10 gives row 10 and level 11 gives null. A non-null result therefore does not mean that
// another level can be reached; GetFuHunPageRemindNum tests kSoulMaxLevel first.
const ConsumeList* EquipSysData::getAttachSoulNeedConsumes(int p, int key) const {
  const RefineCostTable* t = EquipPosFuMoConfig ? EquipPosFuMoConfig->Consumes(p) : nullptr;
  const std::vector<ConsumeList>* rows = t ? Nth(*t, key) : nullptr;
  if (!rows || rows->empty()) return nullptr;
  const int lv = GetAttachSoulLevel(p, key);
  const int top = static_cast<int>(rows->size());
  if (lv > top) return nullptr;
  return Nth(*rows, lv == top ? top : lv + 1);
}

// Level 0 is read as level 1, so the caller learns which attributes exist but has to zero the
// values itself, as GetAttachSoulAttrShow does.
const AttrList* EquipSysData::getSoulAttrCfg(int p, int key, int lv) const {
  const RefineAttrTable* t = EquipPosFuMoConfig ? EquipPosFuMoConfig->Attrs(p) : nullptr;
  const std::vector<AttrList>* rows = t ? Nth(*t, key) : nullptr;
  return rows ? Nth(*rows, std::max(lv, 1)) : nullptr;
}

// Builds the current and next rows and pairs them by place. The key is a place within the page,
// while BaseRow needs the position id, hence the lookup first.
AttrShowPairs EquipSysData::GetAttachSoulAttrShow(int p, int key, int lv) const {
  AttrShowPairs out;
  const std::vector<int32_t>* page = EquipPosFuMoConfig ? Nth(EquipPosFuMoConfig->EquipPos, p) : nullptr;
  const int32_t* pos_at = page ? Nth(*page, key) : nullptr;
  const int pos = pos_at ? *pos_at : 0;
  AttrShowList cur;
  if (const AttrList* rows = getSoulAttrCfg(p, key, lv)) {
    AttrListF list = WidenSoul(*rows);
    // At level 0 the rows are those of level 1, so their values are zeroed; the next column then
    // shows the same rows with their real values.
    if (lv <= 0) list = RoleAttrFormat::SetZeroAttrList(std::move(list));
    cur = RoleAttrFormat::FormatRoleAttrStr(list);
  }
  // The base row goes last in both lists, so it is paired with its own counterpart as long as both
  // levels have the same number of attribute rows.
  cur.push_back(BaseRow(pos, std::max(lv, 0)));
  AttrShowList next;
  // At kSoulMaxLevel the next list stays empty, base row included, and the pairs carry no
  // next_attr.
  if (lv + 1 <= kSoulMaxLevel) {
    if (const AttrList* rows = getSoulAttrCfg(p, key, lv + 1)) next = RoleAttrFormat::FormatRoleAttrStr(WidenSoul(*rows));
    next.push_back(BaseRow(pos, lv + 1));
  }
  for (size_t i = 0; i < cur.size(); ++i) {
    RefineAttrPair pair{cur[i], std::nullopt};
    if (i < next.size()) pair.next_attr = next[i];
    out.push_back(std::move(pair));
  }
  return out;
}

std::vector<RefinePos> EquipSysData::GetSoulEquipList(int p) {
  // One-time setup on the first call. Repeating it would reset the flags that
  // GetFuHunPageRemindNum has written to fuHunRemindMap.
  if (!isInitSoul) {
    isInitSoul = true;
    for (int z = 1; z <= kGroups; ++z) initCurZhuangEquiplist(z);
    for (int page = 1; page <= kPages; ++page)
      for (int key = 1; key <= 10; ++key) fuHunRemindMap[page][key] = 0;
  }
  std::vector<RefinePos> out;
  if (!EquipData::Instance) return out;
  for (const EquipData::CircleBaseEquip& e : EquipData::Instance->GetCircleBaseEquipRedList(p)) {
    RefinePos r;
    r.item_id = e.item_id;
    r.pos = e.index;
    r.record = e.record;
    // Taken before the push, so it is the piece's 1-based place in this list.
    r.qianghuaId = static_cast<int>(out.size()) + 1;
    out.push_back(r);
  }
  return out;
}

// The reverse of the page's table: from position id to the 1-based key under which soul levels and
// costs are stored. Nullopt means the page does not have the position.
std::optional<int> EquipSysData::GetIndexByPos(int p, int pos) const {
  const std::vector<int32_t>* page = EquipPosFuMoConfig ? Nth(EquipPosFuMoConfig->EquipPos, p) : nullptr;
  if (!page) return std::nullopt;
  auto it = std::find(page->begin(), page->end(), pos);
  if (it == page->end()) return std::nullopt;
  return static_cast<int>(it - page->begin()) + 1;
}

// The first value is 1 or 0 for the page as a whole; the second holds the 1-based places in
// GetSoulEquipList of the pieces that can be raised. The flags in fuHunRemindMap go by table key
// instead, so the two numberings must not be mixed.
std::pair<int, std::vector<int>> EquipSysData::GetFuHunPageRemindNum(int p) {
  std::pair<int, std::vector<int>> out{0, {}};
  const std::vector<RefinePos> list = GetSoulEquipList(p);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::optional<int> key = GetIndexByPos(p, list[i].pos);
    if (!key) continue;
    // At the top level getAttachSoulNeedConsumes still returns the last row, so without this test
    // a full piece would go on raising the reminder.
    const ConsumeList* cost = GetAttachSoulLevel(p, *key) < kSoulMaxLevel ? getAttachSoulNeedConsumes(p, *key) : nullptr;
    const bool can = cost && BagCovers(*cost);
    fuHunRemindMap[p][*key] = can ? 1 : 0;
    if (can) {
      out.first = 1;
      out.second.push_back(static_cast<int>(i) + 1);
    }
  }
  return out;
}

// Picks the raisable piece with the lowest level, or -1 if there is none. For places 1, 3 and 4 at
// levels 5, 2 and 2 the answer is 3, as the strict comparison keeps the earlier of two equals.
int EquipSysData::GetSoulJumpIndex(int p) {
  const auto [any, places] = GetFuHunPageRemindNum(p);
  if (!any) return -1;
  const std::vector<RefinePos> list = GetSoulEquipList(p);
  int best = -1, best_level = 0;
  for (int place : places) {
    const std::optional<int> key = GetIndexByPos(p, list[place - 1].pos);
    const int lv = key ? GetAttachSoulLevel(p, *key) : 0;
    if (best < 0 || lv < best_level) {
      best = place;
      best_level = lv;
    }
  }
  return best;
}

// Counts as closed while the config, role or server data is absent.
bool EquipSysData::IsSoulOpen() const {
  if (!ConfigManager::Instance || !RoleData::Instance || !OtherData::Instance) return false;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return false;
  FunOpenState s;
  s.level = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
  s.open_day = OtherData::Instance->GetOpenServerDays();
  s.merge_day = INT32_MAX;  // the attaching soul has no merge rule
  return OpenLimitReached(*table, kSoulOpenLimit, s);
}

// Counts pages with something to raise, not pieces. While the soul is closed it returns before the
// pages are visited, so fuHunRemindMap is left as it was.
int EquipSysData::GetFuHunRemindNum() {
  if (!IsSoulOpen()) return 0;
  int count = 0;
  for (int p = 1; p <= kPages; ++p) count += GetFuHunPageRemindNum(p).first;
  return count;
}

std::optional<EquipSysData::RemindItem> EquipSysData::IsEquipRemindItem(int item_id) {
  // The id sets are built on the first call and kept, so the awakening and soul tables must be
  // loaded before then.
  if (!remind_id_list) {
    remind_id_list.emplace();
    std::set<int> awaken, soul, demonize;
    if (TCEquipAwakenConfig)
      for (int c = 1; c <= kCountries; ++c)
        if (const RefineCostTable* t = TCEquipAwakenConfig->AwakenConsumes(c))
          for (const auto& levels : *t)
            for (const ConsumeList& costs : levels)
              if (!costs.empty()) awaken.insert(costs.front().id);
    if (EquipPosFuMoConfig)
      for (int p = 1; p <= kPages; ++p)
        if (const RefineCostTable* t = EquipPosFuMoConfig->Consumes(p))
          for (const auto& levels : *t)
            if (!levels.empty() && !levels.front().empty()) soul.insert(levels.front().front().id);
    // Each country has its own stone, with consecutive ids: country 1 uses kDemonizeStone itself
    // and country 3 that id plus 2.
    for (int c = 1; c <= kCountries; ++c) demonize.insert(kDemonizeStone + c - 1);
    remind_id_list->push_back({awaken, {RemindName::EquipSysJueXing, TabIndex::Of("equip_view_juexing")}});
    remind_id_list->push_back({soul, {RemindName::EquipSysFuHun, TabIndex::Of("equip_view_fuhun")}});
    remind_id_list->push_back({demonize, {RemindName::EquipSysMoHua, TabIndex::Of("equip_view_mohua")}});
  }
  // The first set that holds the id wins, so the order of the pushes above decides for an id used
  // by more than one system.
  for (const auto& [ids, remind] : *remind_id_list)
    if (ids.count(item_id)) return remind;
  return std::nullopt;
}
