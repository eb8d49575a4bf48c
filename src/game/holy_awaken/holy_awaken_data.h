#pragma once
// HolyAwakenData: the holy awakening as the server's last state. The record is a copy of the
// last SCHolyAwakenInfo; while the event is open it also carries what the windows show, derived
// from the event table OpenAwakenConfig through the contribution lookups: the task rows with
// their titles and descriptions, one name per rank (the vacant-rank text where nobody holds it),
// the contribution steps in their shown order and the server-wide progress.
//
// The function-opening gate asks IsOpen for HolyAwakenView: the event's HUD icon and window exist
// only while the last state said isOpen 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/contribution_tables.h"
#include "game/common/contribution_rows.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/offer_state_msg.h"

using HolyAwakenTaskRow = ContributionTaskRow;
using HolyAwakenGxRow = ContributionGxRow;
struct HolyAwakenRecord {
  SCHolyAwakenInfo msg;
  std::vector<HolyAwakenTaskRow> taskList;
  std::vector<std::string> rankList;
  std::vector<HolyAwakenGxRow> gxAwardList;  // status 2, then 1, then 3; by rising gx within one
  double percent = 0;                        // totalGx / totalAwakenGx, held at 1
};

class HolyAwakenData : public Singleton<HolyAwakenData> {
 public:
  HolyAwakenData();

  void SetHolyAwakenData(const SCHolyAwakenInfo& msg);
  bool IsOpen() const { return record_ && record_->msg.isOpen == 1; }
  // None before the first message.
  const HolyAwakenRecord* GetHolyAwakenData() const { return record_ ? &*record_ : nullptr; }
  // 1 while open with a step that can be taken, else 0.
  int GetCanGetTaskNum() const;
  // The gauge: its height for a full height, and the percent shown.
  AwakenProgress GetProgress(int32_t full_height) const;

  const std::vector<ContributionTask>& GetTaskList() const;
  const std::vector<std::string>& GetTaskDescList() const;
  const std::vector<AwardList>& GetRankAwards() const;
  int GetRankAwardsNum() const { return static_cast<int>(GetRankAwards().size()); }
  // That rank's awards; empty for a rank the table lacks.
  const AwardList& GetRankAwardsByRank(int rank) const;
  const std::vector<ContributionStep>& GetGxAwardList() const;
  int64_t GetTotalAwakenGx() const;

 private:
  std::optional<HolyAwakenRecord> record_;
  FunOpenCheck fun_open_check_{ViewName::HolyAwakenView, [this] { return IsOpen(); }};
};
