#pragma once
// The festival host windows' server messages: per host window that the server drives, its state
// (open flag and end time) and its info (the records of some or all of its sub-activities), and
// the consumption wheel's awards of the Hungry Ghost window. Host windows 3, 11, 12, 15, 24 and
// 28 get none from the server. Numbers of the festival area (festival_msg.h holds the requests):
// 19051 - 19095.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/festival_records.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCBackStageActTenInfo = 19051,
  SCBackStageActTenState = 19052,
  SCMidAutumnInfo = 19053,
  SCMidAutumnState = 19054,
  SCNationalDayInfo = 19055,
  SCNationalDayState = 19056,
  SCDragonGiftInfo = 19057,
  SCDragonGiftState = 19058,
  SCGoodGiftInfo = 19059,
  SCGoodGiftState = 19060,
  SCLuckyKoiInfo = 19061,
  SCLuckyKoiState = 19062,
  SCYunJinInfo = 19063,
  SCYunJinState = 19064,
  SCChristmasInfo = 19065,
  SCChristmasState = 19066,
  SCYuanDanActInfo = 19067,
  SCYuanDanState = 19068,
  SCQingMingActInfo = 19069,
  SCQingMingState = 19070,
  SCMotherDayActInfo = 19071,
  SCMotherDayState = 19072,
  SCDragonTreasureInfo = 19073,
  SCDragonTreasureState = 19074,
  SCDragonBattleInfo = 19075,
  SCDragonBattleState = 19076,
  SCHuaShenActInfo = 19077,
  SCHuaShenActState = 19078,
  SCSingleDayActInfo = 19079,
  SCSingleDayActState = 19080,
  SCQixiActInfo = 19081,
  SCQixiActState = 19082,
  SCBackstageActInfo = 19083,
  SCBackstageActState = 19084,
  SCHungryGhostFestivalInfo = 19085,
  SCHungryGhostFestivalState = 19086,
  SCConsumeTurntableAwards = 19087,
  SCteachersDayInfo = 19088,
  SCteachersDayState = 19089,
  SCActivityView25DayInfo = 19090,
  SCActivityView25DayState = 19091,
  SCHalloweenInfo = 19092,
  SCHalloweenState = 19093,
  SCXianbaoInfo = 19094,
  SCXianbaoState = 19095,
};
}  // namespace msg_type

// A host window's state: `nState` above 0 while the activity is open (0 or below: closed),
// `nEndTime` the activity's end in the server's Unix seconds.
#define FESTIVAL_STATE_MESSAGE(Name) \
  struct Name {                      \
    MSG_CLASS(Name)                  \
    int32_t nState = 0;              \
    int64_t nEndTime = 0;            \
    FIELDS(nState, nEndTime)         \
  };
// A host window's info: `nType` the server type of the one sub-activity it carries, or 0 for
// all of them; `tData` server type -> that sub-activity's record, kept as its bytes (its shape
// is the page kind's that the window's table names for the server type); `nOpenDay` the
// activity's current day, read by the windows whose rule takes it.
#define FESTIVAL_INFO_MESSAGE(Name)                 \
  struct Name {                                     \
    MSG_CLASS(Name)                                 \
    int32_t nType = 0;                              \
    std::map<int32_t, FestivalSubRecord> tData;     \
    std::optional<int32_t> nOpenDay;                \
    FIELDS(nType, tData, nOpenDay)                  \
  };

// Host window 1, back-office activity set ten.
FESTIVAL_STATE_MESSAGE(SCBackStageActTenState)
FESTIVAL_INFO_MESSAGE(SCBackStageActTenInfo)
// Host window 2, Mid-Autumn.
FESTIVAL_STATE_MESSAGE(SCMidAutumnState)
FESTIVAL_INFO_MESSAGE(SCMidAutumnInfo)
// Host window 4, National Day.
FESTIVAL_STATE_MESSAGE(SCNationalDayState)
FESTIVAL_INFO_MESSAGE(SCNationalDayInfo)
// Host window 5, dragon gift.
FESTIVAL_STATE_MESSAGE(SCDragonGiftState)
FESTIVAL_INFO_MESSAGE(SCDragonGiftInfo)
// Host window 6, good gift.
FESTIVAL_STATE_MESSAGE(SCGoodGiftState)
FESTIVAL_INFO_MESSAGE(SCGoodGiftInfo)
// Host window 7, lucky koi.
FESTIVAL_STATE_MESSAGE(SCLuckyKoiState)
FESTIVAL_INFO_MESSAGE(SCLuckyKoiInfo)
// Host window 8, brocade repay.
FESTIVAL_STATE_MESSAGE(SCYunJinState)
FESTIVAL_INFO_MESSAGE(SCYunJinInfo)
// Host window 9, Christmas.
FESTIVAL_STATE_MESSAGE(SCChristmasState)
FESTIVAL_INFO_MESSAGE(SCChristmasInfo)
// Host window 10, New Year's Day.
FESTIVAL_STATE_MESSAGE(SCYuanDanState)
FESTIVAL_INFO_MESSAGE(SCYuanDanActInfo)
// Host window 13, tomb-sweeping day.
FESTIVAL_STATE_MESSAGE(SCQingMingState)
FESTIVAL_INFO_MESSAGE(SCQingMingActInfo)
// Host window 14, Mother's Day.
FESTIVAL_STATE_MESSAGE(SCMotherDayState)
FESTIVAL_INFO_MESSAGE(SCMotherDayActInfo)
// Host window 16, dragon treasure.
FESTIVAL_STATE_MESSAGE(SCDragonTreasureState)
FESTIVAL_INFO_MESSAGE(SCDragonTreasureInfo)
// Host window 17, Dragon Boat festival.
FESTIVAL_STATE_MESSAGE(SCDragonBattleState)
FESTIVAL_INFO_MESSAGE(SCDragonBattleInfo)
// Host window 18, transformation.
FESTIVAL_STATE_MESSAGE(SCHuaShenActState)
FESTIVAL_INFO_MESSAGE(SCHuaShenActInfo)
// Host window 19, Singles' Day.
FESTIVAL_STATE_MESSAGE(SCSingleDayActState)
FESTIVAL_INFO_MESSAGE(SCSingleDayActInfo)
// Host window 20, Qixi.
FESTIVAL_STATE_MESSAGE(SCQixiActState)
FESTIVAL_INFO_MESSAGE(SCQixiActInfo)
// Host window 21, back-office activity set 31.
FESTIVAL_STATE_MESSAGE(SCBackstageActState)
FESTIVAL_INFO_MESSAGE(SCBackstageActInfo)
// Host window 22, Hungry Ghost festival.
FESTIVAL_STATE_MESSAGE(SCHungryGhostFestivalState)
FESTIVAL_INFO_MESSAGE(SCHungryGhostFestivalInfo)
// The consumption wheel's last draw: `awards` the rewards it granted, in the order drawn (the
// question bank's draws of host window 23 answer with it too).
struct SCConsumeTurntableAwards {
  MSG_CLASS(SCConsumeTurntableAwards)
  std::vector<FestivalRewardItem> awards;
  FIELDS(awards)
};
// Host window 23, Teachers' Day.
FESTIVAL_STATE_MESSAGE(SCteachersDayState)
FESTIVAL_INFO_MESSAGE(SCteachersDayInfo)
// Host window 25, baby.
FESTIVAL_STATE_MESSAGE(SCActivityView25DayState)
FESTIVAL_INFO_MESSAGE(SCActivityView25DayInfo)
// Host window 26, Halloween.
FESTIVAL_STATE_MESSAGE(SCHalloweenState)
FESTIVAL_INFO_MESSAGE(SCHalloweenInfo)
// Host window 27, treasure competition.
FESTIVAL_STATE_MESSAGE(SCXianbaoState)
// Its info names the activity's day `open_day` (the other fields as in the other windows').
struct SCXianbaoInfo {
  MSG_CLASS(SCXianbaoInfo)
  int32_t nType = 0;
  std::map<int32_t, FestivalSubRecord> tData;
  std::optional<int32_t> open_day;
  FIELDS(nType, tData, open_day)
};

#define FESTIVAL_INFO_MESSAGES_1(X) \
  X(SCBackStageActTenInfo) \
  X(SCBackStageActTenState) \
  X(SCMidAutumnInfo) \
  X(SCMidAutumnState) \
  X(SCNationalDayInfo) \
  X(SCNationalDayState) \
  X(SCDragonGiftInfo) \
  X(SCDragonGiftState) \
  X(SCGoodGiftInfo) \
  X(SCGoodGiftState) \
  X(SCLuckyKoiInfo) \
  X(SCLuckyKoiState) \
  X(SCYunJinInfo) \
  X(SCYunJinState) \
  X(SCChristmasInfo) \
  X(SCChristmasState) \
  X(SCYuanDanActInfo) \
  X(SCYuanDanState) \
  X(SCQingMingActInfo) \
  X(SCQingMingState) \
  X(SCMotherDayActInfo) \
  X(SCMotherDayState) \
  X(SCDragonTreasureInfo)

#define FESTIVAL_INFO_MESSAGES_2(X) \
  X(SCDragonTreasureState) \
  X(SCDragonBattleInfo) \
  X(SCDragonBattleState) \
  X(SCHuaShenActInfo) \
  X(SCHuaShenActState) \
  X(SCSingleDayActInfo) \
  X(SCSingleDayActState) \
  X(SCQixiActInfo) \
  X(SCQixiActState) \
  X(SCBackstageActInfo) \
  X(SCBackstageActState) \
  X(SCHungryGhostFestivalInfo) \
  X(SCHungryGhostFestivalState) \
  X(SCConsumeTurntableAwards) \
  X(SCteachersDayInfo) \
  X(SCteachersDayState) \
  X(SCActivityView25DayInfo) \
  X(SCActivityView25DayState) \
  X(SCHalloweenInfo) \
  X(SCHalloweenState) \
  X(SCXianbaoInfo) \
  X(SCXianbaoState)

#define FESTIVAL_INFO_MESSAGES(X) FESTIVAL_INFO_MESSAGES_1(X) FESTIVAL_INFO_MESSAGES_2(X)
FESTIVAL_INFO_MESSAGES(MSG_CODEC_EXTERN)
