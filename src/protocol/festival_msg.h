#pragma once
// The festival host windows' requests: one class per host window, each carrying the window's
// server type and two numbers (the page's action and its count, a slot, a tier...). The
// festival controller's one request road fills and sends them; the hundred-server
// celebration's window sends the hundred-server activity's own request
// (hund_red_activity_msg.h), and the trailer and celebration windows send none. The festival
// area holds 19000 - 19999: requests from 19001, server messages 50 above them.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSReqBackstageActTenOp = 19001,
  CSReqMidAutumnOp = 19002,
  CSNationalDayReq = 19003,
  CSReqDragonGiftInfo = 19004,
  CSGoodGiftReq = 19005,
  CSReqLuckyKoi = 19006,
  CSReqYunJin = 19007,
  CSReqChristmas = 19008,
  CSReqYuandanOpt = 19009,
  CSReqSpringFestival = 19010,
  CSReqLanternFestival = 19011,
  CSReqQingMingOpt = 19012,
  CSReqMotherDayOpt = 19013,
  CSChildrenDayReq = 19014,
  CSDragonTreasureReq = 19015,
  CSDragonBoatReq = 19016,
  CSHuaShenActReq = 19017,
  CSSingleDayActReq = 19018,
  CSQixiActReq = 19019,
  CSSlmbActReq = 19020,
  CSHungryGhostFestivalReq = 19021,
  CSTeacherDayReq = 19022,
  CSActivityView25Req = 19023,
  CSHalloweenReq = 19024,
  CSXianbaoReq = 19025,
};
}  // namespace msg_type

// The three fields of every festival request: `n_type` the server type of the page the request
// is about (0: every sub-activity of the window), `n_parm_1` and `n_parm_2` the page's two
// numbers (0 when the page gives none).
struct FestivalReqFields {
  int32_t n_type = 0;
  int32_t n_parm_1 = 0;
  int32_t n_parm_2 = 0;
  FIELDS(n_type, n_parm_1, n_parm_2)
};

// Host window 1, back-office activity set ten: a request of one of its pages.
struct CSReqBackstageActTenOp : FestivalReqFields {
  MSG_CLASS(CSReqBackstageActTenOp)
};
// Host window 2, Mid-Autumn: a request of one of its pages.
struct CSReqMidAutumnOp : FestivalReqFields {
  MSG_CLASS(CSReqMidAutumnOp)
};
// Host window 4, National Day: a request of one of its pages.
struct CSNationalDayReq : FestivalReqFields {
  MSG_CLASS(CSNationalDayReq)
};
// Host window 5, dragon gift: a request of one of its pages.
struct CSReqDragonGiftInfo : FestivalReqFields {
  MSG_CLASS(CSReqDragonGiftInfo)
};
// Host window 6, good gift: a request of one of its pages.
struct CSGoodGiftReq : FestivalReqFields {
  MSG_CLASS(CSGoodGiftReq)
};
// Host window 7, lucky koi: a request of one of its pages.
struct CSReqLuckyKoi : FestivalReqFields {
  MSG_CLASS(CSReqLuckyKoi)
};
// Host window 8, brocade repay: a request of one of its pages.
struct CSReqYunJin : FestivalReqFields {
  MSG_CLASS(CSReqYunJin)
};
// Host window 9, Christmas: a request of one of its pages.
struct CSReqChristmas : FestivalReqFields {
  MSG_CLASS(CSReqChristmas)
};
// Host window 10, New Year's Day: a request of one of its pages.
struct CSReqYuandanOpt : FestivalReqFields {
  MSG_CLASS(CSReqYuandanOpt)
};
// Host window 11, Spring Festival: a request of one of its pages.
struct CSReqSpringFestival : FestivalReqFields {
  MSG_CLASS(CSReqSpringFestival)
};
// Host window 12, Lantern Festival: a request of one of its pages.
struct CSReqLanternFestival : FestivalReqFields {
  MSG_CLASS(CSReqLanternFestival)
};
// Host window 13, tomb-sweeping day: a request of one of its pages.
struct CSReqQingMingOpt : FestivalReqFields {
  MSG_CLASS(CSReqQingMingOpt)
};
// Host window 14, Mother's Day: a request of one of its pages.
struct CSReqMotherDayOpt : FestivalReqFields {
  MSG_CLASS(CSReqMotherDayOpt)
};
// Host window 15, Children's Day: a request of one of its pages.
struct CSChildrenDayReq : FestivalReqFields {
  MSG_CLASS(CSChildrenDayReq)
};
// Host window 16, dragon treasure: a request of one of its pages.
struct CSDragonTreasureReq : FestivalReqFields {
  MSG_CLASS(CSDragonTreasureReq)
};
// Host window 17, Dragon Boat festival: a request of one of its pages.
struct CSDragonBoatReq : FestivalReqFields {
  MSG_CLASS(CSDragonBoatReq)
};
// Host window 18, transformation: a request of one of its pages.
struct CSHuaShenActReq : FestivalReqFields {
  MSG_CLASS(CSHuaShenActReq)
};
// Host window 19, Singles' Day: a request of one of its pages.
struct CSSingleDayActReq : FestivalReqFields {
  MSG_CLASS(CSSingleDayActReq)
};
// Host window 20, Qixi: a request of one of its pages.
struct CSQixiActReq : FestivalReqFields {
  MSG_CLASS(CSQixiActReq)
};
// Host window 21, back-office activity set 31: a request of one of its pages.
struct CSSlmbActReq : FestivalReqFields {
  MSG_CLASS(CSSlmbActReq)
};
// Host window 22, Hungry Ghost festival: a request of one of its pages.
struct CSHungryGhostFestivalReq : FestivalReqFields {
  MSG_CLASS(CSHungryGhostFestivalReq)
};
// Host window 23, Teachers' Day: a request of one of its pages.
struct CSTeacherDayReq : FestivalReqFields {
  MSG_CLASS(CSTeacherDayReq)
};
// Host window 25, baby: a request of one of its pages.
struct CSActivityView25Req : FestivalReqFields {
  MSG_CLASS(CSActivityView25Req)
};
// Host window 26, Halloween: a request of one of its pages.
struct CSHalloweenReq : FestivalReqFields {
  MSG_CLASS(CSHalloweenReq)
};
// Host window 27, treasure competition: a request of one of its pages.
struct CSXianbaoReq : FestivalReqFields {
  MSG_CLASS(CSXianbaoReq)
};

// The messages of this header, each named once: festival_msg.cpp registers them and
// festival_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define FESTIVAL_MESSAGES(X) \
  X(CSReqBackstageActTenOp) X(CSReqMidAutumnOp) X(CSNationalDayReq) X(CSReqDragonGiftInfo) \
  X(CSGoodGiftReq) X(CSReqLuckyKoi) X(CSReqYunJin) X(CSReqChristmas) X(CSReqYuandanOpt) \
  X(CSReqSpringFestival) X(CSReqLanternFestival) X(CSReqQingMingOpt) X(CSReqMotherDayOpt) \
  X(CSChildrenDayReq) X(CSDragonTreasureReq) X(CSDragonBoatReq) X(CSHuaShenActReq) \
  X(CSSingleDayActReq) X(CSQixiActReq) X(CSSlmbActReq) X(CSHungryGhostFestivalReq) \
  X(CSTeacherDayReq) X(CSActivityView25Req) X(CSHalloweenReq) X(CSXianbaoReq)
FESTIVAL_MESSAGES(MSG_CODEC_EXTERN)
