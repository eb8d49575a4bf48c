#pragma once
// The three contribution events that share one table shape: the holy awakening
// (awaken/OpenAwakenConfig), the god-domain event (activityconfig/GodFieldActConfig) and the myth
// awakening (shenhua/OpenSHAwakenConfig). Players earn contribution by tasks, claim rewards at
// contribution steps, and the top three contributors win rank rewards. Each module defines one
// global at start; it stays for the run.
//
// The lookups turn a table and the event's state message into what the event windows show: the
// task lines, the rank rows, the sorted steps, the claim request's values, the red dots and the
// holy awakening's progress bar.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kOpenAwakenConfig = "awaken/OpenAwakenConfig";
inline constexpr std::string_view kGodFieldActConfig = "activityconfig/GodFieldActConfig";
inline constexpr std::string_view kOpenSHAwakenConfig = "shenhua/OpenSHAwakenConfig";
}  // namespace server_path

// A contribution step: the points needed and its award (one entry).
struct ContributionStep {
  int32_t gx = 0;
  AwardList awards;
  FIELDS(gx, awards)
};
struct ContributionTask {
  int32_t index = 0;  // its position in TaskList, from 1
  int32_t type = 0;   // a TaskType value
  int32_t cond = 0;   // the server's parameter of the task
  int32_t gx = 0;     // the points it gives
  int32_t needValue = 0;  // the goal; 0 for the task whose points come with each action
  int32_t dayCount = 0;   // 1 daily, -1 for the whole event, 0 the task without a goal
  std::optional<int32_t> saveIdx;
  FIELDS(index, type, cond, gx, needValue, dayCount, saveIdx)
};
struct ContributionTable {
  // Days and title of the event: the server's.
  std::optional<int32_t> minOpenDay;
  std::optional<int32_t> maxOpenDay;
  std::vector<int32_t> actTime;
  int32_t showTitleId = 0;
  std::optional<int64_t> totalAwakenGx;  // holy awakening: the server-wide points of a full bar
  std::vector<AwardList> RankAwards;     // ranks 1, 2, 3
  std::vector<ContributionStep> GxAwardList;  // by rising gx
  KeyedRows<std::string, int32_t> TaskType;
  std::vector<ContributionTask> TaskList;  // in the order the server reports progress
  std::vector<std::string> TaskDesc;       // by task position: "%d" progress (with a goal), then "%d" gx
  FIELDS(minOpenDay, maxOpenDay, actTime, showTitleId, totalAwakenGx, RankAwards, GxAwardList, TaskType, TaskList,
         TaskDesc)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<ContributionTable> OpenAwakenConfig;
extern TableGlobal<ContributionTable> GodFieldActConfig;
extern TableGlobal<ContributionTable> OpenSHAwakenConfig;

// What an event's state message carries (isOpen 1 while the event runs).
struct ContributionState {
  bool isOpen = false;
  std::vector<int32_t> taskList;      // progress by task position
  std::vector<std::string> rankList;  // player names by rank
  int64_t mineGx = 0;
  int64_t getFlagValue = 0;  // bit p - 1: step p claimed
  int64_t totalGx = 0;       // holy awakening: the server's total
};

struct ContributionTaskLine {
  const ContributionTask* task = nullptr;
  int32_t progress = 0;  // a value the message lacks reads as 0
  bool complete = false;
  int32_t category = 1;  // 1 daily and the task without a goal, 2 tasks of the whole event
  int32_t number = 0;    // from 1 within the category
  int32_t status = 2;    // Language.HolyAwaken.TitleStatus entry: 3 no goal, 1 complete, 2 otherwise
  std::string title;     // TitleType of the category, the number, the status text
  std::string desc;      // TaskDesc filled by the checked formatter
};
std::vector<ContributionTaskLine> ContributionTaskLines(const ContributionTable& t, const ContributionState& s);

struct ContributionRankRow {
  int32_t rank = 0;
  // The player's name, or Language.HolyAwaken.WaitForYou. A name is player text: it goes into
  // rich text only through RichTextUtil::EscapeRichText.
  std::string name;
  bool waiting = false;
  const AwardList* awards = nullptr;
};
std::vector<ContributionRankRow> ContributionRanks(const ContributionTable& t, const ContributionState& s);

struct ContributionStepLine {
  int32_t position = 0;  // from 1 in GxAwardList; what a claim sends
  int32_t gx = 0;
  int32_t status = 1;    // 3 claimed, 2 claimable, 1 below target
  const AwardEntry* award = nullptr;  // the first award entry
};
// The steps as shown: claimable ones first by rising gx, then the rest by rising status and gx.
std::vector<ContributionStepLine> ContributionSteps(const ContributionTable& t, const ContributionState& s);

// The values a step's claim sends: the holy awakening's CSAwakenTaskReq (1, p); the god-domain
// views' request with opType 2 and index p.
enum class ContributionEvent { HolyAwaken, GodDomain, Myth };
struct ContributionClaim {
  int32_t opType = 0;
  int32_t index = 0;
};
ContributionClaim ContributionClaimOf(ContributionEvent event, int32_t position);

// The god-domain views by their index in GodViewCfg: 1 the god-domain event, 2 the myth awakening.
const ContributionTable* GodViewTable(int32_t view_index);

// An event's red dot: 1 while it is open and a step can be claimed.
int32_t ContributionRemindNum(const ContributionTable& t, const ContributionState& s);
// The two god-domain views share one red dot, lit by either; a view without state counts 0.
int32_t GodDomainRemindNum(const ContributionState* view1, const ContributionState* view2);

// The holy awakening's bar: progress totalGx / totalAwakenGx (0 without a total), held at a full
// bar; the image's height floor(full height * progress) and the percent floor(progress * 100).
struct AwakenProgress {
  int32_t height = 0;
  int32_t percent = 0;
};
AwakenProgress HolyAwakenProgress(const ContributionTable& t, int64_t totalGx, int32_t full_height);

void RegisterContributionTables(ModuleRegistry& registry);
