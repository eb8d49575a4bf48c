/*
 * Loads the recipe, group and limit tables of one module into three globals, and derives from such
 * tables the accordion tree, the reminder counts, the quick-compose offers and the item-to-tab
 * index. The query functions take their tables as arguments and don't read the globals, so the
 * caller picks the table and handles a null one. Recipes are narrowed to the role before their
 * product or consumes are read, except in ComposeItemTabs, which indexes the entries of all roles.
 * Types, groups and tabs count from 1 while the vectors count from 0, hence the shifts by one.
 */
#include "config/server/compose_tables.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<KeyedRows<std::string, int32_t>> CompositeObjType{ServerModule(server_path::kEquipComposite)};
TableGlobal<CommonCompositeTable> CommonCompositeCfg{ServerModule(server_path::kEquipComposite)};
TableGlobal<CompositeLimitTable> CompositeLimitCfg{ServerModule(server_path::kEquipComposite)};

namespace {

// The members share their names with the globals, so in DefineComposite `f.X` is the table just
// read and a bare `X` is the global it replaces.
struct EquipCompositeFile {
  KeyedRows<std::string, int32_t> CompositeObjType;
  CommonCompositeTable CommonCompositeCfg;
  // Optional, so that a file without this table can be told from one with an empty table.
  std::optional<CompositeLimitTable> CompositeLimitCfg;
  FIELDS(CompositeObjType, CommonCompositeCfg, CompositeLimitCfg)
};

// A wrong type count is only logged and the tables are installed all the same, so readers must go
// by the table's real size and not by kCompositeTypeCount. The tables are moved out of `f`, which
// is spent afterwards.
void DefineComposite(const std::string& path, EquipCompositeFile&& f) {
  if (f.CommonCompositeCfg.size() != static_cast<size_t>(kCompositeTypeCount))
    ErrorLog("[ServerConfig] ", path, ": ", f.CommonCompositeCfg.size(), " composite types, not ", kCompositeTypeCount);
  CompositeObjType = std::make_shared<const KeyedRows<std::string, int32_t>>(std::move(f.CompositeObjType));
  CommonCompositeCfg = std::make_shared<const CommonCompositeTable>(std::move(f.CommonCompositeCfg));
  // The else branch clears the global, so limits from an earlier load cannot outlive a file that
  // has none.
  if (f.CompositeLimitCfg)
    CompositeLimitCfg = std::make_shared<const CompositeLimitTable>(std::move(*f.CompositeLimitCfg));
  else
    CompositeLimitCfg = nullptr;
}

// Nth counts from 1, as composite types do. Callers take null as a type without groups.
const std::vector<ComposeGroup>* GroupsOf(const CommonCompositeTable& t, int32_t type) { return Nth(t, type); }

}  // namespace

// The order is data: a row's position is the tab number that ComposeTabOfType returns and
// CountComposeTab takes, so moving a row renumbers tabs. No type stands on two tabs, and type 57
// stands on none.
const std::vector<ComposeTab>& ComposeTabs() {
  static const std::vector<ComposeTab> tabs = {
      {"compose_common", {5, 58}},
      {"compose_god_advanced", {8, 4, 2, 15, 1, 24, 25, 26, 27, 32}},
      {"compose_sheng_advanced", {9, 10, 12, 11, 13, 14, 39, 52, 61}},
      {"compose_collection", {3, 6, 7}},
      {"compose_power_equip", {17, 18, 19, 28, 29, 30, 33, 34, 35, 36, 37, 38, 31}},
      {"compose_disciple_equip", {16, 49, 50, 53, 59}},
      {"compose_four_images", {20, 21, 22, 23}},
      {"ShenQiEquipComp", {40}},
      {"WarSoulEquip", {41, 42, 43, 44}},
      {"GMEquipComp", {45}},
      {"GodFieldEquip", {46, 47, 48, 51}},
      {"GodEraEquip", {54, 55, 56, 60}},
  };
  return tabs;
}

// A linear search in which the first match wins; type 16 is in the sixth row and gives 6.
std::optional<int32_t> ComposeTabOfType(int32_t type) {
  const auto& tabs = ComposeTabs();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (std::find(tabs[i].types.begin(), tabs[i].types.end(), type) != tabs[i].types.end())
      return static_cast<int32_t>(i + 1);
  return std::nullopt;
}

// Keeps the order of the list, which matters because the first award left is the product.
ComposeEntryList ComposeEntriesForRole(const ComposeEntryList& list, int32_t transfer_job, int32_t sex) {
  ComposeEntryList out;
  for (const ComposeEntry& e : list)
    if (e.IsForRole(transfer_job, sex)) out.push_back(e);
  return out;
}

// Works on a copy, so the shared table stays as loaded. The older `consume` list is copied without
// narrowing.
ComposeRecipe ComposeRecipeForRole(const ComposeRecipe& recipe, int32_t transfer_job, int32_t sex) {
  ComposeRecipe r = recipe;
  // Absent stays absent, and a list narrowed to nothing stays present but empty.
  // ComposeRecipeRemind branches on that difference.
  if (r.consumes) r.consumes = ComposeEntriesForRole(*r.consumes, transfer_job, sex);
  r.awards = ComposeEntriesForRole(r.awards, transfer_job, sex);
  return r;
}

// The gaps count: 31 and 32 fall between the ranges and are not gated, though 31 shares a compose
// tab with the gated types.
std::optional<int32_t> ComposeThreeCountriesTab(int32_t type) {
  if (type >= 28 && type <= 30) return 2;
  if (type >= 33 && type <= 35) return 3;
  if (type >= 36 && type <= 38) return 4;
  return std::nullopt;
}

namespace {

// A missing table and a missing row both give null, which callers read as no limit.
const CompositeLimit* LimitOf(const CompositeLimitTable* limits, int32_t type) {
  if (!limits) return nullptr;
  auto it = limits->find(type);
  return it == limits->end() ? nullptr : &it->second;
}

// Reaching the need is enough: 80 against a need of 80 is not below. An absent need blocks nobody.
bool Below(int32_t value, const std::optional<int32_t>& need) { return need && value < *need; }

// A template because the type's limit and the group's limit are separate structs that share these
// three field names.
template <class Limit>
bool DaysAndLevelMet(const Limit& l, const ComposeRole& role) {
  return !Below(role.level, l.openLevel) && !Below(role.open_days, l.openServerDay) &&
         !Below(role.merge_days, l.mergeServerDay);
}

}  // namespace

bool ComposeTypeOpen(const CompositeLimitTable* limits, int32_t type, const ComposeRole& role) {
  const CompositeLimit* l = LimitOf(limits, type);
  // This comes before the three-countries test, so type 28 without a limit row is open even while
  // its tab is closed.
  if (!l) return true;
  if (const std::optional<int32_t> tab = ComposeThreeCountriesTab(type))
    if (!role.three_countries_tab_open || !role.three_countries_tab_open(*tab)) return false;
  if (!DaysAndLevelMet(*l, role)) return false;
  // A hasChangeJob of 0 asks for nothing, like an absent one; otherwise only a transfer_job of 0
  // is turned away.
  return !(l->hasChangeJob && *l->hasChangeJob != 0 && role.transfer_job == 0);
}

size_t ComposeOpenGroupCount(const CompositeLimitTable* limits, int32_t type, size_t group_count,
                             const ComposeRole& role) {
  const CompositeLimit* l = LimitOf(limits, type);
  if (!l) return group_count;
  // With five groups and only group 3's limit unmet, the walk returns 2: groups 1 and 2 are shown,
  // and 4 and 5 stay hidden whatever their own limits say. A group without a row never stops the
  // walk.
  for (size_t i = 0; i < group_count; ++i) {
    auto g = l->groups.find(static_cast<int32_t>(i + 1));
    if (g != l->groups.end() && !DaysAndLevelMet(g->second, role)) return i;
  }
  return group_count;
}

std::vector<ComposeNode> ComposeTypeNodes(const CommonCompositeTable& t, int32_t type, const ComposeRole& role,
                                          const CompositeLimitTable* limits, const ComposeTypeNameFn& tab_name,
                                          const ItemNameFn& item_name) {
  std::vector<ComposeNode> groups;
  if (!ComposeTypeOpen(limits, type, role)) return groups;
  const int32_t transfer_job = role.transfer_job, sex = role.sex;
  // Stands in for a type beyond the table, so the loop below needs no null case; static, so the
  // reference to it stays valid.
  static const std::vector<ComposeGroup> kNoGroups;
  const std::vector<ComposeGroup>* found = GroupsOf(t, type);
  const std::vector<ComposeGroup>& list = found ? *found : kNoGroups;
  const size_t open = ComposeOpenGroupCount(limits, type, list.size(), role);
  for (size_t gi = 0; gi < open; ++gi) {
    const ComposeGroup& g = list[gi];
    ComposeNode group;
    group.name = g.titleName;
    group.suitIndex = g.suitIndex;
    group.nType = type;
    for (const ComposeRecipe& source : g.items) {
      ComposeNode node;
      // The node owns its narrowed recipe, so the tree's recipes don't point into the table.
      node.recipe = ComposeRecipeForRole(source, transfer_job, sex);
      // Read after narrowing, since the product may differ by role: with awards A for sex 0 and B
      // for sex 1, a role of sex 1 gets B.
      const ComposeEntry* product = node.recipe->Product();
      node.id = product ? product->id : 0;
      node.name = item_name ? item_name(node.id) : std::string();
      node.suitIndex = g.suitIndex;
      node.nType = type;
      node.groupShowIcon = g.clientShowIcon;
      group.child.push_back(std::move(node));
    }
    groups.push_back(std::move(group));
  }
  // Without a name the groups themselves are the top level, so callers must expect either depth.
  std::optional<std::string> name = tab_name ? tab_name(type) : std::nullopt;
  if (!name) return groups;
  ComposeNode outer;
  outer.name = std::move(*name);
  outer.nType = type;
  outer.child = std::move(groups);
  std::vector<ComposeNode> out;
  out.push_back(std::move(outer));
  return out;
}

int64_t ComposeItemLvlCount(const std::vector<int32_t>& item_lvl, const PieceList& bag) {
  if (item_lvl.size() < 2) return 0;
  const int32_t lo = item_lvl[0], hi = item_lvl[1];
  // Unpacks circle and level: {3010, 5080} means circles 3 to 5 and levels 10 to 80. A piece of
  // circle 4 and level 5 fails on its level, though 4005 lies between the two packed numbers.
  const int32_t circle_lo = lo / 1000, circle_hi = hi / 1000, level_lo = lo % 1000, level_hi = hi % 1000;
  int64_t n = 0;
  for (const ItemConfigRecord* p : bag) {
    // Relies on the numeric order of ItemType: the first bound is included, the second is not.
    if (!p || p->type < ItemType::itBaseEquip || p->type >= ItemType::itBabyEquip) continue;
    const int32_t circle = PieceCircle(*p), level = PieceLevel(*p);
    if (circle >= circle_lo && circle <= circle_hi && level >= level_lo && level <= level_hi) ++n;
  }
  return n;
}

// Counts records and not distinct ids: two records of one listed id count 2, and an id listed
// twice adds nothing.
int64_t ComposeEquipIdCount(const std::vector<int32_t>& ids, const PieceList& bag) {
  int64_t n = 0;
  for (const ItemConfigRecord* p : bag)
    if (p && std::find(ids.begin(), ids.end(), p->id) != ids.end()) ++n;
  return n;
}

namespace {

// The third value is the needed count; a list too short to hold it is never met.
bool ItemLvlMet(const std::vector<int32_t>& item_lvl, const PieceList& bag) {
  return item_lvl.size() >= 3 && ComposeItemLvlCount(item_lvl, bag) >= item_lvl[2];
}

// Without a needed count the condition cannot be judged; it is not met.
bool EquipIdsMet(const ComposeRecipe& r, const PieceList& bag) {
  // Dereferences equipIdList unchecked, so callers test it first.
  return r.needEquipCount && ComposeEquipIdCount(*r.equipIdList, bag) >= *r.needEquipCount;
}

}  // namespace

bool ComposeRecipeRemind(const ComposeRecipe& r, const ComposeHoldings& h) {
  if (r.remind == 0) return false;
  if (r.consumes) {
    for (const ComposeEntry& e : *r.consumes) {
      // An entry that asks for nothing is met without a lookup.
      if (e.count <= 0) continue;
      const int64_t worn = h.worn ? h.worn(e.id, e.type) : 0;
      // Bag and worn amounts add up: a count of 3 is met by 2 held and 1 worn.
      if (HeldToward(e.type, e.id, h.held) + worn < e.count) return false;
    }
    // Next to consumes these conditions are further demands and all must hold, whereas below,
    // without consumes, only the first one present decides.
    if (r.itemLvl && !ItemLvlMet(*r.itemLvl, h.bag)) return false;
    if (r.equipIdList && !EquipIdsMet(r, h.bag)) return false;
    return true;
  }
  if (r.itemLvl) return ItemLvlMet(*r.itemLvl, h.bag);
  if (r.equipIdList) return EquipIdsMet(r, h.bag);
  if (r.godDemConsumes) return h.ghost_count && h.ghost_count(*r.godDemConsumes) >= r.godDemConsumes->count;
  return false;
}

ComposeTabCount CountComposeTab(const CommonCompositeTable& t, int32_t tab, int32_t transfer_job, int32_t sex,
                                const ComposeHoldings& h, const std::function<bool(int32_t product_id)>& better) {
  ComposeTabCount c;
  // A tab number outside the list gives null, and the counts stay 0.
  const ComposeTab* shape = Nth(ComposeTabs(), tab);
  if (!shape) return c;
  for (int32_t type : shape->types) {
    const std::vector<ComposeGroup>* groups = GroupsOf(t, type);
    if (!groups) continue;
    for (const ComposeGroup& g : *groups)
      for (const ComposeRecipe& source : g.items) {
        const ComposeRecipe r = ComposeRecipeForRole(source, transfer_job, sex);
        if (!ComposeRecipeRemind(r, h)) continue;
        ++c.makeable;
        // Asked only of recipes already counted as makeable, so `better` cannot exceed `makeable`.
        if (const ComposeEntry* product = r.Product(); product && better && better(product->id)) ++c.better;
      }
  }
  return c;
}

std::map<int32_t, ComposeQuickOffer> ComposeQuickOffers(const CommonCompositeTable& t, int32_t transfer_job,
                                                        int32_t sex) {
  std::map<int32_t, ComposeQuickOffer> out;
  for (size_t type = 1; type <= t.size(); ++type)
    for (const ComposeGroup& g : t[type - 1])
      for (const ComposeRecipe& source : g.items) {
        // Narrowing leaves isShow alone, so testing the source row spares a copy for recipes that
        // are not offered.
        if (!source.isShow || *source.isShow == 0) continue;
        const ComposeRecipe r = ComposeRecipeForRole(source, transfer_job, sex);
        const ComposeEntry* product = r.Product();
        if (!product || !r.consumes || r.consumes->empty()) continue;
        const ComposeEntry& first = r.consumes->front();
        // The last writer wins: if recipes of types 8 and 15 both start with the same item, the
        // offer is type 15's.
        out.insert_or_assign(first.id, ComposeQuickOffer{static_cast<int32_t>(type), product->id, first.count,
                                                         g.suitIndex, r.posIndex});
      }
  return out;
}

std::map<int32_t, std::vector<int32_t>> ComposeItemTabs(const CommonCompositeTable& t) {
  std::map<int32_t, std::vector<int32_t>> out;
  for (size_t type = 1; type <= t.size(); ++type) {
    const std::optional<int32_t> tab = ComposeTabOfType(static_cast<int32_t>(type));
    if (!tab) continue;
    for (const ComposeGroup& g : t[type - 1])
      for (const ComposeRecipe& r : g.items) {
        if (!r.consumes) continue;
        // Not narrowed to a role, so one index serves all roles.
        for (const ComposeEntry& e : *r.consumes) {
          if (!e.IsItem() || e.id == 0) continue;
          std::vector<int32_t>& tabs = out[e.id];
          if (std::find(tabs.begin(), tabs.end(), *tab) == tabs.end()) {
            // Types rise in this walk but their tabs don't (type 1 is on tab 2, type 5 on tab 1),
            // so a sorted insert is needed to keep the list rising.
            tabs.insert(std::upper_bound(tabs.begin(), tabs.end(), *tab), *tab);
          }
        }
      }
  }
  return out;
}

// The module name must match the one the three globals above are built with.
void RegisterComposeTables(ModuleRegistry& registry) {
  RegisterGlobals<EquipCompositeFile>(registry, ServerModule(server_path::kEquipComposite), DefineComposite);
}
