#pragma once
// GodDomainTemporalData: the two time-limited contribution events, told apart by their view
// name. The event table GodViewCfg gives each view name its index (the title images), its
// request class and its reward and task table. Per view name the model keeps the last state
// message as a record; an open record also carries the rows the windows show, derived from the
// event's table through the contribution lookups (task rows with titles and descriptions, rank
// names with the vacant-rank text, milestone rows in their shown order).
//
// The function-opening gate asks IsOpen for both view names: an event's HUD icon and window
// exist only while its last state said isOpen 1.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/server/contribution_tables.h"
#include "game/common/contribution_rows.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/god_domain_temporal_msg.h"

// One row of GodViewCfg.
struct GodViewCfgRow {
  const char* view_name = "";
  int32_t index = 0;                               // 1 or 2; also GodViewTable's index
  void (*send)(int32_t opType, int32_t index) = nullptr;  // fills and sends the row's request class
  const ContributionTable* Table() const { return GodViewTable(index); }
};
// The event table's row of a view name, or null for a view name that is no event's.
const GodViewCfgRow* GodViewCfgOf(const std::string& view_name);
const std::vector<GodViewCfgRow>& GodViewCfg();

using GodDomainTaskRow = ContributionTaskRow;
using GodDomainGxRow = ContributionGxRow;
// What the model keeps of an event: the last state message as it came, and for an open one the
// derived rows (empty for a closed one).
struct GodInfoData {
  GodDomainStateFields msg;
  std::vector<GodDomainTaskRow> taskList;
  std::vector<std::string> rankList;
  std::vector<GodDomainGxRow> gxAwardList;  // status 2, then 1, then 3; by rising gx within one
};

class GodDomainTemporalData {
 public:
  // Stores the message under the view name, replacing what was there whatever its isOpen; a
  // view name that is no event's is logged and dropped.
  void SetGodInfoData(const GodDomainStateFields& msg, const std::string& view_name);
  bool IsOpen(const std::string& view_name) const;
  const GodInfoData* GetGodInfoDataByViewName(const std::string& view_name) const;
  // 1 while either open event has a claimable milestone, else 0: one count for both.
  int GetCanGetTaskNum() const;

  // The event's table parts; empty for a view name without a row or before the table loaded.
  const std::vector<ContributionTask>& GetTaskList(const std::string& view_name) const;
  const std::vector<std::string>& GetTaskDescList(const std::string& view_name) const;
  const std::vector<AwardList>& GetRankAwards(const std::string& view_name) const;
  int GetRankAwardsNum(const std::string& view_name) const;
  // That rank's reward items; empty for a rank the table lacks.
  const AwardList& GetRankAwardsByRank(int rank, const std::string& view_name) const;
  const std::vector<ContributionStep>& GetGxAwardList(const std::string& view_name) const;

  std::unordered_map<std::string, GodInfoData> GodInfoDataList;  // by view name

 private:
  const ContributionTable* TableOf(const std::string& view_name) const;
  CanShowResult Answer(const std::string& view_name) const { return CanShowResult{IsOpen(view_name), ""}; }
  FunOpenCheck first_check_{ViewName::GodDomainTemporalView, {},
                            [this](const std::string& v, std::optional<int>) { return Answer(v); }};
  FunOpenCheck second_check_{ViewName::GodDomainTemporalView2, {},
                             [this](const std::string& v, std::optional<int>) { return Answer(v); }};
};
