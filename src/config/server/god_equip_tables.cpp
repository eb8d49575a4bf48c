/*
 * Defines the god equipment and god cast globals, registers their two modules, and answers what a
 * position has now, what comes next and whether the next step can be paid for. The rule functions
 * keep no state: tables, levels and holdings all come in as arguments. They share a few helpers
 * that look up a row by position and level, pair a level's attributes with the next, and pick suit
 * rows by the lowest level. God cast builds on advancing, as a position must be fully advanced
 * first. Returned pointers point into the table passed in.
 */
#include "config/server/god_equip_tables.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<KeyedRows<int32_t, GodEquipEffectPos>> GodEquipPosConfig{ServerModule(server_path::kGodEquipConfig)};
// Five globals carry the same module path, since that one module supplies them all.
TableGlobal<KeyedRows<std::string, int32_t>> GodEquipModelEnum{ServerModule(server_path::kGodEquipConfig)};
TableGlobal<std::vector<int32_t>> GodEquipEffectID{ServerModule(server_path::kGodEquipConfig)};
TableGlobal<std::vector<int32_t>> GodEquipNotShowModelID{ServerModule(server_path::kGodEquipConfig)};
TableGlobal<GodEquipTable> GodEquipConfig{ServerModule(server_path::kGodEquipConfig)};
TableGlobal<GodEquipGodCastTable> GodEquipGodCastConfig{ServerModule(server_path::kGodEquipGodCastConfig)};

namespace {

// Holds all five globals of the module, so they are parsed together and handed over by a single
// callback.
struct GodEquipFile {
  KeyedRows<int32_t, GodEquipEffectPos> GodEquipPosConfig;
  KeyedRows<std::string, int32_t> GodEquipModelEnum;
  std::vector<int32_t> GodEquipEffectID;
  std::vector<int32_t> GodEquipNotShowModelID;
  GodEquipTable GodEquipConfig;
  FIELDS(GodEquipPosConfig, GodEquipModelEnum, GodEquipEffectID, GodEquipNotShowModelID, GodEquipConfig)
};
struct GodCastFile {
  GodEquipGodCastTable GodEquipGodCastConfig;
  FIELDS(GodEquipGodCastConfig)
};

// Each global gets its own shared object, so they are replaced one after another and not as one
// unit.
void DefineGodEquip(const std::string&, GodEquipFile&& f) {
  GodEquipPosConfig = std::make_shared<const KeyedRows<int32_t, GodEquipEffectPos>>(std::move(f.GodEquipPosConfig));
  GodEquipModelEnum = std::make_shared<const KeyedRows<std::string, int32_t>>(std::move(f.GodEquipModelEnum));
  GodEquipEffectID = std::make_shared<const std::vector<int32_t>>(std::move(f.GodEquipEffectID));
  GodEquipNotShowModelID = std::make_shared<const std::vector<int32_t>>(std::move(f.GodEquipNotShowModelID));
  GodEquipConfig = std::make_shared<const GodEquipTable>(std::move(f.GodEquipConfig));
}

// The level is 64 bits wide so callers can pass level + 1 without overflow. A missing position and
// a missing level both give null.
template <class T>
const T* At(const std::vector<std::vector<T>>& by_pos, int32_t pos, int64_t level) {
  const std::vector<T>* levels = Nth(by_pos, pos);
  return levels ? Nth(*levels, level) : nullptr;
}

AttrList Zeroed(AttrList list) {
  for (AttrEntry& e : list) e.value = 0;
  return list;
}

// Level 0 shows the first level's entries at 0; the next level's entries follow while there is one.
GodEquipAttrView AttrView(const std::vector<std::vector<AttrList>>& by_pos, int32_t pos, int32_t level) {
  GodEquipAttrView v;
  // Negative levels are treated as level 0. A position without a first row returns an empty view.
  if (level <= 0) {
    if (const AttrList* first = At(by_pos, pos, 1)) {
      v.current = Zeroed(*first);
      v.next = *first;
    }
    return v;
  }
  // A level past the rows returns before next is looked up. With 5 rows, level 5 shows row 5 and
  // no next, while level 6 shows nothing.
  if (const AttrList* cur = At(by_pos, pos, level)) v.current = *cur;
  else return v;
  if (const AttrList* next = At(by_pos, pos, int64_t{level} + 1)) v.next = *next;
  return v;
}

// Relies on the rows rising by level, because current is simply the last row that fits and next
// the first that does not. With rows at 5, 10 and 15 and a lowest level of 7, current is the row
// at 5 and next the one at 10. Below 5, current stays null; from 15 on, next does.
template <class Row, class Level>
GodEquipSuitView<Row> SuitView(const std::vector<Row>& rows, int32_t lowest, Level level_of) {
  GodEquipSuitView<Row> v;
  for (const Row& r : rows) {
    if (level_of(r) <= lowest) v.current = &r;
    else if (!v.next) v.next = &r;
  }
  return v;
}

bool InPositions(int32_t pos, int32_t number) { return pos >= 1 && pos <= number; }

}  // namespace

// The table's rows hold the cost of reaching a level, so level 0 asks for row 1. Negative levels
// count as 0.
const GodEquipCostList* GodEquipNextStrongCost(const GodEquipTable& t, int32_t pos, int32_t level) {
  if (!InPositions(pos, t.GodEquipNumber)) return nullptr;
  return At(t.GodEquipPosStrongConfig.GodEquipPosStrongConsumes, pos, int64_t{std::max(level, 0)} + 1);
}

GodEquipAttrView GodEquipStrongAttrs(const GodEquipTable& t, int32_t pos, int32_t level) {
  if (!InPositions(pos, t.GodEquipNumber)) return {};
  return AttrView(t.GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg, pos, level);
}

// Amounts are not added up: if several entries are of the same sort, the last one wins. The needYb
// of a bound-coin entry is not carried over, and an empty cost gives all zeros.
GodEquipCostSummary GodEquipCostSummaryOf(const GodEquipCostList& cost) {
  GodEquipCostSummary s;
  for (const GodEquipCostEntry& e : cost) {
    if (e.type == tagAwardType::qatBindMoney) {
      s.bind_coin = e.count;
    } else {
      s.item_id = e.id;
      s.count = e.count;
      s.needYb = e.needYb;
    }
  }
  return s;
}

// A position missing from the list or with a negative level counts as 0 and so pulls the result
// down to 0. Levels {3, 5} over 2 positions give 3, but over 3 positions give 0.
int32_t GodEquipLowestLevel(const std::vector<int32_t>& levels, int32_t positions) {
  if (positions <= 0) return 0;
  int32_t lowest = 0;
  for (int32_t p = 1; p <= positions; ++p) {
    const int32_t* l = Nth(levels, p);
    const int32_t level = l ? std::max(*l, 0) : 0;
    // The first position sets the starting value; taking the minimum against the initial 0 would
    // always give 0.
    lowest = p == 1 ? level : std::min(lowest, level);
  }
  return lowest;
}

// The number of positions comes from the table, not from the list, so a short list of levels
// counts as having unstrengthened positions.
GodEquipSuitView<GodEquipStrongSuitRow> GodEquipStrongSuit(const GodEquipTable& t, const std::vector<int32_t>& levels) {
  return SuitView(t.GodEquipPosStrongConfig.GodEquiPosStrongSuitAttrCfg, GodEquipLowestLevel(levels, t.GodEquipNumber),
                  [](const GodEquipStrongSuitRow& r) { return r.strengLv; });
}

GodEquipSuitView<GodEquipAdvanceSuitRow> GodEquipAdvanceSuit(const GodEquipTable& t, const std::vector<int32_t>& levels) {
  return SuitView(t.GodEquipAdvancedConfig.GodEquiPosAdvancedSuitAttrCfg, GodEquipLowestLevel(levels, t.GodEquipNumber),
                  [](const GodEquipAdvanceSuitRow& r) { return r.suitLv; });
}

// The level is not clamped here, so level 0, which has no row, gives item 0.
int32_t GodEquipAdvanceItem(const GodEquipTable& t, int32_t pos, int32_t level) {
  const GodEquipAdvanceRow* row = At(t.GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward, pos, level);
  return row ? row->awards.id : 0;
}

// Judged only by the missing next row, so a position with no rows at all also counts as fully
// advanced.
bool GodEquipFullyAdvanced(const GodEquipTable& t, int32_t pos, int32_t level) {
  return At(t.GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward, pos, int64_t{std::max(level, 0)} + 1) == nullptr;
}

// At the top there is no next row, so the answer is false whatever is held.
bool GodEquipCanAdvance(const GodEquipTable& t, int32_t pos, int32_t level, const HeldAmountFn& held) {
  const GodEquipAdvanceRow* next =
      At(t.GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward, pos, int64_t{std::max(level, 0)} + 1);
  return next && ConsumesCovered(next->consumes, held);
}

// Checks run from the position to the advance state, then the cast level, and the holdings come
// last.
bool GodCastPossible(const GodEquipGodCastTable& cast, const GodEquipTable& equip, int32_t pos, int32_t advance_level,
                     int32_t cast_level, const HeldAmountFn& held) {
  if (!InPositions(pos, cast.GodEquipNumber) || !GodEquipFullyAdvanced(equip, pos, advance_level)) return false;
  const std::vector<AttrList>* attrs = Nth(cast.GodEquipPosGodCastAttrCfg, pos);
  const int32_t level = std::max(cast_level, 0);
  // The number of attribute rows is the top cast level. With 3 rows, level 2 can still rise and
  // level 3 cannot, even if the cost list has a fourth row.
  if (!attrs || level >= static_cast<int32_t>(attrs->size())) return false;
  const GodCastCostRow* next = At(cast.GodEquipPosGodCastConsumes, pos, int64_t{level} + 1);
  return next && ConsumesCovered(next->consumes, held);
}

// Stops at the first position that can be cast. The loop runs to the equipment table's count,
// while GodCastPossible checks against the cast table's, so positions beyond the latter simply
// answer false. Missing levels count as 0.
bool GodCastRemind(const GodEquipGodCastTable& cast, const GodEquipTable& equip, const std::vector<int32_t>& advance_levels,
                   const std::vector<int32_t>& cast_levels, const HeldAmountFn& held) {
  for (int32_t p = 1; p <= equip.GodEquipNumber; ++p) {
    const int32_t* adv = Nth(advance_levels, p);
    const int32_t* lv = Nth(cast_levels, p);
    if (GodCastPossible(cast, equip, p, adv ? *adv : 0, lv ? *lv : 0, held)) return true;
  }
  return false;
}

GodEquipAttrView GodCastAttrs(const GodEquipGodCastTable& t, int32_t pos, int32_t level) {
  if (!InPositions(pos, t.GodEquipNumber)) return {};
  return AttrView(t.GodEquipPosGodCastAttrCfg, pos, level);
}

// The list starts with level 0, so each level sits one place further on. With {0, 10, 20}, level 1
// gives current 10 and next 20, and level 2 gives current 20 and next 0.
GodCastPercent GodCastPercents(const GodEquipGodCastTable& t, int32_t pos, int32_t level) {
  GodCastPercent p;
  const int64_t l = std::max(level, 0);
  if (const int32_t* cur = At(t.GodEquipPromotePercentageCfg, pos, l + 1)) p.current = *cur;
  if (const int32_t* next = At(t.GodEquipPromotePercentageCfg, pos, l + 2)) p.next = *next;
  return p;
}

// Offsets are keyed by effect id, not by position, so positions with the same effect share one. An
// effect without an offset is still returned, with offset unset.
std::optional<GodEquipEffect> GodEquipEffectOf(const std::vector<int32_t>& effect_ids,
                                               const KeyedRows<int32_t, GodEquipEffectPos>& offsets, int32_t pos) {
  const int32_t* id = Nth(effect_ids, pos);
  if (!id) return std::nullopt;
  GodEquipEffect e;
  e.id = *id;
  if (auto it = offsets.find(*id); it != offsets.end()) e.offset = it->second;
  return e;
}

// If the enum has no GodWeaponIndex entry, every index counts as clothing.
GodEquipAppearance GodEquipAppearanceOf(const KeyedRows<std::string, int32_t>& model_enum, int32_t index) {
  auto it = model_enum.find("GodWeaponIndex");
  return it != model_enum.end() && it->second == index ? GodEquipAppearance::Weapon : GodEquipAppearance::Cloth;
}

// Two registrations cover six globals, because the first module's callback fills five of them.
void RegisterGodEquipTables(ModuleRegistry& registry) {
  RegisterGlobals<GodEquipFile>(registry, ServerModule(server_path::kGodEquipConfig), DefineGodEquip);
  RegisterGlobals<GodCastFile>(registry, ServerModule(server_path::kGodEquipGodCastConfig),
                               [](const std::string&, GodCastFile&& f) {
                                 GodEquipGodCastConfig =
                                     std::make_shared<const GodEquipGodCastTable>(std::move(f.GodEquipGodCastConfig));
                               });
}
