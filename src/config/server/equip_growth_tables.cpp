/*
 * Answers what the refinement screens ask of three level tables: attributes, next cost, success
 * rate, maximum and reminder. The lookups work on the table passed in and touch no global; only
 * the registration at the end assigns the globals. Returned row and cost pointers point into that
 * table, so the caller must keep it alive while using them.
 */
#include "config/server/equip_growth_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<AdvanceEquipTable> AdvanceEquipConfig{ServerModule(server_path::kAdvanceEquipConfig)};
TableGlobal<DemonizeEquipTable> DemonizeEquipCfg{ServerModule(server_path::kDemonizeEquipCfg)};
TableGlobal<EliminateTable> EliminateConfig{ServerModule(server_path::kEliminateConfig)};

namespace {

struct AdvanceFile {
  AdvanceEquipTable AdvanceEquipConfig;
  FIELDS(AdvanceEquipConfig)
};
struct DemonizeFile {
  DemonizeEquipTable DemonizeEquipCfg;
  FIELDS(DemonizeEquipCfg)
};
struct EliminateFile {
  EliminateTable EliminateConfig;
  FIELDS(EliminateConfig)
};

// The key does not carry the circle, so the four maps are searched in order and the first match
// wins.
const AdvanceAttrRow* AdvanceRow(const AdvanceEquipTable& t, int32_t key) {
  for (const auto* m : {&t.circle1, &t.circle2, &t.circle3, &t.circle4}) {
    auto it = m->find(key);
    if (it != m->end()) return &it->second;
  }
  return nullptr;
}

// Reports a missing row as null, without the fallback. The full check and the next cost rely on
// this: through DemonizeRow a missing next level would find the fallback row and never look like
// the end.
const DemonizePosRow* ExactRow(const DemonizeEquipTable& t, int32_t key) {
  auto it = t.posAttr.find(key);
  return it == t.posAttr.end() ? nullptr : &it->second;
}

// Works on its own copy, so the table's row keeps its values while the attribute kinds stay
// listed.
AttrList Zeroed(AttrList list) {
  for (AttrEntry& e : list) e.value = 0;
  return list;
}

}  // namespace

AttrList AdvanceAttrs(const AdvanceEquipTable& t, int32_t slot, int32_t level) {
  // Slot 3 at level 0 reads key 30001 and shows its values as 0; at level 5 it reads 30005
  // unchanged.
  const AdvanceAttrRow* row = AdvanceRow(t, PackSlotLevel(slot, std::max(level, 1)));
  if (!row) return {};
  return level <= 0 ? Zeroed(row->attr) : row->attr;
}

bool AdvanceIsMax(const AdvanceEquipTable& t, int32_t slot, int32_t level) {
  return AdvanceRow(t, PackSlotLevel(slot, level + 1)) == nullptr;
}

const ConsumeEntry* AdvanceNextCost(const AdvanceEquipTable& t, int32_t type, int32_t level) {
  auto it = t.Consume.find(PackSlotLevel(type, level + 1));
  // A row with an empty cost list gives null just like a missing row, so null alone does not prove
  // the maximum; AdvanceIsMax decides that.
  if (it == t.Consume.end() || it->second.consume.empty()) return nullptr;
  return &it->second.consume.front();
}

// The sum is not capped: a base of 40 with two pieces worth 35 each gives 110. A grade without a
// row, or a circle outside 0 to 3, adds nothing.
int32_t AdvanceSuccessRate(const AdvanceEquipTable& t, int32_t circle, int32_t level, const std::vector<int32_t>& grades) {
  int32_t rate = 0;
  if (const std::vector<int32_t>* base = Nth(t.basicRate, circle + 1))
    if (const int32_t* r = Nth(*base, level + 1)) rate = *r;
  for (int32_t grade : grades) {
    auto it = t.extraRate.find(grade);
    if (it == t.extraRate.end()) continue;
    const AdvanceExtraRate& x = it->second;
    const std::vector<int32_t>* list = circle == 0 ? &x.rate1 : circle == 1 ? &x.rate2 : circle == 2 ? &x.rate3
                                     : circle == 3 ? &x.rate4 : nullptr;
    if (!list || list->empty()) continue;
    // Levels past the end use the last entry: with {9, 6, 3}, level 7 adds 3. The level is raised
    // to 0 before the cast because a negative one would become a huge index, and the empty check
    // above keeps size() - 1 from wrapping.
    rate += (*list)[std::min(static_cast<size_t>(std::max(level, 0)), list->size() - 1)];
  }
  return rate;
}

int32_t EquipCircleLevel(const ItemConfigRecord& cfg, int32_t first_pet_slot) {
  switch (cfg.type) {
    case ItemType::itNormalEquip1:
    case ItemType::itShenBingEquip2:
    case ItemType::itShenDunEquip1:
      return 1;
    case ItemType::itNormalEquip2:
    case ItemType::itShenBingEquip3:
    case ItemType::itShenDunEquip2:
      return 2;
    case ItemType::itNormalEquip3:
    case ItemType::itShenBingEquip4:
    case ItemType::itShenDunEquip3:
      return 3;
    case ItemType::itPetEquip:
      // With a first pet slot of 20, a piece of slot 22 gives 2 and one of slot 25 is held at 3.
      return std::clamp(cfg.nGodDemonType - first_pet_slot, 0, 3);
    default:
      return 0;
  }
}

std::vector<size_t> AdvanceSacrificePieces(const PieceList& bag) {
  std::vector<size_t> out;
  for (size_t i = 0; i < bag.size(); ++i)
    if (bag[i] && bag[i]->type == ItemType::itBaseEquip && bag[i]->grade >= kAdvanceSacrificeMinGrade) out.push_back(i);
  // Grades 25, 21, 25, 20 at positions 0 to 3 give {1, 0, 2}. The result indexes the bag as
  // passed, so it is stale once the bag changes.
  std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) { return bag[a]->grade < bag[b]->grade; });
  return out;
}

std::vector<std::pair<AttrEntry, bool>> AdvanceSoulAttrs(const AdvanceEquipTable& t, int32_t slot, uint32_t flag) {
  std::vector<std::pair<AttrEntry, bool>> out;
  auto it = t.soulAttr.find(slot);
  if (it == t.soulAttr.end()) return out;
  // Flag 5 marks entries 0 and 2 active. The i < 32 test must come before the shift, since
  // shifting a 32-bit value by 32 or more is undefined; later entries are inactive.
  for (size_t i = 0; i < it->second.attr.size(); ++i)
    out.emplace_back(it->second.attr[i], i < 32 && ((flag >> i) & 1u));
  return out;
}

const DemonizePosRow* DemonizeRow(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level) {
  // Country 2, slot 3, level 0 looks up 203001. The result is null only when the fallback row is
  // missing too.
  if (const DemonizePosRow* r = ExactRow(t, PackCountrySlotLevel(country, slot, std::max(level, 1)))) return r;
  return ExactRow(t, kDemonizeFallbackKey);
}

AttrList DemonizeAttrs(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level) {
  const DemonizePosRow* row = DemonizeRow(t, country, slot, level);
  if (!row) return {};
  return level <= 0 ? Zeroed(row->attr) : row->attr;
}

bool DemonizeIsFull(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level) {
  // Level 0 is never full, even for a slot without rows; DemonizeNextCost then returns null.
  return level > 0 && !ExactRow(t, PackCountrySlotLevel(country, slot, level + 1));
}

const ConsumeList* DemonizeNextCost(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level) {
  const DemonizePosRow* next = ExactRow(t, PackCountrySlotLevel(country, slot, std::max(level, 0) + 1));
  return next ? &next->consume : nullptr;
}

bool DemonizeRemind(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t level, bool system_open,
                    bool tab_open, const std::function<int64_t(int32_t item_id)>& bag_count) {
  if (!system_open || !tab_open || DemonizeIsFull(t, country, slot, level)) return false;
  const ConsumeList* cost = DemonizeNextCost(t, country, slot, level);
  // Reached at level 0 when the slot has no first-level row, which the full check lets through.
  if (!cost) return false;
  // An empty cost list counts as affordable and reminds; with any entry present, an unset
  // bag_count gives false.
  return std::all_of(cost->begin(), cost->end(),
                     [&](const ConsumeEntry& c) { return bag_count && bag_count(c.id) >= c.count; });
}

DemonizeSuitTip DemonizeSuitTips(const DemonizeEquipTable& t, int32_t country, int32_t slot, int32_t suit_level) {
  DemonizeSuitTip tip;
  const bool heroes = slot <= kDemonizeHeroSlots;
  tip.positions = heroes ? &t.qunxiongPos : &t.shenbingPos;
  // Both branches are vectors inside the table, so the loop copies nothing and the stored row
  // pointers stay valid as long as the table does. At suit level 5, rows of level 3 and 5 are
  // drawn normally and one of level 8 grey.
  for (const DemonizeSuitRow& r : heroes ? t.normalSuit : t.shenbingSuit)
    if (r.type == country) tip.rows.emplace_back(&r, r.level > suit_level);
  return tip;
}

std::pair<int32_t, int32_t> EliminateGradeStar(int32_t level) {
  if (level <= 0) return {1, 0};
  const int32_t star = level % 10;
  // Level 10 is grade 1 star 10, level 11 grade 2 star 1, level 25 grade 3 star 5.
  return {(level + 9) / 10, star == 0 ? 10 : star};
}

bool EliminateIsMax(const EliminateTable& t, int32_t level) {
  // A level is a position counted from 1, so the row count is the top level; with an empty list
  // level 0 is already the maximum.
  return level >= static_cast<int32_t>(t.LevelAttr.size());
}

const ConsumeEntry* EliminateNextCost(const EliminateTable& t, int32_t level) {
  const EliminateLevelRow* next = Nth(t.LevelAttr, level + 1);
  return next ? &next->consume : nullptr;
}

int64_t EliminateFightPower(const EliminateTable& t, int32_t level, const std::function<double(int32_t kind)>& unit_value) {
  const EliminateLevelRow* row = Nth(t.LevelAttr, level);
  if (!row || !unit_value) return 0;
  double sum = 0;
  for (const AttrEntry& e : row->attr) sum += e.value * unit_value(e.type);
  // Rounds down once, after summing: two shares of 0.6 give 1, where rounding each would give 0.
  return static_cast<int64_t>(std::floor(sum));
}

bool EliminateRemind(const EliminateTable& t, int32_t level, bool window_allowed, int64_t held) {
  if (!window_allowed) return false;
  // Level 0 reminds whatever the player holds, before the maximum or the cost is looked at.
  if (level <= 0) return true;
  if (EliminateIsMax(t, level)) return false;
  const ConsumeEntry* cost = EliminateNextCost(t, level);
  return cost && held >= cost->count;
}

// Each callback sets only its own global, so one table can be loaded while another is still null.
void RegisterEquipGrowthTables(ModuleRegistry& registry) {
  RegisterGlobals<AdvanceFile>(registry, ServerModule(server_path::kAdvanceEquipConfig),
                               [](const std::string&, AdvanceFile&& f) {
                                 AdvanceEquipConfig = std::make_shared<const AdvanceEquipTable>(std::move(f.AdvanceEquipConfig));
                               });
  RegisterGlobals<DemonizeFile>(registry, ServerModule(server_path::kDemonizeEquipCfg),
                                [](const std::string&, DemonizeFile&& f) {
                                  DemonizeEquipCfg = std::make_shared<const DemonizeEquipTable>(std::move(f.DemonizeEquipCfg));
                                });
  RegisterGlobals<EliminateFile>(registry, ServerModule(server_path::kEliminateConfig),
                                 [](const std::string&, EliminateFile&& f) {
                                   EliminateConfig = std::make_shared<const EliminateTable>(std::move(f.EliminateConfig));
                                 });
}
