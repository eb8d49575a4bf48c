/*
 * Works out what the activity pages show: open tabs, countdowns, row states, ranking places,
 * online time and purchases left. These helpers take their rows and counts as arguments and do not
 * read the globals, so the caller must make sure that a table is loaded before passing parts of
 * it. The tab check and the countdown share one lookup of a sub-type's days, and both ranking
 * fills end in the same loop. Registration moves each parsed table into its global.
 */
#include "config/server/backstage_act_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<BackstageAct1Table> BackstageAct1Config{ServerModule(server_path::kBackstageAct1Config)};
TableGlobal<BackstageAct4Table> BackstageAct4Config{ServerModule(server_path::kBackstageAct4Config)};
TableGlobal<OpenServerAloneDiscountTable> OpenServerAloneDiscountCfg{ServerModule(server_path::kOpenServerAloneDiscountCfg)};

namespace {

struct BackstageAct1File {
  BackstageAct1Table BackstageAct1Config;
  FIELDS(BackstageAct1Config)
};
struct BackstageAct4File {
  BackstageAct4Table BackstageAct4Config;
  FIELDS(BackstageAct4Config)
};
struct OpenServerAloneDiscountFile {
  OpenServerAloneDiscountTable OpenServerAloneDiscountCfg;
  FIELDS(OpenServerAloneDiscountCfg)
};

}  // namespace

std::optional<std::pair<int32_t, int32_t>> SubActDays(const std::vector<int32_t>& open_days, int32_t sub_type) {
  // Sub-type 0 must be turned away here, because it would make `last` 0 and wrap the index last -
  // 2.
  if (sub_type < 1) return std::nullopt;
  // `last` is the number of elements needed to hold this pair. With {1, 3, 4, 7}, sub-type 2 needs
  // 4 and gets {4, 7}; a single number left over at the end is not taken as a pair.
  size_t last = static_cast<size_t>(sub_type) * 2;
  if (last > open_days.size()) return std::nullopt;
  return std::make_pair(open_days[last - 2], open_days[last - 1]);
}

bool SubActTabOpen(const std::vector<int32_t>& open_days, int32_t sub_type, int32_t open_day) {
  auto days = SubActDays(open_days, sub_type);
  return days && days->first <= open_day && open_day <= days->second;
}

int64_t SubActCountdown(const std::vector<int32_t>& open_days, int32_t sub_type, int32_t open_day, int64_t now,
                        int64_t today_end, int64_t activity_end) {
  auto days = SubActDays(open_days, sub_type);
  // The day difference is widened before the multiplication so that the seconds are computed in 64
  // bits. With last day 7 on open day 5, two full days are added to today's end. After the last
  // day the difference turns negative, and the result is held at 0 once the end lies behind `now`.
  int64_t end = days ? today_end + static_cast<int64_t>(days->second - open_day) * ONE_DAY_SECONDS : activity_end;
  return std::max<int64_t>(0, end - now);
}

// Goes by position and ignores the row's own index field. The result points into `rows`, so the
// vector must outlive it.
const BackstageRow* DayLoginGift(const std::vector<BackstageRow>& rows, int32_t open_day) {
  if (const BackstageRow* r = Nth(rows, open_day)) return r;
  return Nth(rows, 1);
}

// Each entry points into `rows`, so that vector must stay alive and unchanged while the list is in
// use.
std::vector<ThresholdRowState> ThresholdRowList(const std::vector<BackstageRow>& rows,
                                                const std::map<int32_t, int32_t>& flags, int64_t progress) {
  std::vector<ThresholdRowState> out;
  out.reserve(rows.size());
  for (const BackstageRow& r : rows) {
    auto f = flags.find(r.index);
    bool claimed = f != flags.end() && f->second != 0;
    // A claim outranks progress. For a target of 100, progress 150 gives CAN_AWARD without a flag
    // but HAD_GET_AWARD with flag 1, and progress 99 without a flag gives NOT_ENOUGH.
    int32_t state = claimed ? HAD_GET_AWARD : progress >= r.targetVal ? CAN_AWARD : NOT_ENOUGH;
    out.push_back({&r, state});
  }
  // Maps states to a display order, so the sort does not depend on the numeric values of the
  // constants.
  auto rank = [](int32_t state) { return state == CAN_AWARD ? 0 : state == NOT_ENOUGH ? 1 : 2; };
  std::stable_sort(out.begin(), out.end(), [&](const ThresholdRowState& a, const ThresholdRowState& b) {
    if (rank(a.state) != rank(b.state)) return rank(a.state) < rank(b.state);
    return a.row->index < b.row->index;
  });
  return out;
}

std::vector<std::optional<size_t>> FillRankPlacesByTarget(const std::vector<int64_t>& targets,
                                                          const std::vector<int64_t>& ranked) {
  std::vector<std::optional<size_t>> out;
  size_t next = 0;
  for (int64_t target : targets) {
    // `next` advances only when a place is filled. Targets {100, 50, 10} with ranked {80, 20} give
    // nothing, 0, 1: 80 misses the first place and takes the second, then 20 takes the third.
    // `ranked` is used in the order given, so a candidate who reaches no remaining place also
    // holds back those behind.
    if (next < ranked.size() && ranked[next] >= target) out.emplace_back(next++);
    else out.emplace_back(std::nullopt);
  }
  return out;
}

std::vector<std::optional<size_t>> FillRankPlaces(const std::vector<BackstageRow>& places,
                                                  const std::vector<int64_t>& ranked) {
  std::vector<int64_t> targets;
  for (const BackstageRow& p : places) targets.push_back(p.targetVal);
  return FillRankPlacesByTarget(targets, ranked);
}

int64_t OnlineSeconds(double local_now, double protocoltime, int64_t server_online_seconds) {
  // Both times must come from the same clock. The fraction is dropped before the server's count is
  // added: 12.5 and 10.0 with a count of 300 give 302.
  return static_cast<int64_t>(std::floor(local_now - protocoltime)) + server_online_seconds;
}

bool OnlineAwardClaimable(const BackstageRow& row, int32_t flag, int64_t online_seconds) {
  return flag == 0 && row.targetVal <= online_seconds;
}

// Whole minutes only: a target of 300 ends in 5, and 90 ends in 1.
std::string OnlineAwardImage(const BackstageRow& row) { return "online_time_" + std::to_string(row.targetVal / 60); }

const AwardEntry* DiscountGoodsItem(const DiscountGoodsRow& row, int32_t job) {
  for (const AwardEntry& e : row.item)
    if (e.IsForJob(job)) return &e;
  return nullptr;
}

int32_t DiscountPurchasesLeft(const DiscountGoodsRow& row, int32_t bought) {
  return std::max(0, row.limitCount - bought);
}

int64_t CondTurntableDraws(int64_t points, int32_t payScore) {
  // Also keeps the division below from dividing by zero. Leftover points earn nothing: 250 points
  // at 100 a draw give 2.
  if (payScore <= 0 || points <= 0) return 0;
  return points / payScore;
}

void RegisterBackstageActTables(ModuleRegistry& registry) {
  RegisterGlobals<BackstageAct1File>(registry, ServerModule(server_path::kBackstageAct1Config),
                                     [](const std::string&, BackstageAct1File&& f) {
                                       BackstageAct1Config =
                                           std::make_shared<const BackstageAct1Table>(std::move(f.BackstageAct1Config));
                                     });
  RegisterGlobals<BackstageAct4File>(registry, ServerModule(server_path::kBackstageAct4Config),
                                     [](const std::string&, BackstageAct4File&& f) {
                                       BackstageAct4Config =
                                           std::make_shared<const BackstageAct4Table>(std::move(f.BackstageAct4Config));
                                     });
  RegisterGlobals<OpenServerAloneDiscountFile>(
      registry, ServerModule(server_path::kOpenServerAloneDiscountCfg), [](const std::string&, OpenServerAloneDiscountFile&& f) {
        OpenServerAloneDiscountCfg = std::make_shared<const OpenServerAloneDiscountTable>(std::move(f.OpenServerAloneDiscountCfg));
      });
}
