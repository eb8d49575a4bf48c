#pragma once
// The open states of offers and activities that the function-opening gate asks about: each
// message carries the state its feature's window shows or hides by. Further fields of these
// messages come with their features (fields are only appended).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCFabaoGiftInfoAndData = 7052,
  SCFeiShengGiftInfoAndData = 7053,
  SCDirectBuyGiftState = 7054,
  SCBloodPackageActState = 7055,
  SCBaiPiaoGiftInfo = 7056,
  SCChangeNameGiftInfo = 7057,
  SCHolyAwakenInfo = 7058,
  SCCrossRanKingState = 7059,
  SCLuckyTurntableInfo = 7060,
  SCLingLongExploreState = 7061,
  SCLingLongExploreTwoState = 7062,
  SCTreasureState = 7063,
};
}  // namespace msg_type

// The magic-treasure gift pack: nState above 0 while it is offered.
struct SCFabaoGiftInfoAndData {
  MSG_CLASS(SCFabaoGiftInfoAndData)
  int32_t nState = 0;
  int32_t nBuyCount = 0;  // packs of the sequence bought (0: none)
  int32_t nUseCount = 0;  // how many times the bought gift was used
  FIELDS(nState, nBuyCount, nUseCount)
};

// The ascension gift pack: nState above 0 while it is offered.
struct SCFeiShengGiftInfoAndData {
  MSG_CLASS(SCFeiShengGiftInfoAndData)
  int32_t nState = 0;
  int32_t nBuyCount = 0;  // packs of the sequence bought (0: none)
  FIELDS(nState, nBuyCount)
};

// The direct-buy gift: nState above 0 while it is offered; the free gift's state (above 0:
// claimed); the daily and weekly bought words (bit i - 1: row index i bought); the award set
// numbers the daily and the weekly rows give.
struct SCDirectBuyGiftState {
  MSG_CLASS(SCDirectBuyGiftState)
  int32_t nState = 0;
  int32_t nFreeState = 0;
  int64_t nDailyState = 0;
  int64_t nWeekState = 0;
  int32_t nStageAward = 1;
  int32_t nStageAwardWeek = 1;
  FIELDS(nState, nFreeState, nDailyState, nWeekState, nStageAward, nStageAwardWeek)
};

// The blood-pack offer: nState 0 when it ends, any other value while it runs; nFlag non-zero once
// bought; nUse non-zero once the bought pack was used.
struct SCBloodPackageActState {
  MSG_CLASS(SCBloodPackageActState)
  int32_t nState = 0;
  int32_t nFlag = 0;
  int32_t nUse = 0;
  FIELDS(nState, nFlag, nUse)
};

// The buy-once gift: the days bought and the days claimed.
struct SCBaiPiaoGiftInfo {
  MSG_CLASS(SCBaiPiaoGiftInfo)
  int32_t buyDay = 0;
  int32_t getDay = 0;
  FIELDS(buyDay, getDay)
};

// The change-name gift: buy_flag non-zero once bought.
struct SCChangeNameGiftInfo {
  MSG_CLASS(SCChangeNameGiftInfo)
  int32_t buy_flag = 0;
  FIELDS(buy_flag)
};

// The holy awakening event, pushed whenever the contribution moves: isOpen 1 while it runs (any
// other value: closed); login_open 1 asks the client to open the event window; taskList the
// player's progress by task row; rankList the top contributors' names by rank (an empty name: a
// vacant rank); mineGx the player's contribution; getFlagValue the taken steps (bit i - 1 for
// step i); totalGx the server-wide contribution. The fields after isOpen came later, so on the
// wire they follow it.
struct SCHolyAwakenInfo {
  MSG_CLASS(SCHolyAwakenInfo)
  int32_t isOpen = 0;
  int32_t login_open = 0;
  std::vector<int32_t> taskList;
  std::vector<std::string> rankList;
  int64_t mineGx = 0;
  int64_t getFlagValue = 0;
  int64_t totalGx = 0;
  FIELDS(isOpen, login_open, taskList, rankList, mineGx, getFlagValue, totalGx)
};

// The cross-server charge ranking carnival: nState 0 while it is closed, any other value while
// it runs; nEndTime its end in the server's message time unit (0: no end told).
struct SCCrossRanKingState {
  MSG_CLASS(SCCrossRanKingState)
  int32_t nState = 0;
  int64_t nEndTime = 0;
  FIELDS(nState, nEndTime)
};

// A lucky turntable draw record: the item drawn (the server-wide records also name the player,
// which nothing shows).
struct MsgLuckyTurntableRecord {
  int32_t itemId = 0;
  std::string roleName;
  FIELDS(itemId, roleName)
};

// The lucky turntable. `msgType` tells the kind: 1 the state (absent reads as 1, so the first
// form, openFlag alone, keeps its meaning), 2 the server-wide draw records, 3 the player's own
// records; the fields of the other kinds may be left out. The kind and its fields came after
// openFlag, so on the wire they follow it.
// State: openFlag 1 while the activity runs; randIdx the cell (1 - 8) drawn and not yet claimed,
// 0 or less none; resetCount the wheel's reset count; score the turntable score; awardFlag the
// taken cells (bit i - 1 for cell i); charge the recharge amount shown; nTerm the term, which
// picks the table's rows.
struct SCLuckyTurntableInfo {
  MSG_CLASS(SCLuckyTurntableInfo)
  int32_t openFlag = 0;
  std::optional<int32_t> msgType;
  std::optional<int32_t> randIdx;
  std::optional<int32_t> resetCount;
  std::optional<int64_t> score;
  std::optional<int64_t> awardFlag;
  std::optional<double> charge;
  std::optional<int32_t> nTerm;
  std::vector<MsgLuckyTurntableRecord> serverRecord;
  std::vector<MsgLuckyTurntableRecord> personalRecord;
  FIELDS(openFlag, msgType, randIdx, resetCount, score, awardFlag, charge, nTerm, serverRecord, personalRecord)
};

// The first library hunt: nState non-zero while it runs; nEndTime when it ends, in the server's
// message time unit (0: no end time). nEndTime came later, so it follows nState on the wire.
struct SCLingLongExploreState {
  MSG_CLASS(SCLingLongExploreState)
  int32_t nState = 0;
  int64_t nEndTime = 0;
  FIELDS(nState, nEndTime)
};

// The second library hunt, with the first one's fields.
struct SCLingLongExploreTwoState {
  MSG_CLASS(SCLingLongExploreTwoState)
  int32_t nState = 0;
  int64_t nEndTime = 0;
  FIELDS(nState, nEndTime)
};

// The heaven-treasure draw: endTime, when it ends, in the server's message time unit.
struct SCTreasureState {
  MSG_CLASS(SCTreasureState)
  int64_t endTime = 0;
  FIELDS(endTime)
};

// The messages of this header, each named once: offer_state_msg.cpp registers them and offer_state_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define OFFER_STATE_MESSAGES(X) \
  X(SCFabaoGiftInfoAndData) X(SCFeiShengGiftInfoAndData) X(SCDirectBuyGiftState) X(SCBloodPackageActState) \
  X(SCBaiPiaoGiftInfo) X(SCChangeNameGiftInfo) X(SCHolyAwakenInfo) X(SCCrossRanKingState) \
  X(SCLuckyTurntableInfo) X(SCLingLongExploreState) X(SCLingLongExploreTwoState) X(SCTreasureState)
OFFER_STATE_MESSAGES(MSG_CODEC_EXTERN)
