/*
 * Loads the dragon ball table and looks up upgrade costs and attributes by ball, then level. Both
 * lookups go through two nested lists counted from 1, and a missing ball or level ends in null or
 * an empty list.
 */
#include "config/server/dragon_ball_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DragonBallSystemTable> DragonBallSystemConfig{ServerModule(server_path::kDragonBallSystemConfig)};

namespace {

struct DragonBallFile {
  DragonBallSystemTable DragonBallSystemConfig;
  FIELDS(DragonBallSystemConfig)
};

}  // namespace

const ConsumeList* DragonBallUpgradeCost(const DragonBallSystemTable& t, int32_t ball, int32_t level) {
  const std::vector<ConsumeList>* levels = Nth(t.Consumes, ball);
  // The cost is stored at the level it reaches: going from level 0 to 1 reads entry 1, and from 4
  // to 5 entry 5.
  return levels ? Nth(*levels, level + 1) : nullptr;
}

AttrList DragonBallAttrs(const DragonBallSystemTable& t, int32_t ball, int32_t level, int32_t job) {
  const std::vector<DragonBallLevelRow>* levels = Nth(t.LevelAttr, ball);
  const DragonBallLevelRow* row = levels ? Nth(*levels, level) : nullptr;
  if (!row) return {};
  AttrList out;
  // An entry that names no profession is dropped here; those meant for all belong in annexAttr.
  for (const AttrEntry& e : row->attr)
    if (e.job && *e.job == job) out.push_back(e);
  // Appended without merging, so an attribute found in both lists appears twice and the reader
  // must add the two up.
  out.insert(out.end(), row->annexAttr.begin(), row->annexAttr.end());
  return out;
}

void RegisterDragonBallTable(ModuleRegistry& registry) {
  RegisterGlobals<DragonBallFile>(registry, ServerModule(server_path::kDragonBallSystemConfig),
                                  [](const std::string&, DragonBallFile&& f) {
                                    DragonBallSystemConfig =
                                        std::make_shared<const DragonBallSystemTable>(std::move(f.DragonBallSystemConfig));
                                  });
}
