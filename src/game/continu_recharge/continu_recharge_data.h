#pragma once
// ContinuRechargeData: the continuous recharge activity as the server last reported it: one list
// of day records per grade (the grade's day entries in the server's order, each with its draw
// state), the seconds the activity had left, the close time those give on the frame clock and
// the role's recharge of the day. Each info message replaces it whole.
#include <cstdint>
#include <vector>

#include "base/singleton.h"

// One day entry of a grade: its position in the grade (from 1; it stays with the record when the
// list is reordered), its draw state and its display key (2 claimable, 1 not yet claimable, 0
// claimed or a state the server does not define).
struct ContinuRechargeRecord {
  int32_t nIndex = 0;
  int32_t nStatus = 0;
  int32_t nSort = 0;
};

class ContinuRechargeData : public Singleton<ContinuRechargeData> {
 public:
  ContinuRechargeData();

  // The grades' draw states (grade g at g - 1, day d at d - 1) become records, replacing the old.
  void SetDrawFlag(const std::vector<std::vector<int32_t>>& draw_flag);
  const std::vector<std::vector<ContinuRechargeRecord>>& GetDrawFlag() const { return draw_flag_; }
  // The seconds left (a negative count is 0); the close time is the frame clock now plus them.
  // The frame clock is the program's own: moving the device's clock neither ends the activity
  // early nor keeps a finished one showing.
  void SetRemainTime(int64_t seconds);
  int64_t GetRemainTime() const { return remain_time_; }
  void SetRechargeCount(int64_t count) { recharge_count_ = count; }
  int64_t GetRechargeCount() const { return recharge_count_; }
  // The closing instant on the frame clock; 0 before any info.
  double GetActivityCloseTime() const { return close_time_; }
  // Seconds from the frame clock now to the close time (negative once passed).
  double GetTimeLeft() const;
  // Whether any record of grade `grade` (from 1) is claimable; false for a grade without a list.
  bool GetCanDrawAwardByGrade(int grade) const;
  // The grade's records in display order: claimable, then not yet claimable, then claimed, each
  // by position. Sorted in place; empty for a grade without a list.
  const std::vector<ContinuRechargeRecord>& GetDrawdFlagByGrade(int grade);
  // The records of every grade not yet claimed (claimable or not).
  int GetReceiveCount() const;

 private:
  std::vector<std::vector<ContinuRechargeRecord>> draw_flag_;
  int64_t remain_time_ = 0;
  double close_time_ = 0;
  int64_t recharge_count_ = 0;
};
