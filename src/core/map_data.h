#pragma once
// MapData: the scene map's model. It keeps the door records of the scenes the role has been in
// (what the map window draws door marks for), the NPC lists the server sent, the last boss
// positions message, the sizes read from each scene's map file, the window's click memory and
// the random-teleport flag; and it answers the door route search that walking into another
// scene needs, and the boss labels of a scene.
//
// The door table, the NPC lists and the map-file records only grow during a run; the boss
// message is replaced by the next one and read only while the role is in its scene.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/scenes/scene_record.h"
#include "protocol/map_msg.h"

struct MapLabel;

// The sizes in a map file; a tag the file lacks has no value.
struct MapXmlConfig {
  int id = 0;
  int res_id = 0;
  std::optional<int> res_x, res_y;
  std::optional<int> pixel_width, pixel_height;
  std::optional<int> logic_width, logic_height;
};

class MapData : public Singleton<MapData> {
 public:
  MapData();
  ~MapData();
  MapData(const MapData&) = delete;
  MapData& operator=(const MapData&) = delete;

  // --- door table: scene id -> that scene's door record (a scene table's `doors`)
  void SetDoorInfo(int count, std::unordered_map<int, SceneDoorHeader> table);
  void AddDoorInfo(int scene_id, const SceneDoorHeader& record);
  // Empty for a scene without a record.
  const std::vector<SceneDoor>& GetDoorList(int scene_id) const;
  int door_scene_count() const { return door_scene_count_; }

  // The door of scene_id where the walk towards to_scene_id starts, over the scene tables: none
  // for the same scene, for no route, and for a broken table on the way (logged with its scene).
  std::optional<SceneDoor> GetDoorCfg(int scene_id, int to_scene_id) const;

  // --- NPCs
  void SetNpcList(int scene_id, std::vector<MapNpcEntry> npc_list);
  // What the server last sent for the scene; null when nothing.
  const std::vector<MapNpcEntry>* GetServerNpcList(int scene_id) const;
  // The scene table's NPCs; empty without a table.
  static std::vector<SceneNpc> GetNpcList(int scene_id);

  // --- boss labels of the scene map
  // The labels of the scene's first label row that apply on today's open-server day.
  static std::vector<const MapLabel*> GetMapBossList(int scene_id);
  // The labels of the list that apply on today's open-server day, in order; empty for none.
  static std::vector<const MapLabel*> GetMapBossListServerDay(const std::vector<MapLabel>* list);
  // A boss's tile among the scene's labels whatever the day; (-1, -1) when none.
  static std::pair<int, int> GetMapBossPos(int scene_id, int boss_id);

  // --- map files ("config/map/<id>.xml")
  // Read once per scene and kept; nothing (logged) when the file cannot be read, and a later
  // request tries again.
  const MapXmlConfig* GetMapXmlConfig(int scene_id);
  static MapXmlConfig ParseMapXml(int scene_id, std::string_view text);
  // The text between the first <name> and the nearest </name> after it; "" without such a pair.
  static std::string_view GetXmlValue(std::string_view text, std::string_view name);

  // --- boss positions of the current scene
  // Stores the message; entries without a boss id or a tile are left out (logged).
  void SetBossInfo(const SCMapBossInfo& msg);
  // The stored list while its scene is the current one, else an empty list. The list is the
  // stored message's own: refresh times written into it stay until the next message.
  std::vector<MapBossEntry>& GetBossList();
  // Completes a boss list of a cross-server boss scene with the bosses' next refresh times and
  // with the scene's bosses the list lacks that have not refreshed yet; elsewhere nothing.
  void BossDeathRefresh(std::vector<MapBossEntry>& list);

  // --- the map window's memory
  void SaveClickLayoutPostion(int scene_id, int x, int y);
  std::tuple<int, int, int> GetClickLayoutPosition() const { return {map_view_sceneId_, map_view_x_, map_view_y_}; }
  void SetIsUseRandomTram(bool flag) { is_use_random_item_ = flag; }
  bool IsUseRandomTram() const { return is_use_random_item_; }

 private:
  struct BossInfo {
    int sceneId = 0;
    std::vector<MapBossEntry> bossList;
  };

  std::unordered_map<int, SceneDoorHeader> door_scene_list_;
  int door_scene_count_ = 0;
  std::unordered_map<int, std::vector<MapNpcEntry>> npc_scene_list_;
  std::optional<BossInfo> bossInfo_;
  std::vector<MapBossEntry> no_bosses_;  // handed out, emptied first, while the list does not apply
  std::unordered_map<int, MapXmlConfig> map_xml_cfg_list_;
  int map_view_sceneId_ = 0, map_view_x_ = 0, map_view_y_ = 0;
  bool is_use_random_item_ = false;
};
