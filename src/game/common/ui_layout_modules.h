#pragma once
// The window layout tables as modules of the configuration loader: every path under
// "scripts/gameui/config/" reads assets/<path>.json as a layout table, so windows get their
// layouts through ConfigManager::GetUiConfig (cached, dropped after idle time, reloadable).
class ModuleRegistry;

void RegisterUiLayoutModules(ModuleRegistry& registry);
