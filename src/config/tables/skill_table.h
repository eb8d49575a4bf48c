#pragma once
// The skill table's module (its rows are runtime/models/skill_data.h's SkillTableData).
class ModuleRegistry;

// Registers the loader of the skill table with the module registry.
void RegisterSkillTable(ModuleRegistry& registry);
