/*
 * Loads the inner demon table and decides the upgrade red dot and which skills are active. The dot
 * check finds the next level's row through DemonNextLevel and compares its costs with the amounts
 * the caller holds. The functions keep no state and take the table as an argument.
 */
#include "config/server/demon_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DemonTable> DemonCfg{ServerModule(server_path::kDemonCfg)};

namespace {

struct DemonFile {
  DemonTable DemonCfg;
  FIELDS(DemonCfg)
};

}  // namespace

// Rows count from 1, so level 0 gives row 1, and the top level asks for a row past the end and
// gets null.
const DemonLevelRow* DemonNextLevel(const DemonTable& t, int32_t level) { return Nth(t.LevelLib, level + 1); }

bool DemonUpgradeRemind(const DemonTable& t, int32_t level, const DemonOpen& open, int64_t first_held,
                        int64_t second_held, bool second_counts) {
  // With need_open_day 0 the day is not checked; with 3, open_day 2 still hides the dot and 3
  // passes.
  if (!open.level_met || (open.need_open_day > 0 && open.open_day < open.need_open_day)) return false;
  const DemonLevelRow* next = DemonNextLevel(t, level);
  if (!next || next->consume.empty()) return false;
  if (first_held < next->consume[0].count) return false;
  // The size test must come before consume[1] is read, since a row may have a single cost.
  return !second_counts || next->consume.size() < 2 || second_held >= next->consume[1].count;
}

bool DemonSkillActive(const DemonSkillRow& skill, int32_t level) { return level >= skill.demonLevel; }

void RegisterDemonTable(ModuleRegistry& registry) {
  RegisterGlobals<DemonFile>(registry, ServerModule(server_path::kDemonCfg), [](const std::string&, DemonFile&& f) {
    DemonCfg = std::make_shared<const DemonTable>(std::move(f.DemonCfg));
  });
}
