/*
 * Ties the client tables to the module registry in two steps. At start, one function calls the
 * register function of each table group; later, typed getters ask the registry for a module by its
 * path and hand out a shared pointer to constant data. Registration has to come first, since a
 * getter finds a table only through the loader stored under the same path. Callers must be ready
 * for a null pointer from the getters.
 */
#include "config/tables/client_tables.h"

#include <string>

#include "base/log.h"

#include "config/core/module_registry.h"
#include "config/tables/common_road_table.h"
#include "config/tables/daily_discount_table.h"
#include "config/tables/effect_table.h"
#include "config/tables/festival_act_cfg_table.h"
#include "config/tables/funopen_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/guaji_table.h"
#include "config/tables/guide_trigger_table.h"
#include "config/tables/helper_table.h"
#include "config/tables/item_tables.h"
#include "config/tables/login_effect_table.h"
#include "config/tables/mainui_icon_table.h"
#include "config/tables/map_config_table.h"
#include "config/tables/npc_dialog_table.h"
#include "config/tables/open_link_table.h"
#include "config/tables/ot_activity_cfg_table.h"
#include "config/tables/randname_table.h"
#include "config/tables/scene_area_table.h"
#include "config/tables/skill_table.h"
#include "config/tables/story_table.h"
#include "config/tables/table_paths.h"
#include "runtime/models/skill_data.h"

namespace {

// The shared body of the getters. T has to be the type that the loader of this path stores,
// because the path alone does not tell the compiler what the module holds.
template <class T>
std::shared_ptr<const T> Required(std::string_view path) {
  // Before the registry exists the answer is null, so an early call does not dereference a null
  // instance.
  if (!ModuleRegistry::Instance) return nullptr;
  return ModuleRegistry::Instance->Require(std::string(path)).As<T>();
}

}  // namespace

// Each table's loader (and the read of its rows) lives in that table's own source file.
void RegisterClientTables(ModuleRegistry& registry) {
  RegisterFunOpenTables(registry);
  RegisterStoryTable(registry);
  RegisterHelperTable(registry);
  RegisterRandNameTable(registry);
  RegisterFurtherTables(registry);
  RegisterMainuiIconTable(registry);
  // Covers two modules, the effects and the decorations, so GetDecorationConfig depends on this
  // call as well as GetEffectConfig.
  RegisterEffectTables(registry);
  RegisterNpcDialogTable(registry);
  RegisterOpenLinkTable(registry);
  RegisterCommonOTActivityCfgTable(registry);
  RegisterItemTables(registry);
  RegisterLoginEffectTable(registry);
  RegisterGuajiTable(registry);
  RegisterSkillTable(registry);
  RegisterGuideTriggerTable(registry);
  // This table keeps its module name and its getter, GetCommonRoadConfig, in its own source
  // instead of using a table_path constant.
  RegisterCommonRoadTable(registry);
  RegisterSceneAreaTable(registry);
  RegisterMapConfigTable(registry);
  RegisterFestivalActCfgTable(registry);
  RegisterDailyDiscountTable(registry);
}

std::shared_ptr<const MainuiIconConfig> GetMainuiIconConfig() {
  return Required<MainuiIconConfig>(table_path::kMainuiIcon);
}
std::shared_ptr<const EffectConfig> GetEffectConfig() { return Required<EffectConfig>(table_path::kEffect); }
int32_t MainuiActIconEffect() {
  constexpr int32_t kShipped = 73;
  // The local pointer keeps the table alive during the name lookup.
  const auto cfg = GetEffectConfig();
  const int32_t id = cfg ? EffectIdByName(cfg->MainuiEffect, "ActIconEffect") : 0;
  // EffectIdByName gives 0 for a missing name, so an entry stored as 0 also ends in the fallback
  // 73.
  return id ? id : kShipped;
}
std::shared_ptr<const DecorationConfig> GetDecorationConfig() {
  return Required<DecorationConfig>(table_path::kDecoration);
}
std::shared_ptr<const NpcDialogConfig> GetNpcDialogConfig() {
  return Required<NpcDialogConfig>(table_path::kNpcDialog);
}
std::shared_ptr<const OpenLinkConfig> GetOpenLinkConfig() { return Required<OpenLinkConfig>(table_path::kOpenLink); }
std::shared_ptr<const GuajiConfig> GetGuajiConfig() { return Required<GuajiConfig>(table_path::kGuaji); }
std::shared_ptr<const SkillTableData> GetSkillTable() { return Required<SkillTableData>(table_path::kSkill); }
std::shared_ptr<const MapConfigTable> GetMapConfig() { return Required<MapConfigTable>(table_path::kMapConfig); }
std::shared_ptr<const GuideTriggerConfig> GetGuideTriggerConfig() {
  return Required<GuideTriggerConfig>(table_path::kGuideTrigger);
}
