#pragma once
// MartialConventionData: the 1v1 elimination tournament's model. It keeps the current round and
// the bracket the client builds from the server's participant list, the match flag the arena
// controller sets for a match confirmed inside the daily match window, the score shop's buy
// counts and the round-reward rows; it answers the match window, the weekday schedule with its
// date labels, the player's rank, the red-dot count and the shop rows to show.
//
// Every clock value is the server's Unix time in the server's zone (the one time service), never
// the device's calendar.
//
// It derives from BaseData without a window name, so the base's gate never holds its count at 0:
// the count rule alone decides. The function-opening gate answers for the tournament window with
// GetIsOpen: false until the first bracket, then true for the run.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/server/martial_convention_tables.h"
#include "game/common/base_data.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/cross_msg.h"

namespace RemindName {
// The tournament's count: the player's match of today is due and undecided.
inline constexpr const char* MartialConventionSys = "MartialConventionSys";
}  // namespace RemindName
namespace RemindGroupName {
// The tournament icon's group (HUD icon row "309").
inline constexpr const char* MartialConventionGroup = "MartialConventionGroup";
}  // namespace RemindGroupName

// One slot of the bracket: a copy of a participant placed in one column, with what the client
// adds. The empty slot has index 1 and no name.
struct MartialConventionSlot {
  int64_t id = 0;
  std::string name;  // empty: an empty slot
  std::optional<int32_t> serverId;
  std::optional<int32_t> round;  // matches won; absent counts as 0
  int32_t isGameOver = 0;
  int32_t index = 1;
  bool isOut = false;              // shown as eliminated in this slot
  std::optional<int> linkIndex;    // on the first slot of a decided pair: 1 it won, 2 the second won

  // The last column the participant has reached: matches won + 1 (an empty slot reaches 1).
  int Reach() const { return (round && *round > 0 ? *round : 0) + 1; }
  bool IsEmpty() const { return name.empty(); }
};
// Column c of the bracket holds 2^(M - c + 1) slots; pair k of column c feeds slot k of c + 1.
using MartialConventionColumn = std::vector<MartialConventionSlot>;

class MartialConventionData : public BaseData {
 public:
  MartialConventionData();
  ~MartialConventionData() override;
  MartialConventionData(const MartialConventionData&) = delete;
  MartialConventionData& operator=(const MartialConventionData&) = delete;

  // ---- configuration and clock
  // M, the number of rounds (0 while the table is missing).
  static int GetMaxRound();
  // (openTime, closeTime), each {hour, minute}; empty while the table is missing.
  static std::pair<std::vector<int32_t>, std::vector<int32_t>> GetMatchTime();
  // The server's minute of the day lies in [openTime, closeTime); the weekday is not tested.
  // False while the table is missing or its times are not two numbers.
  static bool IsInMatchTime();
  // Today's weekday on the server: 0 Sunday .. 6 Saturday.
  static int GetWeekend();
  // The weekday of the tournament week: as GetWeekend, but Sunday before 23:00 counts as 7.
  static int GetMatchTimeRound();
  // Monday to Friday: the weekdays for which RoundTips has a text.
  static bool IsTournamentDay();
  // M labels "%d日%d时": round i is labelled with the date of weekday i of the tournament week
  // and the open hour.
  static std::vector<std::string> GetMatchTimeList();
  // readyTime x 60, in seconds.
  static int GetCountDownTime();
  // Entry `round` of AwardList (entry M without a round); null outside the list.
  static const AwardList* GetRoundReward(std::optional<int> round = std::nullopt);
  // The M + 1 award lists from the champion's (entry M) down to entry 0; built on the first call.
  const std::vector<AwardList>& GetRewardList();

  // ---- bracket
  bool GetIsOpen() const { return bracket_.has_value(); }
  // R, or 0 while none has arrived.
  int GetCurMartialConventionRound() const { return round_.value_or(0); }
  // Builds the bracket from the server's list (replacing both the bracket and R).
  void SetMartialConventionData(const SCMartialConventionData& msg);
  // Columns 1 to M + 1 (element 0 is column 1); null before the first bracket.
  const std::vector<MartialConventionColumn>* GetMartialConventionData() const { return bracket_ ? &*bracket_ : nullptr; }
  // M - c + 2 for the highest column c that holds the main role: 1 the champion .. M + 1 a
  // first-round loser; none when the player is in no column or no bracket exists.
  std::optional<int> GetMyRank() const;
  static MartialConventionSlot GetNullPosData() { return MartialConventionSlot{}; }

  // ---- reminder
  // MartialConventionSys: 1 on a tournament day inside the match window while the main role's
  // pair in column R is undecided; 0 otherwise. Other names: 0.
  int GetRemindNum(const std::string& remind_name) override;

  // ---- match flag
  bool IsHadMatch() const { return reqMatchIndex > 0; }
  void SetMatchIndex(int index) { reqMatchIndex = index; }
  int reqMatchIndex = 0;

  // ---- shop
  void SetBuyCountData(const SCWudaoHuiShopBuyData& msg) { buy_counts_ = msg.shopBuyData; }
  const std::map<int32_t, MsgWudaoHuiShopBuy>& GetBuyCountData() const { return buy_counts_; }
  // What the player bought of the row (a record of 0 or less counts as nothing).
  int GetBoughtCount(int32_t index) const;
  // The shop rows in table order; a `daily` -1 row leaves once bought out (or when it has no limit).
  std::vector<const WuDaoHuiShopRow*> GetShopConfig() const;

 private:
  static int64_t MainRoleId();
  // The column (from 1) and slot (from 1) of the main role in column `c`; 0 when absent.
  int FindInColumn(int c, int64_t role_id) const;

  std::optional<int> round_;
  std::optional<std::vector<MartialConventionColumn>> bracket_;
  std::map<int32_t, MsgWudaoHuiShopBuy> buy_counts_;
  std::optional<std::vector<AwardList>> reward_list_;
  FunOpenCheck fun_open_check_{ViewName::MartialConventionView, [this] { return GetIsOpen(); }};
};
