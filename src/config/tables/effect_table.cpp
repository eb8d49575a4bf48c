/*
 * Looks up effect ids and decides which dropped items show a light pillar, working on tables the
 * caller holds. A missing entry gives 0, null or false instead of an error. For a pillar, the
 * lowest shown quality is found from the day first and then passed to the item test.
 */
#include "config/tables/effect_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

int32_t EffectIdByName(const KeyedRows<std::string, int32_t>& table, std::string_view name) {
  auto it = table.find(std::string(name));
  return it == table.end() ? 0 : it->second;
}

// The pointer leads into cfg and must not outlive it.
const BossTitleEffectCfg* BossTitleEffectOf(const EffectConfig& cfg, int32_t monster_id) {
  auto it = cfg.BossTitleEffect.find(monster_id);
  return it == cfg.BossTitleEffect.end() ? nullptr : &it->second;
}

bool IsRoleFlipEffect(const EffectConfig& cfg, int32_t effect_id) {
  auto it = cfg.RoleFlipEffect.find(effect_id);
  // An id listed with 0 counts as not mirrored.
  return it != cfg.RoleFlipEffect.end() && it->second != 0;
}

int32_t LowestShownPillarQuality(const FallItemEffectConfig& cfg, int32_t open_day) {
  // A range without both ends holds no day.
  for (const ShowEffByQuaRow& row : cfg.showEffByQua)
    if (row.openDayRange.size() == 2 && open_day >= row.openDayRange[0] && open_day <= row.openDayRange[1])
      return row.quality;
  return cfg.defauletQua;
}

bool ShowsFallItemPillar(const FallItemEffectConfig& cfg, std::optional<int32_t> drop_effect,
                         bool passes_equip_test, int32_t lowest_shown_quality) {
  if (!drop_effect || *drop_effect <= 0) return false;
  auto it = cfg.effectQuality.find(*drop_effect);
  if (it == cfg.effectQuality.end()) return false;
  if (!passes_equip_test) return false;
  // The limit itself is shown: with a lowest quality of 3, a pillar of quality 3 appears and one
  // of 2 does not.
  return lowest_shown_quality <= it->second;
}

void RegisterEffectTables(ModuleRegistry& registry) {
  RegisterTable<EffectConfig>(registry, std::string(table_path::kEffect));
  RegisterTable<DecorationConfig>(registry, std::string(table_path::kDecoration));
}
