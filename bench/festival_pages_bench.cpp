// The festival reward pages, headless.
//
// BM_AccumulatedRechargeFill: the accumulated recharge page of host view 16 on its shipped
// layout, handed a record of 30 rows of four awards each. Its list makes one row render a
// frame, so the fill is spread over the frames that follow; each iteration makes a new page,
// hands it the record and steps frames until every row in view has its render (the list makes
// renders for the rows in view only; the page builds its layout at the hand-over). Counters:
// the frames the fill took, the rows made, and the median, 99th percentile and slowest of the
// frames (µs) that made rows, over every iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/server/server_tables.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "game/common_new_activity/festival_target_records.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "window_world.h"

namespace {

using Tab = CommonNewActivityData::CommonTabType;
constexpr int kRows = 30;

struct PagesWorld : WindowBenchWorld {
  RoleData role;
  RemindManager reminds;
  std::unique_ptr<CommonNewActivityCtrl> ctrl;
  Node* stage = nullptr;

  PagesWorld() {
    UseManualClock();
    RegisterServerTables(registry);
    config = std::make_unique<ConfigManager>();
    ctrl = std::make_unique<CommonNewActivityCtrl>();
    auto root = Node::create();
    root->setContentSize(Size(1136, 640));
    stage = host.scene().AddToRenderGroup(std::move(root), GRQ_UI);
    // 30 rows of four awards; every third claimed, the first ten reached.
    RechargeTargetConfig rows;
    FestivalTargetListRecord record;
    record.total_recharge = 1000;
    for (int k = 1; k <= kRows; ++k) {
      RechargeTargetRow row;
      row.needYB = 100 * k;
      for (int a = 0; a < 4; ++a) row.awards.push_back(AwardEntry{.type = 0, .id = 23 + a, .count = k});
      rows.rows.push_back(std::move(row));
      record.flag_list.push_back(k % 3 == 0 ? 2 : 0);
    }
    ctrl->GetData().SetCommonNewActivityTypeData(ViewName::CommonNewActivityView16, Tab::DailyTotalRecharge,
                                                 KindValuePtr::Make(std::move(record)),
                                                 KindValuePtr::Make(std::move(rows)));
  }
  ~PagesWorld() { ctrl.reset(); }
};

void BM_AccumulatedRechargeFill(benchmark::State& state) {
  PagesWorld w;
  const std::string view = ViewName::CommonNewActivityView16;
  const std::vector<FestivalLayoutRow> layout = {{"common_activity_ui_cfg", 12, {3}}};
  std::vector<double> frame_us;
  int64_t fill_frames = 0;
  for (auto _ : state) {
    auto page = std::make_unique<DailyTotalRechargeRender>(view, Tab::DailyTotalRecharge, 3, layout);
    page->SetData(w.ctrl->GetData().GetCommonNewActivityTypeData(view, Tab::DailyTotalRecharge));
    w.stage->addChild(page->TakeView());
    // The list keeps renders only for the rows in view (and one either side): it is full once
    // a frame makes no render after the first one was made.
    int made = 0, n = 0;
    const bool built_before = page->IsUiCreated();
    for (; n < 600; ++n) {
      const auto t0 = std::chrono::steady_clock::now();
      w.Frames(1);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      ListView* list = page->IsUiCreated() ? page->GetList() : nullptr;
      int now = 0;
      for (int k = 1; list && k <= list->GetCount(); ++k) now += list->GetItemAt(k) ? 1 : 0;
      if (list && built_before) frame_us.push_back(us);  // the page stands: its rows are being made
      if (made > 0 && now == made) break;
      made = now;
    }
    if (n == 600 || made == 0) {
      state.SkipWithError("the list was not filled");
      return;
    }
    state.counters["rows_made"] = made;
    fill_frames = n;
    page->DeleteMe();
    page.reset();
    w.stage->removeAllChildren();
    w.Frames(1);
  }
  state.counters["frames_to_fill"] = static_cast<double>(fill_frames);
  std::sort(frame_us.begin(), frame_us.end());
  const auto at = [&](double q) {
    return frame_us.empty() ? 0.0 : frame_us[static_cast<size_t>(q * static_cast<double>(frame_us.size() - 1))];
  };
  state.counters["frame_us_median"] = at(0.5);
  state.counters["frame_us_p99"] = at(0.99);
  state.counters["frame_us_max"] = at(1.0);
}
BENCHMARK(BM_AccumulatedRechargeFill)->Unit(benchmark::kMillisecond);

}  // namespace
