/*
 * Publishes the tables of two recharge rewards and works out what their windows show. Registration
 * moves the tables of each loaded module into shared const globals; the other functions read none
 * of these globals and work only on the rows, tables and state lists passed to them. For the
 * cumulative gifts, CumulativeChargeStates comes first: its row states feed the reminder, the
 * first row shown and the arrow dots, while the tab's visibility takes the raw server states.
 * Positions handed out count from 1, vector indexes from 0.
 */
#include "config/server/recharge_reward_tables.h"

#include <algorithm>
#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<KeyedRows<std::string, int32_t>> ContinueRechargeDrawType{
    ServerModule(server_path::kContinueRechargeConfig)};
TableGlobal<ContinueRechargeTable> ContinueRechargeCfg{ServerModule(server_path::kContinueRechargeConfig)};
TableGlobal<CumulativeChargeTable> CumulativeChargeCfg{ServerModule(server_path::kCumulativeChargeCfg)};

namespace {

// One module holds both globals, so one struct receives both, each member under the name of its
// global.
struct ContinueRechargeFile {
  KeyedRows<std::string, int32_t> ContinueRechargeDrawType;
  ContinueRechargeTable ContinueRechargeCfg;
  FIELDS(ContinueRechargeDrawType, ContinueRechargeCfg)
};
struct CumulativeChargeFile {
  CumulativeChargeTable CumulativeChargeCfg;
  FIELDS(CumulativeChargeCfg)
};

constexpr int32_t kBelowTarget = 0, kClaimable = 1, kClaimed = 2;
constexpr int32_t kPageRows = 3;

}  // namespace

std::vector<int32_t> ContinueRechargeDayOrder(const std::vector<int32_t>& day_states) {
  // Claimable first, then not yet claimable, then the claimed days together with any state the
  // server does not define; each group by position.
  auto key = [](int32_t state) {
    if (state == ContinueRechargeDrawTypes::CanDraw) return 2;
    if (state == ContinueRechargeDrawTypes::NotDraw) return 1;
    return 0;
  };
  std::vector<int32_t> order;
  order.reserve(day_states.size());
  // One pass per group keeps the positions inside a group rising without a sort: states {2, 1, 0,
  // 1} give {2, 4, 3, 1}.
  for (int want = 2; want >= 0; --want)
    for (size_t i = 0; i < day_states.size(); ++i)
      if (key(day_states[i]) == want) order.push_back(static_cast<int32_t>(i + 1));
  return order;
}

bool ContinueRechargeGradeRemind(const std::vector<int32_t>& day_states) {
  return std::find(day_states.begin(), day_states.end(), ContinueRechargeDrawTypes::CanDraw) != day_states.end();
}

bool ContinueRechargeRemind(const std::vector<std::vector<int32_t>>& grade_states) {
  return std::any_of(grade_states.begin(), grade_states.end(), ContinueRechargeGradeRemind);
}

bool ContinueRechargeIconShown(double local_now, double message_local_time, double seconds_left,
                               const std::vector<std::vector<int32_t>>& grade_states) {
  // An end equal to the current time already counts as over.
  if (message_local_time + seconds_left <= local_now) return false;
  for (const auto& days : grade_states)
    for (int32_t s : days)
      if (s != ContinueRechargeDrawTypes::AlreadyDraw) return true;
  return false;
}

std::string ContinueRechargeDayImage(const ContinueRechargeDay& row) { return "day_" + std::to_string(row.needDay); }

int32_t CumulativeChargeRowState(const CumulativeChargeRow& row, int32_t server_state, int64_t total) {
  // The claim is tested before the total, so a claimed row stays claimed whatever the total is;
  // any nonzero server state counts as a claim.
  if (server_state != 0) return kClaimed;
  return total >= row.needYB ? kClaimable : kBelowTarget;
}

std::vector<int32_t> CumulativeChargeStates(const CumulativeChargeTable& t, const std::vector<int32_t>& server_states,
                                            int64_t total) {
  std::vector<int32_t> out;
  // The result has one state per table row: a server list shorter than the table is filled up with
  // 0 (not claimed), and its surplus entries are ignored.
  for (size_t i = 0; i < t.awardLib.size(); ++i)
    out.push_back(CumulativeChargeRowState(t.awardLib[i], i < server_states.size() ? server_states[i] : 0, total));
  return out;
}

bool CumulativeChargeTabShown(const std::vector<int32_t>& server_states, bool have_message) {
  // An empty list reads differently before and after the first message: before it the tab shows,
  // after it the tab hides because no 0 is found.
  if (!have_message) return true;
  return std::find(server_states.begin(), server_states.end(), 0) != server_states.end();
}

bool CumulativeChargeRemind(const std::vector<int32_t>& row_states, bool tab_shown) {
  return tab_shown && std::find(row_states.begin(), row_states.end(), kClaimable) != row_states.end();
}

int32_t CumulativeChargeFirstRow(const std::vector<int32_t>& row_states) {
  // The whole list is searched for a claimable row before a row below target is considered, so {2,
  // 0, 1} gives 3, not 2. An empty or fully claimed list falls through to 1.
  for (int32_t want : {kClaimable, kBelowTarget}) {
    auto it = std::find(row_states.begin(), row_states.end(), want);
    if (it != row_states.end()) return static_cast<int32_t>(it - row_states.begin()) + 1;
  }
  return 1;
}

std::pair<bool, bool> CumulativeChargeArrowReminds(const std::vector<int32_t>& row_states, int32_t first_shown) {
  std::pair<bool, bool> dots{false, false};
  for (size_t i = 0; i < row_states.size(); ++i) {
    if (row_states[i] != kClaimable) continue;
    const auto pos = static_cast<int32_t>(i + 1);
    if (pos < first_shown) dots.first = true;
    // With first_shown 2 the page holds rows 2 to 4, so row 5 is the first that can light the
    // right dot.
    if (pos > first_shown + kPageRows - 1) dots.second = true;
  }
  return dots;
}

void RegisterRechargeRewardTables(ModuleRegistry& registry) {
  RegisterGlobals<ContinueRechargeFile>(
      registry, ServerModule(server_path::kContinueRechargeConfig), [](const std::string&, ContinueRechargeFile&& f) {
        ContinueRechargeDrawType = std::make_shared<const KeyedRows<std::string, int32_t>>(std::move(f.ContinueRechargeDrawType));
        ContinueRechargeCfg = std::make_shared<const ContinueRechargeTable>(std::move(f.ContinueRechargeCfg));
      });
  RegisterGlobals<CumulativeChargeFile>(registry, ServerModule(server_path::kCumulativeChargeCfg),
                                        [](const std::string&, CumulativeChargeFile&& f) {
                                          CumulativeChargeCfg =
                                              std::make_shared<const CumulativeChargeTable>(std::move(f.CumulativeChargeCfg));
                                        });
}
