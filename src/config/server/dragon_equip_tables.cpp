/*
 * Loads the dragon equipment and dragon shop modules and works out positions, upgrade costs, red
 * dots, attributes, appearance, suit values and shop limits. Positions count from 1 and a role's
 * levels come as a plain list with position p at index p - 1. The tab's red dot asks each
 * position's check, which asks for the next cost; the attribute total is likewise built from the
 * per-position lookup. Tables are passed in, and the globals are set by the two registrations at
 * the end.
 */
#include "config/server/dragon_equip_tables.h"

#include <algorithm>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<KeyedRows<std::string, int32_t>> DragonEquipModelEnum{ServerModule(server_path::kDragonSoulEquipCfg)};
TableGlobal<DragonSoulEquipTable> DragonSoulEquipCfg{ServerModule(server_path::kDragonSoulEquipCfg)};
TableGlobal<DragonShopTable> DragonShopCfg{ServerModule(server_path::kDragonShopCfg)};

namespace {

struct DragonSoulEquipFile {
  KeyedRows<std::string, int32_t> DragonEquipModelEnum;
  DragonSoulEquipTable DragonSoulEquipCfg;
  FIELDS(DragonEquipModelEnum, DragonSoulEquipCfg)
};
struct DragonShopFile {
  DragonShopTable DragonShopCfg;
  FIELDS(DragonShopCfg)
};

}  // namespace

std::optional<int32_t> DragonPositionOfItem(const DragonSoulEquipTable& t, int32_t item_id) {
  if (!t.ItemIDList.count(item_id)) return std::nullopt;
  // Relies on the position items having consecutive ids: the first gives 1, the id two above it
  // gives 3. The list lookup above keeps other items out.
  return item_id - kDragonFirstPositionItem + 1;
}

// Gives the first entry of the step that reaches level + 1, so any further entries are not
// considered. Null means an unknown position, no further step or a step without a cost; the
// pointer is into t.
const ConsumeEntry* DragonNextCost(const DragonSoulEquipTable& t, int32_t position, int32_t level) {
  const std::vector<DragonCostStep>* steps = Nth(t.Consume, position);
  const DragonCostStep* step = steps ? Nth(*steps, level + 1) : nullptr;
  return step && !step->consume.empty() ? &step->consume.front() : nullptr;
}

bool DragonPositionRemind(const DragonSoulEquipTable& t, int32_t position, const std::vector<int32_t>& levels,
                          const std::function<int64_t(int32_t item_id)>& bag_count) {
  const int32_t* level = Nth(levels, position);
  // A position missing from levels counts as level 0, so its first step's cost is used.
  const ConsumeEntry* cost = DragonNextCost(t, position, level ? *level : 0);
  // An empty std::function throws when called, so bag_count is tested before use.
  return cost && bag_count && bag_count(cost->id) >= cost->count;
}

bool DragonTabRemind(const DragonSoulEquipTable& t, const std::vector<int32_t>& levels,
                     const std::function<int64_t(int32_t item_id)>& bag_count) {
  // Runs over the positions in the cost table, not over levels, so positions the role has no level
  // for yet are checked too.
  for (int32_t p = 1; p <= static_cast<int32_t>(t.Consume.size()); ++p)
    if (DragonPositionRemind(t, p, levels, bag_count)) return true;
  return false;
}

const AttrList* DragonPositionAttrs(const DragonSoulEquipTable& t, int32_t position, int32_t level) {
  const std::vector<DragonAttrRow>* rows = Nth(t.AttrCfg, position);
  const DragonAttrRow* row = rows ? Nth(*rows, level) : nullptr;
  return row ? &row->attr : nullptr;
}

// Sums the attributes of the raised positions for one profession; entries that name no profession
// or another one are left out.
AttrList DragonTotalAttrs(const DragonSoulEquipTable& t, const std::vector<int32_t>& levels, int32_t job) {
  AttrList total;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] <= 0) continue;
    const AttrList* attrs = DragonPositionAttrs(t, static_cast<int32_t>(i + 1), levels[i]);
    if (!attrs) continue;
    AttrList mine;
    for (const AttrEntry& e : *attrs)
      if (e.job && *e.job == job) mine.push_back(e);
    total = AddAttrs(total, mine);
  }
  return total;
}

std::optional<DragonAppearance> DragonAppearanceOf(const DragonSoulEquipTable& t, int32_t item_id,
                                                   bool is_function_item, bool male) {
  if (!is_function_item) return std::nullopt;
  auto it = t.DragonEquip.find(item_id);
  if (it == t.DragonEquip.end()) return std::nullopt;
  // it->second is the item's position. The model comes from that position's level 1 row, whatever
  // level the role has reached.
  const std::vector<DragonAttrRow>* rows = Nth(t.AttrCfg, it->second);
  const DragonAttrRow* first = rows ? Nth(*rows, 1) : nullptr;
  if (!first) return std::nullopt;
  const std::optional<int32_t>& model = male ? first->male : first->fmale;
  if (!model) return std::nullopt;
  return DragonAppearance{it->second, *model};
}

// The suit is as high as its lowest position: {3, 5, 2} gives 2 and {3, 0, 4} gives 0. It sees
// just the entries in levels, so the list must include positions still at 0.
int32_t DragonSuitLevel(const std::vector<int32_t>& levels) {
  // The empty test must come first, as the algorithms return end() for an empty list, which may
  // not be dereferenced.
  if (levels.empty() || *std::max_element(levels.begin(), levels.end()) <= 0) return 0;
  return std::max(0, *std::min_element(levels.begin(), levels.end()));
}

std::optional<double> DragonSuitSkillValue(const DragonSoulEquipTable& t, int32_t job, int32_t suit_level) {
  // The suit level must match exactly, with no fall back to a lower row; a stored 250 gives 2.5.
  for (const DragonSkillRow& r : t.SkillInfo)
    if (r.job == job && r.suitlevel == suit_level) return r.value / 100.0;
  return std::nullopt;
}

DragonShopState DragonShopOfferState(const DragonShopOffer& offer, int32_t exchanged) {
  DragonShopState s;
  // An offer without a positive maximum keeps the state's defaults.
  if (offer.maxCount <= 0) return s;
  s.limited = true;
  // Held at 0 when more was exchanged than the maximum: 5 with 7 exchanged gives 0 left and a
  // disabled offer.
  s.left = std::max(0, offer.maxCount - exchanged);
  s.enabled = s.left > 0;
  return s;
}

void RegisterDragonEquipTables(ModuleRegistry& registry) {
  // One callback sets both globals of this module; the shop has its own module and is registered
  // separately below.
  RegisterGlobals<DragonSoulEquipFile>(
      registry, ServerModule(server_path::kDragonSoulEquipCfg), [](const std::string&, DragonSoulEquipFile&& f) {
        DragonEquipModelEnum = std::make_shared<const KeyedRows<std::string, int32_t>>(std::move(f.DragonEquipModelEnum));
        DragonSoulEquipCfg = std::make_shared<const DragonSoulEquipTable>(std::move(f.DragonSoulEquipCfg));
      });
  RegisterGlobals<DragonShopFile>(registry, ServerModule(server_path::kDragonShopCfg),
                                  [](const std::string&, DragonShopFile&& f) {
                                    DragonShopCfg = std::make_shared<const DragonShopTable>(std::move(f.DragonShopCfg));
                                  });
}
