/*
 * Combines the contribution tables of three events with a player's state into display lines for
 * tasks, ranks and award steps, and derives the reminder and the progress bar from them.
 * ContributionSteps is the centre: it settles each step's status, and ContributionRemindNum and
 * through it GodDomainRemindNum only look for status 2. Task and step lines keep pointers into the
 * table passed in, as rank rows do, so that table must outlive them.
 */
#include "config/server/contribution_tables.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"

// The globals the header declares.
TableGlobal<ContributionTable> OpenAwakenConfig{ServerModule(server_path::kOpenAwakenConfig)};
TableGlobal<ContributionTable> GodFieldActConfig{ServerModule(server_path::kGodFieldActConfig)};
TableGlobal<ContributionTable> OpenSHAwakenConfig{ServerModule(server_path::kOpenSHAwakenConfig)};

namespace {

struct OpenAwakenFile {
  ContributionTable OpenAwakenConfig;
  FIELDS(OpenAwakenConfig)
};
struct GodFieldActFile {
  ContributionTable GodFieldActConfig;
  FIELDS(GodFieldActConfig)
};
struct OpenSHAwakenFile {
  ContributionTable OpenSHAwakenConfig;
  FIELDS(OpenSHAwakenConfig)
};

// Gives empty text while no Language instance exists, so lines can still be built then.
std::string HolyAwakenText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

}  // namespace

std::vector<ContributionTaskLine> ContributionTaskLines(const ContributionTable& t, const ContributionState& s) {
  std::vector<ContributionTaskLine> lines;
  lines.reserve(t.TaskList.size());
  int32_t numbers[2] = {0, 0};
  for (size_t i = 0; i < t.TaskList.size(); ++i) {
    const ContributionTask& task = t.TaskList[i];
    ContributionTaskLine line;
    line.task = &task;
    // A state list shorter than the table reads as 0 progress.
    line.progress = i < s.taskList.size() ? s.taskList[i] : 0;
    line.complete = line.progress >= task.needValue;
    // A dayCount of 0 or more is category 1, a negative one category 2.
    line.category = task.dayCount >= 0 ? 1 : 2;
    // Each category numbers its own lines: dayCounts 1, -1, 0 give 1, 1, 2.
    line.number = ++numbers[line.category - 1];
    // A dayCount of 0 gives status 3 before completion is looked at, so such a task never shows 1
    // or 2.
    line.status = task.dayCount == 0 ? 3 : line.complete ? 1 : 2;
    line.title = Str(HolyAwakenText({"HolyAwaken", "TitleType", line.category}), line.number,
                     HolyAwakenText({"HolyAwaken", "TitleStatus", line.status}));
    const std::string* desc = Nth(t.TaskDesc, static_cast<long long>(i) + 1);
    // The arguments depend on needValue: above 0 the text gets progress and then gx, otherwise gx
    // alone, so the description's placeholders must fit the task.
    if (desc) line.desc = task.needValue > 0 ? FormatText(*desc, line.progress, task.gx) : FormatText(*desc, task.gx);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ContributionRankRow> ContributionRanks(const ContributionTable& t, const ContributionState& s) {
  std::vector<ContributionRankRow> rows;
  for (size_t i = 0; i < t.RankAwards.size(); ++i) {
    ContributionRankRow row;
    row.rank = static_cast<int32_t>(i) + 1;
    row.awards = &t.RankAwards[i];
    // An empty name counts as a vacant rank, just like a list that ends early.
    if (i < s.rankList.size() && !s.rankList[i].empty()) {
      row.name = s.rankList[i];
    } else {
      row.waiting = true;
      row.name = HolyAwakenText({"HolyAwaken", "WaitForYou"});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ContributionStepLine> ContributionSteps(const ContributionTable& t, const ContributionState& s) {
  std::vector<ContributionStepLine> steps;
  for (size_t i = 0; i < t.GxAwardList.size(); ++i) {
    const ContributionStep& step = t.GxAwardList[i];
    ContributionStepLine line;
    // Set before the sort, so it still names the step's table row when the line has moved.
    line.position = static_cast<int32_t>(i) + 1;
    line.gx = step.gx;
    line.award = step.awards.empty() ? nullptr : &step.awards.front();
    // Bit i belongs to position i + 1: a flag value of 5 marks positions 1 and 3 as taken. The
    // bound limits the shift, and positions from 64 on read as not taken.
    const bool taken = i < 63 && ((s.getFlagValue >> i) & 1) != 0;
    line.status = taken ? 3 : s.mineGx >= step.gx ? 2 : 1;
    steps.push_back(line);
  }
  // False sorts before true, so status 2 comes first, then 1, then 3, each by rising gx. Steps
  // equal in all of these keep their table order.
  auto key = [](const ContributionStepLine& l) { return std::tuple(l.status != 2, l.status, l.gx); };
  std::stable_sort(steps.begin(), steps.end(),
                   [&](const ContributionStepLine& a, const ContributionStepLine& b) { return key(a) < key(b); });
  return steps;
}

ContributionClaim ContributionClaimOf(ContributionEvent event, int32_t position) {
  return ContributionClaim{event == ContributionEvent::HolyAwaken ? 1 : 2, position};
}

const ContributionTable* GodViewTable(int32_t view_index) {
  if (view_index == 1) return GodFieldActConfig.get();
  if (view_index == 2) return OpenSHAwakenConfig.get();
  return nullptr;
}

// A yes or no as 1 or 0, not the number of steps ready to claim.
int32_t ContributionRemindNum(const ContributionTable& t, const ContributionState& s) {
  if (!s.isOpen) return 0;
  for (const ContributionStepLine& l : ContributionSteps(t, s))
    if (l.status == 2) return 1;
  return 0;
}

int32_t GodDomainRemindNum(const ContributionState* view1, const ContributionState* view2) {
  // The order must match GodViewTable's view numbers, since v picks both the table and the state;
  // a view lacking either is skipped.
  const ContributionState* states[] = {view1, view2};
  for (int32_t v = 1; v <= 2; ++v) {
    const ContributionTable* t = GodViewTable(v);
    if (t && states[v - 1] && ContributionRemindNum(*t, *states[v - 1]) > 0) return 1;
  }
  return 0;
}

AwakenProgress HolyAwakenProgress(const ContributionTable& t, int64_t totalGx, int32_t full_height) {
  AwakenProgress p;
  const int64_t total = t.totalAwakenGx.value_or(0);
  // Also keeps the divisions below from dividing by zero.
  if (total <= 0 || totalGx <= 0) return p;
  const int64_t done = std::min(totalGx, total);  // a total past the goal draws a full bar, never more
  // Widened to 64 bits and multiplied before dividing, so only the final result is truncated: 150
  // of 400 at a full height of 200 gives height 75 and percent 37.
  p.height = static_cast<int32_t>(static_cast<int64_t>(std::max(full_height, 0)) * done / total);
  p.percent = static_cast<int32_t>(done * 100 / total);
  return p;
}

// Each event has its own module and handler, so one table can be null while the others are loaded.
void RegisterContributionTables(ModuleRegistry& registry) {
  RegisterGlobals<OpenAwakenFile>(registry, ServerModule(server_path::kOpenAwakenConfig),
                                  [](const std::string&, OpenAwakenFile&& f) {
                                    OpenAwakenConfig = std::make_shared<const ContributionTable>(std::move(f.OpenAwakenConfig));
                                  });
  RegisterGlobals<GodFieldActFile>(registry, ServerModule(server_path::kGodFieldActConfig),
                                   [](const std::string&, GodFieldActFile&& f) {
                                     GodFieldActConfig =
                                         std::make_shared<const ContributionTable>(std::move(f.GodFieldActConfig));
                                   });
  RegisterGlobals<OpenSHAwakenFile>(registry, ServerModule(server_path::kOpenSHAwakenConfig),
                                    [](const std::string&, OpenSHAwakenFile&& f) {
                                      OpenSHAwakenConfig =
                                          std::make_shared<const ContributionTable>(std::move(f.OpenSHAwakenConfig));
                                    });
}
