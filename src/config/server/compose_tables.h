#pragma once
// The compose recipes (Equip/EquipComposite): recipe groups by composite type, and what the
// compose screen, its reminders and the quick-compose popup read of them. The bag, the worn
// pieces and the role come in as arguments; nothing here keeps state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/equip_piece.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipComposite = "Equip/EquipComposite";
}  // namespace server_path

// A consume or award entry of a recipe. `job` (the job-transfer attribute) and `sex` narrow it to
// the roles that match; an absent field matches every role.
struct ComposeEntry {
  int32_t type = 0;  // 0: an item; else a tagAwardType resource with id 0
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  std::optional<int32_t> job;
  std::optional<int32_t> sex;
  FIELDS(type, id, count, bind, job, sex)

  bool IsItem() const { return type == tagAwardType::qatEquipment; }
  bool IsForRole(int32_t transfer_job, int32_t role_sex) const {
    return (!job || *job == transfer_job) && (!sex || *sex == role_sex);
  }
};
using ComposeEntryList = std::vector<ComposeEntry>;

// Ghost equipment of one suit and quality that a recipe asks for.
struct ComposeGodDem {
  int32_t suitIdx = 0;
  int32_t quality = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  FIELDS(suitIdx, quality, count, bind)
};

struct ComposeRecipe {
  std::optional<ComposeEntryList> consumes;  // all needed
  ComposeEntryList awards;                   // the first is the product
  int32_t remind = 0;                        // 0: never counts for a reminder
  int32_t posIndex = 0;
  std::optional<int32_t> isShow;  // offered by the quick-compose popup
  // {min, max, needed count}: min and max are circle × 1000 + level.
  std::optional<std::vector<int32_t>> itemLvl;
  std::optional<std::vector<int32_t>> equipIdList;
  std::optional<int32_t> needEquipCount;
  std::optional<ComposeGodDem> godDemConsumes;
  std::optional<int32_t> clientShowIcon;  // the icon drawn for godDemConsumes
  // The older form of `consumes` some rows carry; the screens show either, the counts read only
  // `consumes`.
  std::optional<ComposeEntryList> consume;
  std::optional<int32_t> isDouble;  // the product may come out doubled
  FIELDS(consumes, awards, remind, posIndex, isShow, itemLvl, equipIdList, needEquipCount, godDemConsumes,
         clientShowIcon, consume, isDouble)

  const ComposeEntry* Product() const { return awards.empty() ? nullptr : &awards.front(); }
};

struct ComposeGroup {
  std::string titleName;
  std::vector<ComposeRecipe> items;
  int32_t suitIndex = 0;
  std::optional<int32_t> clientShowIcon;  // the icon drawn for the itemLvl and equipIdList conditions
  FIELDS(titleName, items, suitIndex, clientShowIcon)
};

// By composite type (from 1): the type's groups in display order.
using CommonCompositeTable = std::vector<std::vector<ComposeGroup>>;

// When a compose type, or one group of it, is shown: a missing value sets no limit.
struct CompositeGroupLimit {
  std::optional<int32_t> openLevel;
  std::optional<int32_t> openServerDay;
  std::optional<int32_t> mergeServerDay;
  FIELDS(openLevel, openServerDay, mergeServerDay)
};
struct CompositeLimit {
  std::optional<int32_t> openLevel;
  std::optional<int32_t> openServerDay;
  std::optional<int32_t> mergeServerDay;
  std::optional<int32_t> hasChangeJob;  // set: hidden until the role has transferred job
  std::map<int32_t, CompositeGroupLimit> groups;  // group number (from 1) -> that group's limit
  FIELDS(openLevel, openServerDay, mergeServerDay, hasChangeJob, groups)
};
// Composite type -> its limits; a type without a row has none, as has every type without the table.
using CompositeLimitTable = std::map<int32_t, CompositeLimit>;

inline constexpr int32_t kCompositeTypeCount = 61;

// ---- tabs

struct ComposeTab {
  std::string_view name;  // the tab's TabIndex name
  std::vector<int32_t> types;
};
// The compose screen's twelve tabs in order, each with the composite types it shows.
const std::vector<ComposeTab>& ComposeTabs();
// The tab (position from 1 in ComposeTabs) that shows a type; nothing for a type on no tab.
std::optional<int32_t> ComposeTabOfType(int32_t type);

// ---- accordion

// The entries of a list that apply to the role.
ComposeEntryList ComposeEntriesForRole(const ComposeEntryList& list, int32_t transfer_job, int32_t sex);
// A recipe as the role sees it: its consumes and awards narrowed to the role.
ComposeRecipe ComposeRecipeForRole(const ComposeRecipe& recipe, int32_t transfer_job, int32_t sex);

// What the compose trees are filtered by: the role, the server's days and the three-countries tabs.
struct ComposeRole {
  int32_t transfer_job = 0;
  int32_t sex = 0;
  int32_t level = 0;
  int32_t open_days = 0;
  int32_t merge_days = 0;
  std::function<bool(int32_t tab)> three_countries_tab_open;  // unset: every tab closed
};
// The three ranges of types that a three-countries tab gates (2, 3 and 4): 28 to 30, 33 to 35
// and 36 to 38; nothing for any other type.
std::optional<int32_t> ComposeThreeCountriesTab(int32_t type);
inline bool IsDongWuEquipTab(int32_t type) { return ComposeThreeCountriesTab(type) == 2; }
inline bool IsShuHanEquipTab(int32_t type) { return ComposeThreeCountriesTab(type) == 3; }
inline bool IsWeiJingEquipTab(int32_t type) { return ComposeThreeCountriesTab(type) == 4; }
// Whether a type is shown at all: a type with a limit row is hidden while its three-countries
// tab is closed, the role's level or the server's days are below the row's, or the row asks for
// a job transfer the role has not made.
bool ComposeTypeOpen(const CompositeLimitTable* limits, int32_t type, const ComposeRole& role);
// How many of the type's first groups are shown: the walk stops at the first group whose own
// limit is not met, so every later group stays hidden too.
size_t ComposeOpenGroupCount(const CompositeLimitTable* limits, int32_t type, size_t group_count,
                             const ComposeRole& role);

// An accordion entry: a group (children are its recipes), a tab-name entry holding a type's
// groups, or a recipe (with `recipe` set, narrowed to the role).
struct ComposeNode {
  std::string name;
  std::vector<ComposeNode> child;
  std::optional<ComposeRecipe> recipe;
  int32_t suitIndex = 0;
  int32_t id = 0;     // the product's item id
  int32_t nType = 0;  // the composite type
  // A recipe's display item for its itemLvl and equipIdList conditions: its group's clientShowIcon.
  std::optional<int32_t> groupShowIcon;
};
using ComposeTypeNameFn = std::function<std::optional<std::string>(int32_t type)>;
using ItemNameFn = std::function<std::string(int32_t item_id)>;
// A type's open groups (ComposeTypeOpen, ComposeOpenGroupCount) as accordion entries named by
// `titleName`, one child per recipe named by its product's item name (item_name(0) without a
// product). When tab_name gives a name for the type, its groups are nested under one entry of
// that name, which stands even when no group is open. A closed type gives no entries.
std::vector<ComposeNode> ComposeTypeNodes(const CommonCompositeTable& t, int32_t type, const ComposeRole& role,
                                          const CompositeLimitTable* limits, const ComposeTypeNameFn& tab_name,
                                          const ItemNameFn& item_name);

// ---- reminders

struct ComposeHoldings {
  HeldAmountFn held;
  // 1 when the role wears that very item (item id, award type), else 0; it counts toward a consume.
  std::function<int64_t(int32_t item_id, int32_t award_type)> worn;
  // The bag's records; a record counts 1 for itemLvl and equipIdList whatever its stack.
  PieceList bag;
  // The bag's ghost-equipment pieces of a suit and quality.
  std::function<int64_t(const ComposeGodDem&)> ghost_count;
};

// Bag equipment in an itemLvl range: pieces of an equipment type below the baby-equipment type
// whose circle lies between the two circles and whose level between the two levels, both ends
// included and tested apart. A range of fewer than two values counts nothing.
int64_t ComposeItemLvlCount(const std::vector<int32_t>& item_lvl, const PieceList& bag);
// Bag records whose item id is in the list.
int64_t ComposeEquipIdCount(const std::vector<int32_t>& ids, const PieceList& bag);
// Whether a recipe (narrowed to the role) lights its reminder: `remind` not 0 and, with
// consumes, every entry held (worn copy counting) and its itemLvl and equipIdList conditions
// met where present; without consumes, the first of itemLvl, equipIdList and godDemConsumes that
// it has is met.
bool ComposeRecipeRemind(const ComposeRecipe& recipe, const ComposeHoldings& h);

struct ComposeTabCount {
  int32_t makeable = 0;
  int32_t better = 0;  // makeable recipes whose product is better than the worn piece
};
// The recipes of a tab's types that light their reminder; better(product id) is the equipment
// model's judgement.
ComposeTabCount CountComposeTab(const CommonCompositeTable& t, int32_t tab, int32_t transfer_job, int32_t sex,
                                const ComposeHoldings& h, const std::function<bool(int32_t product_id)>& better);

// ---- quick compose and recounts

struct ComposeQuickOffer {
  int32_t type = 0;
  int32_t product = 0;
  int32_t count = 0;  // of the first consume item
  int32_t suitIndex = 0;
  int32_t posIndex = 0;
};
// First consume item id -> the recipe offered for it: every recipe with `isShow`, a product and
// a first consume item, narrowed to the role; a later recipe of the same item replaces an
// earlier one.
std::map<int32_t, ComposeQuickOffer> ComposeQuickOffers(const CommonCompositeTable& t, int32_t transfer_job,
                                                        int32_t sex);
// Offered when the role holds the item in the recipe's count (a worn copy counting 1) and the
// item is not better than the worn piece (the equipment model's answer).
inline bool ComposeQuickOfferShown(const ComposeQuickOffer& o, int64_t held_with_worn, bool better_than_worn) {
  return held_with_worn >= o.count && !better_than_worn;
}

// Item id -> the tabs (positions, rising) whose types consume it, so that a change of the item
// recounts them. Resource entries and the types on no tab add nothing.
std::map<int32_t, std::vector<int32_t>> ComposeItemTabs(const CommonCompositeTable& t);

// The loaded globals; null until their module has loaded.
extern TableGlobal<KeyedRows<std::string, int32_t>> CompositeObjType;
extern TableGlobal<CommonCompositeTable> CommonCompositeCfg;
// Absent from a table file that ships none: no limits.
extern TableGlobal<CompositeLimitTable> CompositeLimitCfg;

void RegisterComposeTables(ModuleRegistry& registry);
