/*
 * Loads the tower table into its global and answers two questions from the shared top layer:
 * whether a scene is that layer, and how its rank awards are titled. Both queries test the global
 * first, so before loading they give false and an empty list. The caller supplies the title texts,
 * and the results are copies.
 */
#include "config/server/all_round_tower_table.h"

#include <utility>

#include "base/format.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<AllRoundTowerTable> AllRoundTowerConfig{ServerModule(server_path::kAllRoundTowerConfig)};

namespace {

struct AllRoundTowerFile {
  AllRoundTowerTable AllRoundTowerConfig;
  FIELDS(AllRoundTowerConfig)
};

// Above this end rank a row stands for "every rank from beginRank on".
constexpr int32_t kOpenEndedRank = 100;

}  // namespace

bool IsAllRoundTowerTopScene(int32_t scene_id) {
  return AllRoundTowerConfig && AllRoundTowerConfig->CommonServerLayerConfig.sceneId == scene_id;
}

std::vector<TowerRankAwardEntry> AllRoundTowerRankAwards(std::string_view range_title,
                                                         std::string_view open_ended_title) {
  std::vector<TowerRankAwardEntry> out;
  if (!AllRoundTowerConfig) return out;
  for (const TowerRankAward& row : AllRoundTowerConfig->CommonServerLayerConfig.RankAwards) {
    // Either rank may be absent; this skip is what makes the dereferences below valid.
    if (!row.beginRank || !row.endRank) continue;
    TowerRankAwardEntry e;
    // Equality is tested first, so 150 to 150 is titled "150" and not open-ended. 101 to 99999
    // takes the open-ended title, while 51 to 100 still takes the range text because the
    // comparison is strict.
    if (*row.beginRank == *row.endRank) e.title = std::to_string(*row.beginRank);
    else if (*row.endRank > kOpenEndedRank) e.title = std::string(open_ended_title);
    else e.title = FormatText(range_title, *row.beginRank, *row.endRank);
    e.awards = row.Awards;
    out.push_back(std::move(e));
  }
  return out;
}

void RegisterAllRoundTowerTable(ModuleRegistry& registry) {
  RegisterGlobals<AllRoundTowerFile>(registry, ServerModule(server_path::kAllRoundTowerConfig),
                                     [](const std::string&, AllRoundTowerFile&& f) {
                                       AllRoundTowerConfig =
                                           std::make_shared<const AllRoundTowerTable>(std::move(f.AllRoundTowerConfig));
                                     });
}
