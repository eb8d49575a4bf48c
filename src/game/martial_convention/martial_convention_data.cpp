/*
 * Holds the tournament's state and answers questions about its schedule, bracket, rewards and
 * shop. The schedule and rewards are read from the configuration table at each call, except the
 * reward list, which is kept once filled. A server message carries only the first column of the
 * bracket; the later columns are worked out from it and replace the old bracket as a whole. Rank
 * and reminder then search those columns for the player's own id. Without the table, a bracket is
 * dropped and the queries give zero, null or empty results.
 */
#include "game/martial_convention/martial_convention_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
// Sunday from this hour on belongs to the coming tournament week.
constexpr int kSundayWeekTurnHour = 23;

// Both elements must exist, which the caller checks; {20, 30} gives 1230.
int MinuteOfDay(const std::vector<int32_t>& hour_minute) { return hour_minute[0] * 60 + hour_minute[1]; }

}  // namespace

MartialConventionData::MartialConventionData() {
  // The check captures this, so the destructor has to take it off again.
  if (RemindManager* rm = RemindManager::Instance)
    rm->RegisterCheckRemind([this](const std::string& name) { return HandleGetRemindNum(name); },
                            RemindName::MartialConventionSys);
}

MartialConventionData::~MartialConventionData() {
  reqMatchIndex = 0;
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::MartialConventionSys);
}

// ---------------------------------------------------------------------------- configuration

int MartialConventionData::GetMaxRound() {
  const auto cfg = Cross1V1EliminateConfig.get();
  return cfg ? cfg->maxRound : 0;
}

std::pair<std::vector<int32_t>, std::vector<int32_t>> MartialConventionData::GetMatchTime() {
  const auto cfg = Cross1V1EliminateConfig.get();
  if (!cfg) return {};
  return {cfg->openTime, cfg->closeTime};
}

bool MartialConventionData::IsInMatchTime() {
  const auto cfg = Cross1V1EliminateConfig.get();
  if (!cfg || cfg->openTime.size() < 2 || cfg->closeTime.size() < 2) return false;
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  const int minute = now.hour * 60 + now.minute;
  // The opening minute counts and the closing one does not: 20:00 to 21:00 holds from minute 1200
  // to 1259. Both times are minutes of one day, so the window has to open and close on the same
  // day.
  return MinuteOfDay(cfg->openTime) <= minute && minute < MinuteOfDay(cfg->closeTime);
}

int MartialConventionData::GetWeekend() {
  return TimeService::Instance ? TimeService::Instance->ServerWeekday(TimeCtrl::GetServerTime()) : 0;
}

// Sunday is weekday 0 but ends the running week, so it counts as 7. From the turn hour on it stays
// 0, which makes Monday, round 1, one day ahead.
int MartialConventionData::GetMatchTimeRound() {
  const int weekday = GetWeekend();
  if (weekday == 0 && TimeCtrl::GetServerTimeFormat().hour < kSundayWeekTurnHour) return 7;
  return weekday;
}

bool MartialConventionData::IsTournamentDay() {
  // The number of tournament days follows the number of round texts, so adding a text adds a day;
  // 5 applies without the text table. Sunday, as 0, never qualifies.
  const int days = Language::Instance ? static_cast<int>(Language::Instance->Count("MartialConvention", "RoundTips")) : 5;
  const int weekday = GetWeekend();
  return weekday >= 1 && weekday <= days;
}

std::vector<std::string> MartialConventionData::GetMatchTimeList() {
  std::vector<std::string> out;
  const auto cfg = Cross1V1EliminateConfig.get();
  if (!cfg || !TimeService::Instance) return out;
  const int open_hour = cfg->openTime.empty() ? 0 : cfg->openTime[0];
  const int w = GetMatchTimeRound();
  const double now = TimeCtrl::GetServerTime();
  // Noon of today on the server, so that whole days away never cross a midnight.
  const double noon = TimeService::Instance->ServerDayStart(now) + kSecondsPerDay / 2;
  for (int i = 1; i <= cfg->maxRound; ++i) {
    // Round i is played on weekday i. On a Wednesday w is 3, so round 1 lies two days back, on
    // Monday, and round 5 two days ahead, on Friday.
    const TimeService::Calendar day = TimeService::Instance->ServerCalendar(noon + static_cast<double>(i - w) * kSecondsPerDay);
    out.push_back(Language::Instance ? Language::Instance->Format("MartialConvention", "OpenTime", day.day, open_hour)
                                     : std::to_string(day.day));
  }
  return out;
}

int MartialConventionData::GetCountDownTime() {
  const auto cfg = Cross1V1EliminateConfig.get();
  // The table's value times 60 gives the seconds the wait overlay counts: 2 becomes 120.
  return cfg ? cfg->readyTime * 60 : 0;
}

const AwardList* MartialConventionData::GetRoundReward(std::optional<int> round) {
  const auto cfg = Cross1V1EliminateConfig.get();
  if (!cfg) return nullptr;
  // No round means the entry at maxRound, the last round's. Entries count from 0, so a table of M
  // rounds can hold M + 1 of them.
  const int entry = round.value_or(cfg->maxRound);
  if (entry < 0 || entry >= static_cast<int>(cfg->AwardList.size())) return nullptr;
  return &cfg->AwardList[static_cast<size_t>(entry)];
}

const std::vector<AwardList>& MartialConventionData::GetRewardList() {
  if (!reward_list_) {
    std::vector<AwardList> rows;
    // Runs from the highest entry down, so the best reward comes first: with 5 rounds the entries
    // go 5, 4, 3, 2, 1, 0. An entry the table lacks is skipped and the later rows move up.
    for (int entry = GetMaxRound(); entry >= 0; --entry)
      if (const AwardList* list = GetRoundReward(entry)) rows.push_back(*list);
    // Kept only once the table gave its rows, so a window opened before the table loaded does
    // not keep an empty list for the run.
    if (rows.empty()) {
      static const std::vector<AwardList> kNone;
      return kNone;
    }
    reward_list_ = std::move(rows);
  }
  return *reward_list_;
}

// ---------------------------------------------------------------------------- bracket

void MartialConventionData::SetMartialConventionData(const SCMartialConventionData& msg) {
  const int m = GetMaxRound();
  if (m < 1) {
    Log("[MartialConventionData] bracket of round ", msg.round, " dropped: no tournament table");
    return;
  }
  // M rounds of pairs need 2^M slots: 5 rounds give 32, and the columns then hold 32, 16, 8, 4, 2
  // and 1.
  const size_t first = size_t{1} << m;
  if (msg.mcData.size() != first)
    Log("[MartialConventionData] bracket of ", msg.mcData.size(), " participants for ", first,
        " slots: missing ones are empty, extra ones ignored");
  // A round above M reads as M; one below 0 as 0.
  const int r = std::clamp(msg.round, 0, m);

  // All columns exist before any is filled, so the references taken below stay valid while slots
  // are pushed.
  std::vector<MartialConventionColumn> columns(static_cast<size_t>(m) + 1);
  MartialConventionColumn& col1 = columns[0];
  col1.reserve(first);
  for (size_t i = 0; i < first; ++i) {
    MartialConventionSlot slot = GetNullPosData();
    if (i < msg.mcData.size()) {
      const MsgMartialConventionPlayer& p = msg.mcData[i];
      // The server's order is the pairing: entries 0 and 1 meet, then 2 and 3, so the list must
      // not be sorted or compacted.
      slot.id = p.id;
      slot.name = p.name;
      slot.serverId = p.serverId;
      slot.round = p.round;
      slot.isGameOver = p.isGameOver;
      slot.index = p.index;
    }
    col1.push_back(std::move(slot));
  }
  for (int c = 1; c <= m; ++c) {
    MartialConventionColumn& col = columns[static_cast<size_t>(c - 1)];
    MartialConventionColumn& next = columns[static_cast<size_t>(c)];
    // Each pair pushes exactly one slot into the next column, an empty one when there is no
    // winner. That keeps positions aligned, so slots k and k + 1 always lead to slot k / 2.
    for (size_t k = 0; k + 1 < col.size(); k += 2) {
      MartialConventionSlot& a = col[k];
      MartialConventionSlot& b = col[k + 1];
      const int ra = a.Reach(), rb = b.Reach();
      // A slot has won in column c once its reach exceeds c. In column 1, reaches 2 and 1 send the
      // first slot on and set its linkIndex to 1.
      if (ra > c || rb > c) {
        // Decided; B wins a tie (both recorded past this column).
        const bool a_won = rb < ra;
        // The winner is copied before this column's marks are set, so the link and the out mark do
        // not travel into the next column.
        MartialConventionSlot winner = a_won ? a : b;
        winner.isOut = false;
        winner.linkIndex.reset();
        // The first slot of the pair carries the link for both: 1 when it won itself, 2 when its
        // partner did.
        a.linkIndex = a_won ? 1 : 2;
        if (a_won) {
          // In the first column a losing second slot is out only once the server says so.
          if (c != 1 || b.isGameOver == 1) b.isOut = true;
        } else {
          a.isOut = true;
        }
        next.push_back(std::move(winner));
      } else if (ra == rb && ra <= r) {
        // Due and undecided: out when the server says so, or when the pair's round has passed.
        for (MartialConventionSlot* s : {&a, &b})
          if (s->isGameOver == 1 || ra <= r - 1) s->isOut = true;
        next.push_back(GetNullPosData());
      } else {
        // A future match, or a participant facing an empty slot.
        next.push_back(GetNullPosData());
      }
    }
  }
  round_ = r;
  bracket_ = std::move(columns);
}

int64_t MartialConventionData::MainRoleId() {
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
}

int MartialConventionData::FindInColumn(int c, int64_t role_id) const {
  // Positions count from 1 and 0 means not found. Id 0, which MainRoleId gives without role data,
  // is refused so that it matches no slot, and a column outside the bracket also gives 0.
  if (!bracket_ || role_id == 0 || c < 1 || c > static_cast<int>(bracket_->size())) return 0;
  const MartialConventionColumn& col = (*bracket_)[static_cast<size_t>(c - 1)];
  for (size_t i = 0; i < col.size(); ++i)
    if (!col[i].IsEmpty() && col[i].id == role_id) return static_cast<int>(i) + 1;
  return 0;
}

std::optional<int> MartialConventionData::GetMyRank() const {
  if (!bracket_) return std::nullopt;
  const int64_t me = MainRoleId();
  const int m = static_cast<int>(bracket_->size()) - 1;
  // A winner stands in every column up to the last one reached, so the search starts at the final
  // column. With 5 rounds, column 6 gives rank 1 and column 1 gives rank 6, the numbering of the
  // reward rows.
  for (int c = m + 1; c >= 1; --c)
    if (FindInColumn(c, me) > 0) return m - c + 2;
  return std::nullopt;
}

// ---------------------------------------------------------------------------- reminder

int MartialConventionData::GetRemindNum(const std::string& remind_name) {
  if (remind_name != RemindName::MartialConventionSys) return 0;
  if (!IsTournamentDay() || !IsInMatchTime() || !bracket_) return 0;
  const int r = GetCurMartialConventionRound();
  const int pos = FindInColumn(r, MainRoleId());
  // This also covers a round outside the bracket, so the column access below needs no check of its
  // own.
  if (pos == 0) return 0;
  const MartialConventionColumn& col = (*bracket_)[static_cast<size_t>(r - 1)];
  // The other slot of the pair: the next one for an odd position, the previous for an even one.
  const int other = pos % 2 == 1 ? pos + 1 : pos - 1;
  // The last column has a single slot: position 1 would pair with 2, and the champion gets no
  // reminder.
  if (other < 1 || other > static_cast<int>(col.size())) return 0;
  // Equal reach means neither side has moved ahead, so the player's match is still to be played;
  // once one side leads, the reminder goes out.
  return col[static_cast<size_t>(other - 1)].Reach() == col[static_cast<size_t>(pos - 1)].Reach() ? 1 : 0;
}

// ---------------------------------------------------------------------------- shop

int MartialConventionData::GetBoughtCount(int32_t index) const {
  // An item without a record, or with a negative count, reads as not bought.
  auto it = buy_counts_.find(index);
  return it != buy_counts_.end() && it->second.buyCount > 0 ? it->second.buyCount : 0;
}

std::vector<const WuDaoHuiShopRow*> MartialConventionData::GetShopConfig() const {
  std::vector<const WuDaoHuiShopRow*> out;
  const auto rows = WuDaoHuiShopConfig.get();
  if (!rows) return out;
  for (const WuDaoHuiShopRow& row : *rows) {
    // Only rows with daily -1 disappear when used up: a limit of 3 with 3 bought is left out.
    // Other rows stay listed whatever was bought.
    if (row.daily == -1 && row.limitCnt - GetBoughtCount(row.index) <= 0) continue;
    // The pointers lead into the configuration table and copy nothing, so they are for immediate
    // use and not for keeping across a reload.
    out.push_back(&row);
  }
  return out;
}
