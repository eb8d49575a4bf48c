#pragma once
// Effect ids that features share by name, the small hand-kept effect maps (module config_effect)
// and the decorations (module config_decoration, `decoration` of Config).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct BossTitleEffectCfg {
  int32_t effect_id = 0;
  double scale = 0.8;
  FIELDS(effect_id, scale)
};

struct ShowEffByQuaRow {
  std::vector<int32_t> openDayRange;  // {first day, last day}
  int32_t quality = 0;
  FIELDS(openDayRange, quality)
};

struct FallItemEffectConfig {
  KeyedRows<int32_t, int32_t> effectQuality;  // pillar effect id -> pillar quality
  std::vector<ShowEffByQuaRow> showEffByQua;
  int32_t defauletQua = 1;
  KeyedRows<int32_t, int32_t> effectOffsetY;  // pillar effect id -> vertical offset in pixels
  FIELDS(effectQuality, showEffByQua, defauletQua, effectOffsetY)
};

struct EffectConfig {
  KeyedRows<std::string, int32_t> MainuiEffect;
  KeyedRows<std::string, int32_t> ViewEffectUI;
  KeyedRows<std::string, int32_t> SceneObjEffect;
  double RoleEffectScale = 0.8;
  KeyedRows<int32_t, BossTitleEffectCfg> BossTitleEffect;  // boss monster id
  KeyedRows<int32_t, int32_t> RoleFlipEffect;              // scene-effect ids drawn mirrored -> 1
  KeyedRows<int32_t, int32_t> ItemShowEffect;              // item quality -> effect id
  FallItemEffectConfig FallItemEffectCfg;
  KeyedRows<int32_t, int32_t> ShendunBigEffect;            // shield item id -> inner-look id
  FIELDS(MainuiEffect, ViewEffectUI, SceneObjEffect, RoleEffectScale, BossTitleEffect, RoleFlipEffect,
         ItemShowEffect, FallItemEffectCfg, ShendunBigEffect)
};

struct DecorationCfg {
  int32_t id = 0;
  std::string name;
  FIELDS(id, name)
};

struct DecorationConfig {
  KeyedRows<int32_t, DecorationCfg> decoration;
  FIELDS(decoration)
};

// Named id of one of the name tables, or 0 when the name is not there.
int32_t EffectIdByName(const KeyedRows<std::string, int32_t>& table, std::string_view name);
const BossTitleEffectCfg* BossTitleEffectOf(const EffectConfig& cfg, int32_t monster_id);
bool IsRoleFlipEffect(const EffectConfig& cfg, int32_t effect_id);

// The lowest pillar quality shown on an open-server day: the first row of showEffByQua whose
// range holds the day (both ends included), else defauletQua.
int32_t LowestShownPillarQuality(const FallItemEffectConfig& cfg, int32_t open_day);
// Whether a dropped item shows its light pillar. `drop_effect` is the item's dropEffect (absent
// or not above 0: none); `passes_equip_test` is false for equipment no better than what the
// player wears. The item model keeps the lowest quality until the open-server day changes.
bool ShowsFallItemPillar(const FallItemEffectConfig& cfg, std::optional<int32_t> drop_effect,
                         bool passes_equip_test, int32_t lowest_shown_quality);

class ModuleRegistry;
// Registers the loader of the effect and decoration tables with the module registry.
void RegisterEffectTables(ModuleRegistry& registry);
