#pragma once
// The attribute bonus tables (server folder AttriPlus), which grant attributes when the worn
// equipment reaches a total slot level or gem level, and the avatar medal's task table (folder
// AvatarMedalSystem). Each module defines its global at start; they stay for the run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kSlotPlusConfig = "AttriPlus/SlotPlusConfig";    // defines SlotPlusCfg
inline constexpr std::string_view kStonePlusConfig = "AttriPlus/StonePlusConfig";  // defines StonePlusCfg
inline constexpr std::string_view kAvatarMedalConfig = "AvatarMedalSystem/AvatarMedalConfig";
}  // namespace server_path

// One bonus level. `name` holds the text itself, taken from the server item texts at load.
struct AttriPlusRow {
  std::string name;
  int32_t level = 0;  // the total level the bonus asks for
  int32_t count = 0;
  AttrList attrs;
  FIELDS(name, level, count, attrs)
};
using AttriPlusTable = std::vector<AttriPlusRow>;

struct AvatarMedalTask {
  int32_t id = 0;    // from 1 within the group
  int32_t type = 0;  // a TaskType value
  int32_t cond = 0;
  int32_t value = 0;  // the target level or count
  std::string desc;
  AwardList awards;
  FIELDS(id, type, cond, value, desc, awards)
};
struct AvatarMedalTaskGroup {
  std::string title;
  std::vector<AvatarMedalTask> taskList;
  FIELDS(title, taskList)
};
struct AvatarMedalTable {
  int32_t nNeedElementLv = 0;
  KeyedRows<std::string, int32_t> TaskType;
  std::vector<AvatarMedalTaskGroup> TaskCfg;
  FIELDS(nNeedElementLv, TaskType, TaskCfg)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<AttriPlusTable> SlotPlusCfg;
extern TableGlobal<AttriPlusTable> StonePlusCfg;
extern TableGlobal<AvatarMedalTable> AvatarMedalConfig;

// The gem bonus level whose rule data the bag's gem tip shows at the current level `level`:
// level 1 at 0, the top level (the number of rows) at the top or above, else level + 1.
// 0 without the table.
int32_t StoneRuleTipLevel(int32_t level);

void RegisterAttriMedalTables(ModuleRegistry& registry);
