#pragma once
// Two recharge reward tables: the continuous recharge activity (module
// ContinueRecharge/ContinueRechargeConfig, globals ContinueRechargeDrawType and
// ContinueRechargeCfg: three grades, one reward per day of a run of daily recharges) and the
// luxury recharge gifts (module CumulativeCharge/CumulativeChargeCfg: rewards unlocked by the
// cumulative recharge).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kContinueRechargeConfig = "ContinueRecharge/ContinueRechargeConfig";
inline constexpr std::string_view kCumulativeChargeCfg = "CumulativeCharge/CumulativeChargeCfg";
}  // namespace server_path

// The claim state of one day of one grade, as the server sends it.
namespace ContinueRechargeDrawTypes {
enum : int32_t { NotDraw = 0, CanDraw = 1, AlreadyDraw = 2 };
}

struct ContinueRechargeDay {
  int32_t needDay = 0;  // the day of the run
  AwardList awards;
  FIELDS(needDay, awards)
};
struct ContinueRechargeGrade {
  int32_t needYB = 0;  // gold to recharge on each day of the run
  std::vector<ContinueRechargeDay> condition;
  FIELDS(needYB, condition)
};
struct ContinueRechargeTable {
  int32_t ActivityContinueDay = 0;
  int32_t onlinePlayDay = 0;
  int32_t NeedLevel = 0;
  std::vector<AwardList> ItemShow;  // preview items by grade
  std::vector<ContinueRechargeGrade> RechargeGuft;  // spelt as exported
  FIELDS(ActivityContinueDay, onlinePlayDay, NeedLevel, ItemShow, RechargeGuft)
};

struct CumulativeChargeRow {
  int32_t index = 0;
  int32_t needYB = 0;  // cumulative gold recharged
  AwardList awards;
  FIELDS(index, needYB, awards)
};
struct CumulativeChargeTable {
  std::vector<CumulativeChargeRow> awardLib;
  FIELDS(awardLib)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<KeyedRows<std::string, int32_t>> ContinueRechargeDrawType;
extern TableGlobal<ContinueRechargeTable> ContinueRechargeCfg;
extern TableGlobal<CumulativeChargeTable> CumulativeChargeCfg;

// ---- continuous recharge (states: the server's ContinueRechargeDrawType values by grade and day)

// Day positions (from 1) in display order: claimable, then not drawn, then drawn together with any
// state the server does not define; each group by position.
std::vector<int32_t> ContinueRechargeDayOrder(const std::vector<int32_t>& day_states);
bool ContinueRechargeGradeRemind(const std::vector<int32_t>& day_states);
bool ContinueRechargeRemind(const std::vector<std::vector<int32_t>>& grade_states);
// The icon shows while the end (local time at the message + seconds left) lies ahead and some
// day of some grade is not drawn yet.
bool ContinueRechargeIconShown(double local_now, double message_local_time, double seconds_left,
                               const std::vector<std::vector<int32_t>>& grade_states);
// "day_" followed by the day of the run.
std::string ContinueRechargeDayImage(const ContinueRechargeDay& row);

// ---- luxury recharge gifts (row states: 0 below target, 1 claimable, 2 claimed)

int32_t CumulativeChargeRowState(const CumulativeChargeRow& row, int32_t server_state, int64_t total);
std::vector<int32_t> CumulativeChargeStates(const CumulativeChargeTable& t, const std::vector<int32_t>& server_states,
                                            int64_t total);
// Shown before the first message and while any row has server state 0.
bool CumulativeChargeTabShown(const std::vector<int32_t>& server_states, bool have_message);
bool CumulativeChargeRemind(const std::vector<int32_t>& row_states, bool tab_shown);
// The row (from 1) shown first: the first claimable, else the first below target, else 1.
int32_t CumulativeChargeFirstRow(const std::vector<int32_t>& row_states);
// Red dots of the page arrows for three rows shown from `first_shown`: left when a claimable row
// lies before it, right when one lies more than two rows after it.
std::pair<bool, bool> CumulativeChargeArrowReminds(const std::vector<int32_t>& row_states, int32_t first_shown);

void RegisterRechargeRewardTables(ModuleRegistry& registry);
