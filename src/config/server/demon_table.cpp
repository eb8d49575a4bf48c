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

constexpr int32_t kCoinType = 4;
constexpr int32_t kDemonValueType = 74;

}  // namespace

const DemonLevelRow* DemonNextLevel(const DemonTable& t, int32_t level) { return Nth(t.LevelLib, level + 1); }

bool DemonUpgradeRemind(const DemonTable& t, int32_t level, const DemonOpen& open, int64_t coins, int64_t demon_value) {
  if (open.role_level < open.need_level || open.open_day < open.need_open_day) return false;
  const DemonLevelRow* next = DemonNextLevel(t, level);
  if (!next || next->consume.empty()) return false;
  for (const ConsumeEntry& c : next->consume) {
    const int64_t have = c.type == kCoinType ? coins : c.type == kDemonValueType ? demon_value : 0;
    if (have < c.count) return false;
  }
  return true;
}

bool DemonSkillActive(const DemonSkillRow& skill, int32_t level) { return level >= skill.demonLevel; }

void RegisterDemonTable(ModuleRegistry& registry) {
  RegisterGlobals<DemonFile>(registry, ServerModule(server_path::kDemonCfg), [](const std::string&, DemonFile&& f) {
    DemonCfg = std::make_shared<const DemonTable>(std::move(f.DemonCfg));
  });
}
