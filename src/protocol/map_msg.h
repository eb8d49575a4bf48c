#pragma once
// The scene map: the server's door and NPC lists of a scene, the boss positions of the current
// scene, and the common teleport request that every feature's teleport goes through.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // scene map (requests from 9001, server messages from 9051)
  CSCommonTelePort = 9001,
  CSMapBossInfoReq = 9002,
  CSWorldBossBackReq = 9003,
  SCDoorConfig = 9051,
  SCNpcConfig = 9052,
  SCMapBossInfo = 9053,
};
}  // namespace msg_type

// The server's door list of a scene; the client takes doors from the scene tables instead.
struct SCDoorConfig {
  MSG_CLASS(SCDoorConfig)
  NO_FIELDS()
};

// npc_id; name; x, y: its tile.
struct MapNpcEntry {
  int32_t npc_id = 0;
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(npc_id, name, x, y)
};

// scene_id: the scene; npc_list: its NPCs as the server places them.
struct SCNpcConfig {
  MSG_CLASS(SCNpcConfig)
  int32_t scene_id = 0;
  std::vector<MapNpcEntry> npc_list;
  FIELDS(scene_id, npc_list)
};

// One boss of the scene. bossId: its monster id (0: not sent); x, y: its tile (-1: not sent);
// bossName; bossCamp: the camp of a totem monster. refreshTime is the client's own: the server
// mini-time of the next refresh, written into entries of cross-server boss scenes (0: none).
struct MapBossEntry {
  int32_t bossId = 0;
  int32_t x = -1;
  int32_t y = -1;
  std::string bossName;
  int32_t bossCamp = 0;
  double refreshTime = 0;
  FIELDS(bossId, x, y, bossName, bossCamp)
};

// sceneId: the scene the list belongs to; bossList: its bosses.
struct SCMapBossInfo {
  MSG_CLASS(SCMapBossInfo)
  int32_t sceneId = 0;
  std::vector<MapBossEntry> bossList;
  FIELDS(sceneId, bossList)
};

// transmit_type: a TelePort member (config/tables/map_config_table.h) or a feature table's transmit type; param_value_1..3: its
// parameters, 0 where the type takes fewer.
struct CSCommonTelePort {
  MSG_CLASS(CSCommonTelePort)
  int32_t transmit_type = 0;
  int32_t param_value_1 = 0;
  int32_t param_value_2 = 0;
  int32_t param_value_3 = 0;
  FIELDS(transmit_type, param_value_1, param_value_2, param_value_3)
};

// Asks for SCMapBossInfo of the role's current scene.
struct CSMapBossInfoReq {
  MSG_CLASS(CSMapBossInfoReq)
  NO_FIELDS()
};

// Leave the boss scene and go back.
struct CSWorldBossBackReq {
  MSG_CLASS(CSWorldBossBackReq)
  NO_FIELDS()
};

// The messages of this header, each named once: map_msg.cpp registers them and map_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MAP_MESSAGES(X) \
  X(SCDoorConfig) X(SCNpcConfig) X(SCMapBossInfo) X(CSCommonTelePort) X(CSMapBossInfoReq) X(CSWorldBossBackReq)
MAP_MESSAGES(MSG_CODEC_EXTERN)
