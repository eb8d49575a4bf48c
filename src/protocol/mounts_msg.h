#pragma once
// The older mount feature: the general mount's upgrade, the skin requests, the four pieces of
// ride equipment with their strengthening, soul infusion and the double-ride invitation. The
// ride appearance request answers through the role's attributes (ACTOR_DEFAULT_RIDE,
// ACTOR_MOUNT_APPEARANCE), the general mount's level and experience likewise (ACTOR_RIDE_LEVEL,
// ACTOR_MOUNT_EXP).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSTakeOnRideEquip = 8004,
  CSRideMountChangeAppear = 8005,
  // the mounts' requests from 8030, their server messages from 8080
  CSUpgradeGeneralMounts = 8030,
  CSMagicMountsInfo = 8031,
  CSMagicMountsUpgrade = 8032,
  CSTakeOffRideEquip = 8033,
  CSUpgradeRideEquip = 8034,
  CSRideEquipQHInfos = 8035,
  CSRideEquipInfos = 8036,
  CSUpgradeRideZhuHun = 8037,
  CSDoubleRideReq = 8038,
  CSDoubleRideSureReq = 8039,
  SCMountsDailyFreeCount = 8080,
  SCRideEquipBodyInfos = 8081,
  SCRideEquipTakeOnInfo = 8082,
  SCRideEquipTakeOffInfo = 8083,
  SCRideEquipQHInfos = 8084,
  SCRideEquipQHResult = 8085,
  SCRideZhuHunLevel = 8086,
  SCDoubleRideInvate = 8087,
  SCMagicMountsInfo = 8095,
  SCMagicMountsUpgrade = 8096,
};
}  // namespace msg_type

// One skin as the skin messages carry it.
struct MagicMountInfo {
  int32_t magicid = 0;     // the RideConfig id
  int32_t magiclevel = 0;  // 0: not activated
  double magictime = -1;   // end of a time limit in the message time unit; below 0: none
  FIELDS(magicid, magiclevel, magictime)
};

// ---- requests

// type: 0 an upgrade (activation, a star, the advance), 1 the experience item.
struct CSUpgradeGeneralMounts {
  MSG_CLASS(CSUpgradeGeneralMounts)
  int32_t type = 0;
  FIELDS(type)
};

// nRideAppearId: the appearance id (0: none).
struct CSRideMountChangeAppear {
  MSG_CLASS(CSRideMountChangeAppear)
  int32_t nRideAppearId = 0;
  FIELDS(nRideAppearId)
};

// Asks for the owned skins.
struct CSMagicMountsInfo {
  MSG_CLASS(CSMagicMountsInfo)
  NO_FIELDS()
};

// skinid: the skin (or double-ride mount) to activate or upgrade.
struct CSMagicMountsUpgrade {
  MSG_CLASS(CSMagicMountsUpgrade)
  int32_t skinid = 0;
  FIELDS(skinid)
};

// Puts on a piece of ride equipment: nSeries is the bag item's instance.
struct CSTakeOnRideEquip {
  MSG_CLASS(CSTakeOnRideEquip)
  int64_t nSeries = 0;
  FIELDS(nSeries)
};

// Takes off a piece of ride equipment: nSeries is the worn item's instance.
struct CSTakeOffRideEquip {
  MSG_CLASS(CSTakeOffRideEquip)
  int64_t nSeries = 0;
  FIELDS(nSeries)
};

// Strengthens the ride-equipment position nPos (1 to 4).
struct CSUpgradeRideEquip {
  MSG_CLASS(CSUpgradeRideEquip)
  int32_t nPos = 0;
  FIELDS(nPos)
};

// Asks for the strengthen levels of the four positions.
struct CSRideEquipQHInfos {
  MSG_CLASS(CSRideEquipQHInfos)
  NO_FIELDS()
};

// Asks for the worn ride equipment.
struct CSRideEquipInfos {
  MSG_CLASS(CSRideEquipInfos)
  NO_FIELDS()
};

// One soul-infusion level more.
struct CSUpgradeRideZhuHun {
  MSG_CLASS(CSUpgradeRideZhuHun)
  NO_FIELDS()
};

// Invites the player role_id to ride along on the double-ride mount.
struct CSDoubleRideReq {
  MSG_CLASS(CSDoubleRideReq)
  int64_t role_id = 0;
  FIELDS(role_id)
};

// Accepts the invitation of the player role_id.
struct CSDoubleRideSureReq {
  MSG_CLASS(CSDoubleRideSureReq)
  int64_t role_id = 0;
  FIELDS(role_id)
};

// ---- server messages

// dailyLeftCount: free upgrades left today; dailyTotalCount: free upgrades a day.
struct SCMountsDailyFreeCount {
  MSG_CLASS(SCMountsDailyFreeCount)
  int32_t dailyLeftCount = 0;
  int32_t dailyTotalCount = 0;
  FIELDS(dailyLeftCount, dailyTotalCount)
};

// tRideEquipInfo: the worn ride equipment, the bag's item records by position 1 to 4; a
// position not carried is empty.
struct SCRideEquipBodyInfos {
  MSG_CLASS(SCRideEquipBodyInfos)
  std::map<int32_t, MsgItemRecord> tRideEquipInfo;
  FIELDS(tRideEquipInfo)
};

// tTakeOnInfo: the item record put on; its item gives the position.
struct SCRideEquipTakeOnInfo {
  MSG_CLASS(SCRideEquipTakeOnInfo)
  MsgItemRecord tTakeOnInfo;
  FIELDS(tTakeOnInfo)
};

// tTakeOffInfo: the item record taken off; its item gives the position.
struct SCRideEquipTakeOffInfo {
  MSG_CLASS(SCRideEquipTakeOffInfo)
  MsgItemRecord tTakeOffInfo;
  FIELDS(tTakeOffInfo)
};

// tQHInfo: the strengthen level by position 1 to 4.
struct SCRideEquipQHInfos {
  MSG_CLASS(SCRideEquipQHInfos)
  std::map<int32_t, int32_t> tQHInfo;
  FIELDS(tQHInfo)
};

// nPos: the position strengthened (1 to 4); tPosQHLevel: its new strengthen level.
struct SCRideEquipQHResult {
  MSG_CLASS(SCRideEquipQHResult)
  int32_t nPos = 0;
  int32_t tPosQHLevel = 0;
  FIELDS(nPos, tPosQHLevel)
};

// nZhuhunLevel: the soul-infusion level.
struct SCRideZhuHunLevel {
  MSG_CLASS(SCRideZhuHunLevel)
  int32_t nZhuhunLevel = 0;
  FIELDS(nZhuhunLevel)
};

// name: the inviting player's name (player text); role_id: the inviting player's role id.
struct SCDoubleRideInvate {
  MSG_CLASS(SCDoubleRideInvate)
  std::string name;
  int64_t role_id = 0;
  FIELDS(name, role_id)
};

// The current mount's skins: magicData lists every skin the role holds. Without the field the message changes nothing, which an
// empty list does not mean.
struct SCMagicMountsInfo {
  MSG_CLASS(SCMagicMountsInfo)
  std::optional<std::vector<MagicMountInfo>> magicData;
  FIELDS(magicData)
};

// One skin activated or levelled: magicData is its record.
struct SCMagicMountsUpgrade {
  MSG_CLASS(SCMagicMountsUpgrade)
  std::optional<MagicMountInfo> magicData;
  FIELDS(magicData)
};

// The messages of this header, each named once: mounts_msg.cpp registers them and mounts_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MOUNTS_MESSAGES(X) \
  X(CSUpgradeGeneralMounts) X(CSRideMountChangeAppear) X(CSMagicMountsInfo) X(CSMagicMountsUpgrade) \
  X(CSTakeOnRideEquip) X(CSTakeOffRideEquip) X(CSUpgradeRideEquip) X(CSRideEquipQHInfos) X(CSRideEquipInfos) \
  X(CSUpgradeRideZhuHun) X(CSDoubleRideReq) X(CSDoubleRideSureReq) X(SCMountsDailyFreeCount) \
  X(SCRideEquipBodyInfos) X(SCRideEquipTakeOnInfo) X(SCRideEquipTakeOffInfo) X(SCRideEquipQHInfos) \
  X(SCRideEquipQHResult) X(SCRideZhuHunLevel) X(SCDoubleRideInvate) X(SCMagicMountsInfo) \
  X(SCMagicMountsUpgrade)
MOUNTS_MESSAGES(MSG_CODEC_EXTERN)
