#pragma once
// The story trigger tables (module Story/StoryTriggerConfig): which story of STORY_LIST plays
// when a task starts or ends, a monster dies, a dungeon ends or the role enters a scene (and the
// monster-attack stories the server starts), and
// what follows it: a walk to a spot (endFindPath: scene id, tile x, tile y, monster id), the
// walk's end action (a MoveEndType number), a guide, a window to open (name and tab).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kStoryTriggerConfig = "Story/StoryTriggerConfig";
}  // namespace server_path

struct StoryTriggerRow {
  std::optional<int32_t> story_index;
  std::vector<int32_t> endFindPath;  // empty: no walk
  std::optional<int32_t> end_type;
  std::optional<int32_t> StartGuideId;
  std::vector<std::string> openView;  // {window name, tab}; empty: none
  FIELDS(story_index, endFindPath, end_type, StartGuideId, openView)
};

using StoryTriggerTable = KeyedRows<int32_t, StoryTriggerRow>;

struct StoryTriggerConfig {
  StoryTriggerTable TaskStart_Stroy;    // by task id
  StoryTriggerTable TaskEnd_Stroy;      // by task id
  StoryTriggerTable Monster_Die_Story;  // by monster id
  StoryTriggerTable FubenEnd_Stroy;     // by dungeon id
  StoryTriggerTable Scene_story;        // by scene id
  StoryTriggerTable Attack_Mon_Story;   // the monster-attack stories the server starts, by row id
  FIELDS(TaskStart_Stroy, TaskEnd_Stroy, Monster_Die_Story, FubenEnd_Stroy, Scene_story, Attack_Mon_Story)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<StoryTriggerConfig> StoryTriggerTables;

void RegisterStoryTriggerTables(ModuleRegistry& registry);
