#pragma once
// The operation activities' messages: the open state and the sub-activities of the eight host
// views CommonNewActivityView28 to CommonNewActivityView35, the multi-draw result, the festival
// turntable's draw records, and one request class per host view. Their numbers are the operation
// activities' area (22000 - 22999): requests from 22001, server messages from 22051.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/raw_record.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSReqCommonNewActivityView28 = 22001,
  CSReqCommonNewActivityView29 = 22002,
  CSReqCommonNewActivityView30 = 22003,
  CSReqCommonNewActivityView31 = 22004,
  CSReqCommonNewActivityView32 = 22005,
  CSReqCommonNewActivityView33 = 22006,
  CSReqCommonNewActivityView34 = 22007,
  CSReqCommonNewActivityView35 = 22008,
  CSFestitalTurnTableReq = 22009,
  CSReqOSCelGiftHandle = 22010,
  SCTurntableMultiDrawInfo = 22051,
  SCFestitalTurnTableInfo = 22052,
  SCOTCommonNewActivityView28_State = 22053,
  SCOTCommonNewActivityView28_Info = 22054,
  SCOTCommonNewActivityView29_State = 22055,
  SCOTCommonNewActivityView29_Info = 22056,
  SCOTCommonNewActivityView30_State = 22057,
  SCOTCommonNewActivityView30_Info = 22058,
  SCOTCommonNewActivityView31_State = 22059,
  SCOTCommonNewActivityView31_Info = 22060,
  SCOTCommonNewActivityView32_State = 22061,
  SCOTCommonNewActivityView32_Info = 22062,
  SCOTCommonNewActivityView33_State = 22063,
  SCOTCommonNewActivityView33_Info = 22064,
  SCOTCommonNewActivityView34_State = 22065,
  SCOTCommonNewActivityView34_Info = 22066,
  SCServerRevelryState = 22067,
  SCServerRevelryInfo = 22068,
  SCOSCelGiftHandle = 22069,
};
}  // namespace msg_type

// A host view's open state: `nState` 1 open, any other value closed; `nEndTime` the activity's
// end in the message time unit; `rankType` the ranking kind of the view, when it has one.
#define OT_STATE_MESSAGE(Name)               \
  struct Name {                              \
    MSG_CLASS(Name)                          \
    int32_t nState = 0;                      \
    int64_t nEndTime = 0;                    \
    std::optional<int32_t> rankType;         \
    FIELDS(nState, nEndTime, rankType)       \
  };
// A host view's sub-activities: `nType` 0 for every sub-activity of the view, else the one act
// type that changed; `tData` act type -> that sub-activity's entry, kept as its bytes (its shape
// is the page kind's of the act type's tab); `nOpenDay` the activity's open day; `nGear` the
// tier of configuration the server chose for this run (the geared views).
#define OT_INFO_MESSAGE(Name)                \
  struct Name {                              \
    MSG_CLASS(Name)                          \
    int32_t nType = 0;                       \
    std::map<int32_t, RawRecord> tData;      \
    std::optional<int32_t> nOpenDay;         \
    std::optional<int32_t> nGear;            \
    FIELDS(nType, tData, nOpenDay, nGear)    \
  };
// A host view's request: `act_type` the sub-activity (0: the whole view), `param1` and `param2`
// whole numbers whose meaning the page of the act type states (0 when not given).
#define OT_REQUEST_MESSAGE(Name)             \
  struct Name {                              \
    MSG_CLASS(Name)                          \
    int32_t act_type = 0;                    \
    int32_t param1 = 0;                      \
    int32_t param2 = 0;                      \
    FIELDS(act_type, param1, param2)         \
  };

OT_STATE_MESSAGE(SCOTCommonNewActivityView28_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView29_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView30_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView31_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView32_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView33_State)
OT_STATE_MESSAGE(SCOTCommonNewActivityView34_State)
// View 35's open state (the revelry activity), the fields of the others.
OT_STATE_MESSAGE(SCServerRevelryState)

OT_INFO_MESSAGE(SCOTCommonNewActivityView28_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView29_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView30_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView31_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView32_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView33_Info)
OT_INFO_MESSAGE(SCOTCommonNewActivityView34_Info)

// View 35's sub-activities: `act_type` is its selector (0: every sub-activity, else the one that
// changed); `nType`, when it comes, means nothing here; `tData`, `nOpenDay` and `nGear` as in the
// other views' Info.
struct SCServerRevelryInfo {
  MSG_CLASS(SCServerRevelryInfo)
  int32_t act_type = 0;
  std::optional<int32_t> nType;
  std::map<int32_t, RawRecord> tData;
  std::optional<int32_t> nOpenDay;
  std::optional<int32_t> nGear;
  FIELDS(act_type, nType, tData, nOpenDay, nGear)
};

// A multi-draw's result: `nType` the multi-draw kind (a key of the page configuration's
// TurntablemMultiTempAct), `tItems` the drawn rewards as indexes (from 1) into that kind's
// reward list, in draw order.
struct SCTurntableMultiDrawInfo {
  MSG_CLASS(SCTurntableMultiDrawInfo)
  int32_t nType = 0;
  std::vector<int32_t> tItems;
  FIELDS(nType, tItems)
};

// One draw of the festival turntable: who drew, and the item won.
struct FestitalTurnTableRecord {
  std::string name;
  int32_t itemId = 0;
  FIELDS(name, itemId)
};
// The festival turntable's draw records (`info`, newest last) and `record`, a number the page
// shows as it comes; a message with neither is empty.
struct SCFestitalTurnTableInfo {
  MSG_CLASS(SCFestitalTurnTableInfo)
  std::vector<FestitalTurnTableRecord> info;
  std::optional<int32_t> record;
  FIELDS(info, record)
};

OT_REQUEST_MESSAGE(CSReqCommonNewActivityView28)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView29)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView30)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView31)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView32)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView33)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView34)
OT_REQUEST_MESSAGE(CSReqCommonNewActivityView35)

// Asks for the festival turntable's draw records (answered by SCFestitalTurnTableInfo).
struct CSFestitalTurnTableReq {
  MSG_CLASS(CSFestitalTurnTableReq)
  NO_FIELDS()
};

// The open-server carnival's extras, by op type (1 the gift gears, 2 the boss first kills):
// `nInfo` is the op's state, kept as its bytes and read by the op's own type: op 1 a list of
// whole numbers, one per gift, bit j - 1 set when gear j is bought (OtCelGiftGears); op 2 a list
// by first-kill index of OtCelFirstKillFlag (OtCelFirstKills). Each message replaces its op's
// state and leaves the other's.
struct SCOSCelGiftHandle {
  MSG_CLASS(SCOSCelGiftHandle)
  int32_t opType = 0;
  RawRecord nInfo;
  FIELDS(opType, nInfo)
};
using OtCelGiftGears = std::vector<int64_t>;
struct OtCelFirstKillFlag {
  int32_t killFlag = 0;   // 1: the boss has had its first kill
  int32_t awardFlag = 0;  // 1: its reward has been taken
  FIELDS(killFlag, awardFlag)
};
using OtCelFirstKills = std::vector<OtCelFirstKillFlag>;
// Buys gift `nIndex`'s current gear (op 1) or takes first-kill reward `nIndex` (op 2).
struct CSReqOSCelGiftHandle {
  MSG_CLASS(CSReqOSCelGiftHandle)
  int32_t opType = 2;
  int32_t nIndex = 0;
  FIELDS(opType, nIndex)
};

// The messages of this header, each named once, in two parts: ot_activity_msg.cpp and
// ot_activity_msg_2.cpp register them, ot_activity_msg_codec.cpp and ot_activity_msg_codec_2.cpp
// compile their codec, which every other user of this header only calls.
#define OT_ACTIVITY_MESSAGES_1(X)                                                                                  \
  X(CSReqCommonNewActivityView28) X(CSReqCommonNewActivityView29) X(CSReqCommonNewActivityView30)                  \
  X(CSReqCommonNewActivityView31) X(CSReqCommonNewActivityView32) X(CSReqCommonNewActivityView33)                  \
  X(CSReqCommonNewActivityView34) X(CSReqCommonNewActivityView35) X(CSFestitalTurnTableReq)                        \
  X(SCTurntableMultiDrawInfo) X(SCFestitalTurnTableInfo) X(SCServerRevelryState) X(SCServerRevelryInfo)         \
  X(SCOSCelGiftHandle) X(CSReqOSCelGiftHandle)
#define OT_ACTIVITY_MESSAGES_2(X)                                                                                  \
  X(SCOTCommonNewActivityView28_State) X(SCOTCommonNewActivityView28_Info) X(SCOTCommonNewActivityView29_State)    \
  X(SCOTCommonNewActivityView29_Info) X(SCOTCommonNewActivityView30_State) X(SCOTCommonNewActivityView30_Info)     \
  X(SCOTCommonNewActivityView31_State) X(SCOTCommonNewActivityView31_Info) X(SCOTCommonNewActivityView32_State)    \
  X(SCOTCommonNewActivityView32_Info) X(SCOTCommonNewActivityView33_State) X(SCOTCommonNewActivityView33_Info)     \
  X(SCOTCommonNewActivityView34_State) X(SCOTCommonNewActivityView34_Info)
#define OT_ACTIVITY_MESSAGES(X) OT_ACTIVITY_MESSAGES_1(X) OT_ACTIVITY_MESSAGES_2(X)
OT_ACTIVITY_MESSAGES(MSG_CODEC_EXTERN)
