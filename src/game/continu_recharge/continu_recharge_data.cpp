/*
 * Turns the server's raw day states into records with a position and a sort key, and answers the
 * questions about claims and time from them. Grades and days count from 1 outside and from 0 in
 * the vectors.
 */
#include "game/continu_recharge/continu_recharge_data.h"

#include <algorithm>

#include "config/server/recharge_reward_tables.h"
#include "runtime/status.h"

namespace {

int32_t ContinuSortKey(int32_t state) {
  if (state == ContinueRechargeDrawTypes::CanDraw) return 2;
  if (state == ContinueRechargeDrawTypes::NotDraw) return 1;
  return 0;
}

}  // namespace

ContinuRechargeData::ContinuRechargeData() : Singleton(this, "[ContinuRechargeData] Attemp to create a singleton twice !") {}

// The position is stored in the record because GetDrawdFlagByGrade reorders these same vectors,
// after which a record's place no longer tells its day.
void ContinuRechargeData::SetDrawFlag(const std::vector<std::vector<int32_t>>& draw_flag) {
  draw_flag_.clear();
  draw_flag_.reserve(draw_flag.size());
  for (const std::vector<int32_t>& days : draw_flag) {
    std::vector<ContinuRechargeRecord> grade;
    grade.reserve(days.size());
    for (size_t d = 0; d < days.size(); ++d) grade.push_back({static_cast<int32_t>(d + 1), days[d], ContinuSortKey(days[d])});
    draw_flag_.push_back(std::move(grade));
  }
}

void ContinuRechargeData::SetRemainTime(int64_t seconds) {
  remain_time_ = std::max<int64_t>(seconds, 0);
  close_time_ = Status::NowTime + static_cast<double>(remain_time_);
}

// Before any info the close time is 0, so the result is not positive and the activity counts as
// closed.
double ContinuRechargeData::GetTimeLeft() const { return close_time_ - Status::NowTime; }

bool ContinuRechargeData::GetCanDrawAwardByGrade(int grade) const {
  if (grade < 1 || grade > static_cast<int>(draw_flag_.size())) return false;
  const std::vector<ContinuRechargeRecord>& days = draw_flag_[static_cast<size_t>(grade - 1)];
  return std::any_of(days.begin(), days.end(),
                     [](const ContinuRechargeRecord& r) { return r.nStatus == ContinueRechargeDrawTypes::CanDraw; });
}

const std::vector<ContinuRechargeRecord>& ContinuRechargeData::GetDrawdFlagByGrade(int grade) {
  static const std::vector<ContinuRechargeRecord> kNone;
  if (grade < 1 || grade > static_cast<int>(draw_flag_.size())) return kNone;
  std::vector<ContinuRechargeRecord>& days = draw_flag_[static_cast<size_t>(grade - 1)];
  // The position breaks ties, so the order is fully determined. Days in the states NotDraw,
  // AlreadyDraw, CanDraw have keys 1, 0, 2 and come out as positions 3, 1, 2.
  std::sort(days.begin(), days.end(), [](const ContinuRechargeRecord& a, const ContinuRechargeRecord& b) {
    return a.nSort != b.nSort ? a.nSort > b.nSort : a.nIndex < b.nIndex;
  });
  return days;
}

int ContinuRechargeData::GetReceiveCount() const {
  int n = 0;
  for (const std::vector<ContinuRechargeRecord>& days : draw_flag_)
    for (const ContinuRechargeRecord& r : days)
      if (r.nStatus != ContinueRechargeDrawTypes::AlreadyDraw) ++n;
  return n;
}
