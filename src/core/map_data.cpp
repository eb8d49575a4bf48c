/*
 * Stores what is known about scenes and answers lookups on it. Door, NPC and map-file records sit
 * in tables keyed by scene id, while the boss message is a single slot that counts only for the
 * scene it names. Scene tables, labels and the open-server day are fetched from their global
 * owners at each call, and a missing owner gives an empty answer or day 0.
 */
#include "core/map_data.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "base/log.h"
#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/scenes/door_route.h"
#include "config/server/map_labels_table.h"
#include "game/common/res_path_anim.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"

namespace {
// Gives GetDoorList something lasting to refer to when a scene has no record.
const std::vector<SceneDoor> kNoDoors;

std::shared_ptr<const SceneRecord> SceneTable(int32_t scene_id) {
  return ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(scene_id) : nullptr;
}

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// The whole number written as the tag's value (leading white space allowed), nothing when the
// tag is missing or holds no number.
std::optional<int> TagNumber(std::string_view text, std::string_view tag) {
  std::string_view v = MapData::GetXmlValue(text, tag);
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\n' || v.front() == '\r'))
    v.remove_prefix(1);
  int out = 0;
  // from_chars stops at the first character that does not fit, so "640px" gives 640 and "12.5"
  // gives 12; a number too big for int gives nothing.
  auto r = std::from_chars(v.data(), v.data() + v.size(), out);
  if (v.empty() || r.ec != std::errc()) return std::nullopt;
  return out;
}
}  // namespace

MapData::MapData() : Singleton(this, "[MapData] attempt to create singleton twice!") {}

MapData::~MapData() = default;

void MapData::SetDoorInfo(int count, std::unordered_map<int, SceneDoorHeader> table) {
  door_scene_list_ = std::move(table);
  door_scene_count_ = count;
}

void MapData::AddDoorInfo(int scene_id, const SceneDoorHeader& record) { door_scene_list_[scene_id] = record; }

const std::vector<SceneDoor>& MapData::GetDoorList(int scene_id) const {
  auto it = door_scene_list_.find(scene_id);
  return it == door_scene_list_.end() ? kNoDoors : it->second.door_list;
}

std::optional<SceneDoor> MapData::GetDoorCfg(int scene_id, int to_scene_id) const {
  static const SceneLookup lookup = [](int32_t id) { return SceneTable(id); };
  // The leading :: picks the free route search; without it the name would mean this method.
  auto route = ::GetDoorCfg(lookup, scene_id, to_scene_id);
  if (!route) return std::nullopt;
  return route->door;
}

void MapData::SetNpcList(int scene_id, std::vector<MapNpcEntry> npc_list) { npc_scene_list_[scene_id] = std::move(npc_list); }

const std::vector<MapNpcEntry>* MapData::GetServerNpcList(int scene_id) const {
  auto it = npc_scene_list_.find(scene_id);
  // Adding other scenes does not move the list, but the next SetNpcList for this scene replaces
  // its contents.
  return it == npc_scene_list_.end() ? nullptr : &it->second;
}

std::vector<SceneNpc> MapData::GetNpcList(int scene_id) {
  auto rec = SceneTable(scene_id);
  // Copied, because the record is only held for the length of this call.
  return rec ? rec->npcs : std::vector<SceneNpc>{};
}

std::vector<const MapLabel*> MapData::GetMapBossList(int scene_id) {
  if (!MapLabels) return {};
  return MapBossLabels(*MapLabels, scene_id, OpenServerDay());
}

// The results point into the caller's list, which must outlive them and stay unchanged.
std::vector<const MapLabel*> MapData::GetMapBossListServerDay(const std::vector<MapLabel>* list) {
  std::vector<const MapLabel*> out;
  if (!list) return out;
  const int day = OpenServerDay();
  for (const MapLabel& l : *list)
    if (MapLabelAppliesOn(l, day)) out.push_back(&l);
  return out;
}

std::pair<int, int> MapData::GetMapBossPos(int scene_id, int boss_id) {
  if (!MapLabels) return {-1, -1};
  return MapBossPos(*MapLabels, scene_id, boss_id);
}

std::string_view MapData::GetXmlValue(std::string_view text, std::string_view name) {
  // Only a bare opening tag matches, one with attributes does not. For a res_x tag at the start of
  // the text holding 40, the value starts at 7 and the closing tag at 9; the result is a view into
  // text and lives no longer than it.
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  size_t a = text.find(open);
  if (a == std::string_view::npos) return {};
  a += open.size();
  size_t b = text.find(close, a);
  if (b == std::string_view::npos) return {};
  return text.substr(a, b - a);
}

MapXmlConfig MapData::ParseMapXml(int scene_id, std::string_view text) {
  MapXmlConfig c;
  c.id = c.res_id = scene_id;
  c.res_x = TagNumber(text, "res_x");
  c.res_y = TagNumber(text, "res_y");
  c.pixel_width = TagNumber(text, "pixel_width");
  c.pixel_height = TagNumber(text, "pixel_height");
  c.logic_width = TagNumber(text, "logic_width");
  c.logic_height = TagNumber(text, "logic_height");
  return c;
}

const MapXmlConfig* MapData::GetMapXmlConfig(int scene_id) {
  auto it = map_xml_cfg_list_.find(scene_id);
  if (it != map_xml_cfg_list_.end()) return &it->second;
  std::string path = Settings::AssetsDir() + "/" + ResPath::GetGameMapConfigPath(scene_id);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ErrorLog("[MapData] cannot read map file ", path);
    return nullptr;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Elements of an unordered_map stay in place and no entry is erased here, so the pointer remains
  // good as the table grows.
  return &map_xml_cfg_list_.emplace(scene_id, ParseMapXml(scene_id, text)).first->second;
}

void MapData::SetBossInfo(const SCMapBossInfo& msg) {
  BossInfo info;
  info.sceneId = msg.sceneId;
  info.bossList.reserve(msg.bossList.size());
  for (const MapBossEntry& e : msg.bossList) {
    // Tile 0 is accepted; only negative coordinates count as missing.
    if (e.bossId <= 0 || e.x < 0 || e.y < 0) {
      DebugLog("[MapData] boss entry of scene ", msg.sceneId, " without boss id or tile left out (boss ", e.bossId,
               " at ", e.x, ",", e.y, ")");
      continue;
    }
    info.bossList.push_back(e);
  }
  // Replaces the old message whole, even when no entry was kept.
  bossInfo_ = std::move(info);
}

std::vector<MapBossEntry>& MapData::GetBossList() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (bossInfo_ && bossInfo_->sceneId == scene_id) return bossInfo_->bossList;
  // Callers may have written into the list handed out before, so it is emptied each time.
  no_bosses_.clear();
  return no_bosses_;
}

void MapData::SaveClickLayoutPostion(int scene_id, int x, int y) {
  map_view_sceneId_ = scene_id;
  map_view_x_ = x;
  map_view_y_ = y;
}
