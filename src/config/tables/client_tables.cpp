#include "config/tables/client_tables.h"

#include <string>

#include "base/log.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/common_road_table.h"
#include "config/tables/effect_table.h"
#include "config/tables/funopen_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/guaji_table.h"
#include "config/tables/guide_trigger_table.h"
#include "config/tables/helper_table.h"
#include "config/tables/item_tables.h"
#include "config/tables/mainui_icon_table.h"
#include "config/tables/map_config_table.h"
#include "config/tables/npc_dialog_table.h"
#include "config/tables/open_link_table.h"
#include "config/tables/login_effect_table.h"
#include "config/tables/randname_table.h"
#include "config/tables/scene_area_table.h"
#include "config/tables/story_table.h"
#include "config/tables/table_paths.h"
#include "runtime/models/skill_data.h"

namespace {

std::string Auto(std::string_view name) { return std::string(table_path::kAutoFolder) + std::string(name); }

template <class T>
std::shared_ptr<const T> Required(std::string_view path) {
  if (!ModuleRegistry::Instance) return nullptr;
  return ModuleRegistry::Instance->Require(std::string(path)).As<T>();
}

}  // namespace

void RegisterClientTables(ModuleRegistry& registry) {
  RegisterTable<FunOpenTable>(registry, Auto(table_path::kFunOpen));
  RegisterTable<FunctionGuideTable>(registry, Auto(table_path::kFunctionGuide));
  RegisterGlobals<StoryTable>(registry, Auto(table_path::kStory), [](const std::string&, StoryTable&& t) {
    STORY_LIST = std::make_shared<const StoryList>(std::move(t.STORY_LIST));
  });
  RegisterTable<HelperTable>(registry, Auto(table_path::kHelper));
  RegisterTable<RandNameTable>(registry, Auto(table_path::kRandName));
  RegisterTable<MonsterTable>(registry, Auto(table_path::kMonster));
  RegisterTable<AudioTable>(registry, Auto(table_path::kAudio));
  RegisterTable<ShowNewsTable>(registry, Auto(table_path::kShowNews));
  RegisterTable<UpdateNoticeTable>(registry, Auto(table_path::kUpdateNotice));
  RegisterTable<AgentAdaptTable>(registry, Auto(table_path::kAgentAdapt));
  RegisterTable<EmptyAutoTable>(registry, Auto(table_path::kEmpty));
  RegisterTable<MainuiIconConfig>(registry, std::string(table_path::kMainuiIcon));
  RegisterTable<EffectConfig>(registry, std::string(table_path::kEffect));
  RegisterTable<DecorationConfig>(registry, std::string(table_path::kDecoration));
  RegisterTable<NpcDialogConfig>(registry, std::string(table_path::kNpcDialog));
  RegisterTable<OpenLinkConfig>(registry, std::string(table_path::kOpenLink));
  RegisterItemTables(registry);
  RegisterLoginEffectTable(registry);
  RegisterTable<GuajiConfig>(registry, std::string(table_path::kGuaji));
  RegisterTable<SkillTableData>(registry, std::string(table_path::kSkill));
  RegisterTable<GuideTriggerConfig>(registry, std::string(table_path::kGuideTrigger));
  RegisterCommonRoadTable(registry);
  RegisterTable<SceneAreaConfig>(registry, std::string(table_path::kSceneArea));
  // A quick row of a kind the map does not run stays in the table and does nothing when used.
  registry.Register(std::string(table_path::kMapConfig), [](const ModuleSource& src, std::string& error) {
    ModuleValue v = TableLoader<MapConfigTable>()(src, error);
    if (auto t = v.As<MapConfigTable>())
      for (const std::string& bad : CheckMapConfig(*t)) ErrorLog("[MapConfig] ", bad, ": not a quick teleport, does nothing");
    return v;
  });
}

std::shared_ptr<const MainuiIconConfig> GetMainuiIconConfig() {
  return Required<MainuiIconConfig>(table_path::kMainuiIcon);
}
std::shared_ptr<const EffectConfig> GetEffectConfig() { return Required<EffectConfig>(table_path::kEffect); }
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
