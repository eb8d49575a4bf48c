/*
 * Defines the three ghost equipment globals, the registration that fills each from its own config
 * module, and the lookups on these tables. The lookups take the table as an argument and never
 * read the globals, so the caller decides which loaded table is used. Those that return a pointer
 * point into that table, so it must outlive the result.
 */
#include "config/server/ghost_equip_tables.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<GodDemonTable> godDemonConfig{ServerModule(server_path::kGodDemonConfig)};
TableGlobal<GodDemonWashTable> godDemonWashConfig{ServerModule(server_path::kGodDemonWashConfig)};
TableGlobal<MonsterSoulSysTable> MonsterSoulSysConfig{ServerModule(server_path::kMonsterSoulSysConfig)};

namespace {

// The member has the same name as the global it ends up in, so the registration lambda has to
// write `f.` to mean the parsed copy.
struct GodDemonFile {
  GodDemonTable godDemonConfig;
  FIELDS(godDemonConfig)
};
struct GodDemonWashFile {
  GodDemonWashTable godDemonWashConfig;
  FIELDS(godDemonWashConfig)
};
struct MonsterSoulFile {
  MonsterSoulSysTable MonsterSoulSysConfig;
  FIELDS(MonsterSoulSysConfig)
};

// Takes the list by value, so the table's own row stays untouched while the types and their order
// are kept.
AttrList Zeroed(AttrList list) {
  for (AttrEntry& e : list) e.value = 0;
  return list;
}

}  // namespace

// The three parts are looked up independently, so one can be missing alone. With rows for levels 1
// to 3, level 3 gives current from row 3, an empty next and next_exp 0; level 0 gives next from
// row 1 and current with row 1's types at 0.
GhostLevelView GhostLevelOf(const GodDemonTable& t, int32_t group, int32_t level) {
  GhostLevelView v;
  const GodDemonBasicRow* row = Nth(t.godDemonBasicInfo, group);
  if (!row) return v;
  // Widened before adding 1, so the largest int32_t level cannot overflow.
  if (const int32_t* exp = Nth(row->upgradeConsumes, static_cast<long long>(level) + 1)) v.next_exp = *exp;
  if (const AttrList* next = Nth(row->BasicAttr, static_cast<long long>(level) + 1)) v.next = *next;
  // Must come after v.next is filled, because the level 0 case builds its zeros from it. A
  // positive level past the rows leaves current empty.
  if (const AttrList* cur = level > 0 ? Nth(row->BasicAttr, level) : nullptr)
    v.current = *cur;
  else if (level <= 0)
    v.current = Zeroed(v.next);
  return v;
}

// The first row of the type wins if a type is listed twice. A missing prefix, position or type all
// end in the same (0, 0).
std::pair<int32_t, int32_t> GhostWashRange(const GodDemonWashTable& t, int32_t prefix, int32_t pos, int32_t type) {
  const auto* by_pos = Nth(t.prefixLib, prefix);
  const auto* rows = by_pos ? Nth(*by_pos, pos) : nullptr;
  if (rows)
    for (const GodDemonPrefixRow& r : *rows)
      if (r.attrType == type) return {r.min, r.max};
  return {0, 0};
}

// The empty check must come before front(), which is undefined on an empty list.
const ConsumeEntry* GhostInfuseCost(const GodDemonWashTable& t, int32_t kind) {
  const GodDemonWashRow* row = Nth(t.washCfg, kind);
  return row && !row->zhulinConsumes.empty() ? &row->zhulinConsumes.front() : nullptr;
}

const ConsumeEntry* GhostWashCost(const GodDemonWashTable& t, int32_t kind) {
  const GodDemonWashRow* row = Nth(t.washCfg, kind);
  return row && !row->washConsumes.empty() ? &row->washConsumes.front() : nullptr;
}

const MonsterSoulLevelRow* BeastSoulLevelRow(const MonsterSoulSysTable& t, int32_t soul, int32_t level) {
  const MonsterSoulUpgradeRow* row = Nth(t.UpgradeList, soul);
  return row ? Nth(row->levelAttrs, level) : nullptr;
}

// Both numbers are keys matched as they stand, not positions counted from 1, so gaps between
// recycle levels are fine.
const MonsterSoulRecycleRow* BeastSoulRecycleRow(const MonsterSoulSysTable& t, int32_t level, int32_t item_type) {
  auto by_level = t.MonSoulEquipRe.find(level);
  if (by_level == t.MonSoulEquipRe.end()) return nullptr;
  auto row = by_level->second.find(item_type);
  return row == by_level->second.end() ? nullptr : &row->second;
}

// Each path here must match the one its global was defined with. The callbacks move the parsed
// table into a new shared const object, so a table is replaced whole and not edited in place.
void RegisterGhostEquipTables(ModuleRegistry& registry) {
  RegisterGlobals<GodDemonFile>(registry, ServerModule(server_path::kGodDemonConfig),
                                [](const std::string&, GodDemonFile&& f) {
                                  godDemonConfig = std::make_shared<const GodDemonTable>(std::move(f.godDemonConfig));
                                });
  RegisterGlobals<GodDemonWashFile>(registry, ServerModule(server_path::kGodDemonWashConfig),
                                    [](const std::string&, GodDemonWashFile&& f) {
                                      godDemonWashConfig =
                                          std::make_shared<const GodDemonWashTable>(std::move(f.godDemonWashConfig));
                                    });
  RegisterGlobals<MonsterSoulFile>(registry, ServerModule(server_path::kMonsterSoulSysConfig),
                                   [](const std::string&, MonsterSoulFile&& f) {
                                     MonsterSoulSysConfig =
                                         std::make_shared<const MonsterSoulSysTable>(std::move(f.MonsterSoulSysConfig));
                                   });
}
