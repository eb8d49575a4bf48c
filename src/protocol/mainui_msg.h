#pragma once
// Main HUD: the attack mode, the on-hook guide, the relive ring's cooldown, the treasure-map dig
// and the daily first-click marks, with the small requests the HUD parts send.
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
  // main HUD (from 2101 up, requests first)
  CSSetPKMode = 2101,
  CSRideMountReq = 2102,
  CSDailyRecordReq = 2103,
  CSCancelDoubleRide = 2104,
  CSWabaofly = 2105,
  SCPKModeChange = 2151,
  SCOpenOnHookGuide = 2152,
  SCEquipReliveRingCd = 2153,
  SCUseTreasureMap = 2154,
  SCDailyRecord = 2155,
  SCWabao = 2156,
  SCGetShowExpEffect = 2157,
};
}  // namespace msg_type

// mode: the role's attack mode now in force.
struct SCPKModeChange {
  MSG_CLASS(SCPKModeChange)
  int32_t mode = 0;
  FIELDS(mode)
};

// on_hook_type: 1 asks the HUD to ring its automatic-fight button; any other value starts the
// automatic fight unless it runs already.
struct SCOpenOnHookGuide {
  MSG_CLASS(SCOpenOnHookGuide)
  int32_t on_hook_type = 0;
  FIELDS(on_hook_type)
};

// cd_time: seconds until the relive ring can be used again.
struct SCEquipReliveRingCd {
  MSG_CLASS(SCEquipReliveRingCd)
  int32_t cd_time = 0;
  FIELDS(cd_time)
};

// A place to dig: sceneId (0: no place, the dig panel closes), x, y (tiles) and series, the
// instance key of the treasure-map item that was used.
struct TreasureMapInfo {
  int32_t sceneId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int64_t series = 0;
  FIELDS(sceneId, x, y, series)
};

// info: the place the used map points at, one record, or none when only the count changed;
// useCount: the maps used today.
struct SCUseTreasureMap {
  MSG_CLASS(SCUseTreasureMap)
  std::vector<TreasureMapInfo> info;
  int32_t useCount = 0;
  FIELDS(info, useCount)
};

// data: the day's first-click mask; bit i set: the HUD entry owning bit i was clicked today.
struct SCDailyRecord {
  MSG_CLASS(SCDailyRecord)
  int64_t data = 0;
  FIELDS(data)
};

// isOk: 1 when the teleport to the dig place succeeded.
struct SCWabao {
  MSG_CLASS(SCWabao)
  int32_t isOk = 0;
  FIELDS(isOk)
};

// mode: the attack mode the player picked.
struct CSSetPKMode {
  MSG_CLASS(CSSetPKMode)
  int32_t mode = 0;
  FIELDS(mode)
};

// nOpType: 1 mount, 2 dismount; nShowType: how the mount shows (0 by default).
struct CSRideMountReq {
  MSG_CLASS(CSRideMountReq)
  int32_t nOpType = 0;
  int32_t nShowType = 0;
  FIELDS(nOpType, nShowType)
};

// data: the client's mask with the clicked entry's bit set; index: that bit. The server keeps
// the mask itself and sets only bit `index` of it; `data` is carried for older servers.
struct CSDailyRecordReq {
  MSG_CLASS(CSDailyRecordReq)
  int64_t data = 0;
  int32_t index = 0;
  FIELDS(data, index)
};

// Leaves the double ride.
struct CSCancelDoubleRide {
  MSG_CLASS(CSCancelDoubleRide)
  NO_FIELDS()
};

// series: the treasure-map item whose place the role teleports to.
struct CSWabaofly {
  MSG_CLASS(CSWabaofly)
  int64_t series = 0;
  FIELDS(series)
};

// The experience flight to the bag button: the role's current and maximum experience, each as
// its low and high 32-bit halves. The flight starts on the message alone.
struct SCGetShowExpEffect {
  MSG_CLASS(SCGetShowExpEffect)
  uint32_t cur_exp_l = 0;
  uint32_t cur_exp_h = 0;
  uint32_t max_exp_l = 0;
  uint32_t max_exp_h = 0;
  FIELDS(cur_exp_l, cur_exp_h, max_exp_l, max_exp_h)
};

// The messages of this header, each named once: mainui_msg.cpp registers them and mainui_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MAINUI_MESSAGES(X) \
  X(SCPKModeChange) X(SCOpenOnHookGuide) X(SCEquipReliveRingCd) X(SCUseTreasureMap) X(SCDailyRecord) X(SCWabao) \
  X(CSSetPKMode) X(CSRideMountReq) X(CSDailyRecordReq) X(CSCancelDoubleRide) X(CSWabaofly) \
  X(SCGetShowExpEffect)
MAINUI_MESSAGES(MSG_CODEC_EXTERN)
