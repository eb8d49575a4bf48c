/*
 * Turns the label file into the table of boss labels by scene and answers lookups on it. Loading
 * resolves each name reference to text once, so the lookups work on finished strings. The lookups
 * take the table as an argument instead of reading the global, and both go through the same search
 * for a scene's entry.
 */
#include "config/server/map_labels_table.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/server/lang_ref.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<MapLabelsTable> MapLabels{ServerModule(server_path::kMapLabels)};

namespace {

// Differs from MapLabel in the name alone, which is still a reference here; a field added to one
// must be added to the other and copied in DefineMapLabels.
struct MapLabelFileRow {
  LangRef name;
  int32_t size = 0;
  std::string color;
  std::string filterColor;
  int32_t BossId = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::string monster;
  std::optional<std::vector<int32_t>> limitDay;
  FIELDS(name, size, color, filterColor, BossId, x, y, monster, limitDay)
};
struct MapLabelFileScene {
  int32_t sceneId = 0;
  std::vector<MapLabelFileRow> labels;
  FIELDS(sceneId, labels)
};
struct MapLabelsFile {
  std::vector<MapLabelFileScene> MapLabels;
  FIELDS(MapLabels)
};

// Builds the whole table locally and assigns the global last, so a partly converted table is not
// visible through it.
void DefineMapLabels(const std::string& path, MapLabelsFile&& f) {
  MapLabelsTable scenes;
  scenes.reserve(f.MapLabels.size());
  for (MapLabelFileScene& s : f.MapLabels) {
    MapLabelScene scene;
    scene.sceneId = s.sceneId;
    for (MapLabelFileRow& r : s.labels) {
      MapLabel l;
      // A missing name leaves the label without text; the label itself is kept.
      l.name = ResolveLangRef(r.name, Str(path, ": scene ", s.sceneId, " boss ", r.BossId, " name"));
      l.size = r.size;
      l.color = std::move(r.color);
      l.filterColor = std::move(r.filterColor);
      l.BossId = r.BossId;
      l.x = r.x;
      l.y = r.y;
      l.monster = std::move(r.monster);
      l.limitDay = std::move(r.limitDay);
      // Checks l and not r, whose vector was moved out just above. The faulty label stays in the
      // table: MapBossLabels leaves it out, yet MapBossPos can still return its tile.
      if (l.limitDay && l.limitDay->size() != 2)
        ErrorLog("[ServerConfig] ", path, ": scene ", s.sceneId, " boss ", r.BossId,
                 " limitDay is not {first, last}; the label is not shown");
      scene.labels.push_back(std::move(l));
    }
    scenes.push_back(std::move(scene));
  }
  MapLabels = std::make_shared<const MapLabelsTable>(std::move(scenes));
}

// Returns the first match, so a second entry for the same scene would not be reached. The pointer
// leads into t.
const MapLabelScene* SceneEntry(const MapLabelsTable& t, int32_t scene_id) {
  auto it = std::find_if(t.begin(), t.end(), [&](const MapLabelScene& s) { return s.sceneId == scene_id; });
  return it == t.end() ? nullptr : &*it;
}

}  // namespace

// The size test comes first because it guards the two index reads. With {3, 7}, days 3 and 7 apply
// and day 8 does not.
bool MapLabelAppliesOn(const MapLabel& l, int32_t open_server_day) {
  if (!l.limitDay) return true;
  return l.limitDay->size() == 2 && (*l.limitDay)[0] <= open_server_day && open_server_day <= (*l.limitDay)[1];
}

// The pointers lead into t, so the caller must keep the table alive while using them.
std::vector<const MapLabel*> MapBossLabels(const MapLabelsTable& t, int32_t scene_id, int32_t open_server_day) {
  std::vector<const MapLabel*> out;
  if (const MapLabelScene* s = SceneEntry(t, scene_id))
    for (const MapLabel& l : s->labels)
      if (MapLabelAppliesOn(l, open_server_day)) out.push_back(&l);
  return out;
}

// If a boss has several labels in the scene, the first one gives the tile.
std::pair<int32_t, int32_t> MapBossPos(const MapLabelsTable& t, int32_t scene_id, int32_t boss_id) {
  if (const MapLabelScene* s = SceneEntry(t, scene_id))
    for (const MapLabel& l : s->labels)
      if (l.BossId == boss_id) return {l.x, l.y};
  return {-1, -1};
}

void RegisterMapLabelsTable(ModuleRegistry& registry) {
  RegisterGlobals<MapLabelsFile>(registry, ServerModule(server_path::kMapLabels), DefineMapLabels);
}
