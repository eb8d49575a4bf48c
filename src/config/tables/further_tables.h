#pragma once
// Generated client tables that ship without a reader in the client: monsters, scene music and
// named sounds, scheduled news, the update notice, the channel adaptation table and the empty
// table. Blank numeric cells of the sheets are absent values here.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

// Display flags of a monster; a row without them has none set.
struct MonsterFlags {
  bool DenyShowBossName = false;  // the map shows no name for this boss
  FIELDS(DenyShowBossName)
};

struct MonsterCfg {
  int32_t id = 0;
  int32_t type = 0;
  std::string name;
  int32_t monsterai = 0;
  int32_t level = 0;
  double scale = 1;
  int32_t resid = 0;
  int32_t hp_show_bar = 0;
  int32_t is_attacked = 0;
  std::optional<int32_t> attack_sound;
  std::optional<int32_t> dead_sound;
  std::optional<int32_t> is_show_world_level;
  std::optional<int32_t> hit_sound;
  int32_t dietype = 0;
  MonsterFlags flags;
  FIELDS(id, type, name, monsterai, level, scale, resid, hp_show_bar, is_attacked, attack_sound, dead_sound,
         is_show_world_level, hit_sound, dietype, flags)
};

struct MonsterTable {
  KeyedRows<int32_t, MonsterCfg> monster_list;
  FIELDS(monster_list)
};

struct SceneAudioCfg {
  int32_t scene_id = 0;
  int32_t audio_id = 0;  // background music res/audio/background/<id>.mp3
  FIELDS(scene_id, audio_id)
};

struct AudioTable {
  KeyedRows<int32_t, SceneAudioCfg> scene;
  std::vector<KeyedRows<std::string, std::string>> other;  // one record: sound name -> sound key
  FIELDS(scene, other)
};

struct ShowNewsCfg {
  int32_t show_id = 0;
  int32_t open_day = 0;
  int32_t close_day = 0;
  int32_t week_day = 0;
  std::string time1;  // "hh:mm"
  int32_t continueTime = 0;
  std::string content;
  FIELDS(show_id, open_day, close_day, week_day, time1, continueTime, content)
};

struct ShowNewsTable {
  KeyedRows<int32_t, ShowNewsCfg> show_cfg;
  FIELDS(show_cfg)
};

struct UpdateNoticeReward {
  int32_t item_id = 0;
  int32_t num = 0;
  int32_t is_bind = 0;
  FIELDS(item_id, num, is_bind)
};

struct UpdateNoticeCfg {
  int32_t is_reward_item = 0;
  UpdateNoticeReward reward_item;
  std::string explain;
  std::string foreshow;
  FIELDS(is_reward_item, reward_item, explain, foreshow)
};

struct UpdateNoticeTable {
  std::vector<UpdateNoticeCfg> other;
  FIELDS(other)
};

struct AgentAdaptCfg {
  std::string spid;
  std::string game_name;
  std::string spec_id;  // "" or ids joined by "#"
  std::string spec_contect;
  std::string spec_contect_2;
  std::string contect;
  std::string contect_2;
  FIELDS(spid, game_name, spec_id, spec_contect, spec_contect_2, contect, contect_2)
};

struct AgentAdaptTable {
  std::vector<AgentAdaptCfg> agent_adapt;
  FIELDS(agent_adapt)
};

// The empty table `_auto`.
struct EmptyAutoTable {
  int32_t unused_ = 0;  // FIELDS needs one member; the shipped table has no keys
  FIELDS(unused_)
};

class ModuleRegistry;
// Registers the loader of the monster, audio, news, update notice, agent and empty tables with the module registry.
void RegisterFurtherTables(ModuleRegistry& registry);
