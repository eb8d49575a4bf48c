#pragma once
// Registration of the client tables with the module registry, and the hand-kept tables by type.
//
// The generated tables are reached on demand through the configuration loader by name
// (GetAutoConfig("funopen_auto").As<FunOpenTable>()); the story module defines STORY_LIST and
// yields the loaded mark. The hand-kept tables are modules of the start-up load list and stay
// loaded; the getters below read the registry's record (running the module if nothing has yet)
// and give nothing when the module is missing or does not read.
#include <cstdint>
#include <memory>

class ModuleRegistry;
struct MainuiIconConfig;
struct EffectConfig;
struct DecorationConfig;
struct NpcDialogConfig;
struct OpenLinkConfig;
struct MapConfigTable;

// Registers a loader for every client table module (the table_path list).
void RegisterClientTables(ModuleRegistry& registry);

std::shared_ptr<const MainuiIconConfig> GetMainuiIconConfig();
std::shared_ptr<const EffectConfig> GetEffectConfig();
// The activity-icon highlight: ActIconEffect of the effect table's MainuiEffect (the HUD's top
// icons and the count awards of the treasure hunt play it); the shipped 73 while the table
// cannot be read or lacks the entry.
int32_t MainuiActIconEffect();
std::shared_ptr<const DecorationConfig> GetDecorationConfig();
std::shared_ptr<const NpcDialogConfig> GetNpcDialogConfig();
std::shared_ptr<const OpenLinkConfig> GetOpenLinkConfig();
std::shared_ptr<const MapConfigTable> GetMapConfig();
