#pragma once
// Registration of the server's exported tables with the module registry, and the global-table
// modules that the client loads at start (after the server text sections `Lang`, since some of
// them take their texts while they load).
#include <string>
#include <vector>

class ModuleRegistry;

void RegisterServerTables(ModuleRegistry& registry);

// The global-table modules in load order; the charge table selector comes last.
const std::vector<std::string>& ServerGlobalModules();

// Requires every module of ServerGlobalModules(); false when any failed (the others still load).
bool LoadServerGlobalTables(ModuleRegistry& registry);
