// The festival framework, headless.
//
// BM_StoreAndReadWheelPage: one wheel record stored (the spin test, the store, the red-dot
// counter and its reminder, the merged "all" flush of the closed host window) and its page
// record read back through a fixture kind's builder.
//
// BM_TickAndRedrawWithEveryPageAlive: the host window open with the pages of every host view
// alive (27 views of four tabs, 108 fake pages, 20 of them with an Update of their own) and one
// frame holding the window's 1 s tick (the remaining time, then every page's Update) and the
// shown page's "all" redraw; BM_IdleFrameWithEveryPageAlive is the same frame without either,
// for the difference.
//
// BM_InfoOfHostView1: host view 1's info message of type 0 with its six sub-records, from its
// bytes: decoded, each page stored with its config from the shipped table and recounted, and
// the next frame, in which the shown page takes its record built anew once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "bench_paths.h"
#include "window_world.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/server/server_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/label.h"
#include "protocol/festival_info_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/net/msg_codec.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"

namespace {

using Tab = CommonNewActivityData::CommonTabType;

struct WheelPage {
  int nCanNum = 0;
  std::vector<const WheelSlotEntry*> tAwardList;
};
FestivalPageRecord BuildWheel(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  WheelPage page;
  if (!r || !c) return KindValuePtr::Make(std::move(page));
  page.nCanNum = r->surplusCount;
  page.tAwardList = CommonNewActivityData::GetCommonChargeTurnTableAward(c, DrawRole{});
  return KindValuePtr::Make(std::move(page));
}
int CountWheel(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig*) { return r ? r->surplusCount : 0; }

std::shared_ptr<FestivalActCfg> PageTable(const FestivalPageKinds& kinds, const std::vector<std::vector<int>>& views) {
  auto table = std::make_shared<FestivalActCfg>();
  for (size_t v = 0; v < views.size(); ++v) {
    FestivalActEntry entry;
    for (int type : views[v]) {
      FestivalActRow row;
      row.ui = {LooseValue("common_activity_ui_cfg"), LooseValue(4)};
      row.ActType = std::string(kinds.Name(type));
      row.TabRes = CommonNewActivityData::TabRes::DailyRecharge;
      entry.ui_cfg.push_back(std::move(row));
    }
    (*table)[std::string(FestivalViewName(static_cast<int>(v) + 1))] = std::move(entry);
  }
  return table;
}

struct StoreWorld {
  bool quiet = [] {
    logging::SetConsoleLevel(LogLevel::Php);
    return true;
  }();
  RuntimeCore core;
  std::unique_ptr<ViewManager> views = std::make_unique<ViewManager>();
  std::unique_ptr<RoleData> role = std::make_unique<RoleData>();
  std::unique_ptr<RemindManager> remind = std::make_unique<RemindManager>();
  FestivalPageKinds kinds = [] {
    FestivalPageKinds k = FestivalPageKinds::Shipped();
    FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(k, Tab::ChargeTurnTable,
                                                           {.build = &BuildWheel, .count = &CountWheel});
    return k;
  }();
  // Host window 4 carries the recharge wheel.
  std::unique_ptr<CommonNewActivityCtrl> ctrl = std::make_unique<CommonNewActivityCtrl>(
      kinds, PageTable(kinds, {{}, {}, {}, {Tab::ContinueLogin, Tab::ChargeTurnTable}}));
  FestivalRecordPtr record;
  FestivalConfigPtr config;

  StoreWorld() {
    WheelDrawConfig wheel;
    std::vector<WheelSlotEntry> lib;
    for (int i = 1; i <= 8; ++i) lib.push_back({.index = i, .pos = i, .LibID = 1, .type = 1, .id = 100 + i, .count = 1});
    wheel.server.lib = {lib};
    wheel.personal.lib = {lib};
    config = KindValuePtr::Make(std::move(wheel));
    FestivalWheelRecord r;
    r.surplusCount = 3;
    r.awardString = "1|4|6";
    r.records = {"张三|元宝*10|3", "李四|强化石*1|2"};
    record = KindValuePtr::Make(std::move(r));
  }
  ~StoreWorld() { ctrl.reset(); }
};

void BM_StoreAndReadWheelPage(benchmark::State& state) {
  StoreWorld w;
  CommonNewActivityData& store = w.ctrl->GetData();
  const std::string view = ViewName::CommonNewActivityView4;
  for (auto _ : state) {
    store.SetCommonNewActivityTypeData(view, Tab::ChargeTurnTable, w.record, w.config);
    FestivalPageRecord page = store.GetCommonNewActivityTypeData(view, Tab::ChargeTurnTable);
    benchmark::DoNotOptimize(page.As<WheelPage>());
  }
}
BENCHMARK(BM_StoreAndReadWheelPage);

// A page that draws its record's number into a label of its own; the ticking ones count down.
class BenchPage : public CommonActivityRender {
 public:
  BenchPage(std::string_view view, int type, int tab, std::vector<FestivalLayoutRow> rows, bool ticks)
      : CommonActivityRender(view, type, tab, std::move(rows)), ticks_(ticks) {}
  ~BenchPage() override { DeleteMe(); }
  static inline int64_t updates = 0;  // the ticking pages' Updates, to show the tick ran
  void Update() override {
    if (!ticks_ || !label_) return;
    ++updates;
    --left_;
    label_->setString(std::to_string(left_));
  }

 protected:
  void InitView() override {
    auto label = Label::create("", 18);
    label_ = GetView()->addChild(std::move(label));
  }
  void OnFlush() override {
    const uint64_t* n = GetData().As<uint64_t>();
    if (label_) label_->setString(n ? std::to_string(*n) : "");
  }

 private:
  bool ticks_;
  int64_t left_ = 86400;
  Label* label_ = nullptr;
};

FestivalPageRecord BuildEntry(const FestivalCall& call, const FestivalNone*, const FestivalNone*) {
  return KindValuePtr::Make(call.entry);
}
// Five page types tick; the first twenty host views show one of them.
constexpr int kTicking[] = {Tab::OnlineAward, Tab::GiftDiscount, Tab::ShopDiscount, Tab::MidAutumnFoodBox, Tab::GiveFlower};
bool Ticks(int type) {
  for (int t : kTicking)
    if (t == type) return true;
  return false;
}
std::unique_ptr<CommonActivityRender> MakeBenchPage(std::string_view view, int type, int tab,
                                                    const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<BenchPage>(view, type, tab, rows, Ticks(type));
}

struct WindowWorld : WindowBenchWorld {
  RoleData role;
  RemindManager reminds;
  FestivalPageKinds kinds = FestivalPageKinds::Shipped();
  std::unique_ptr<CommonNewActivityCtrl> ctrl;

  // Every view: four page types, a ticking one first in the first twenty; each a fake page.
  static std::vector<std::vector<int>> EveryViewsLists() {
    const int others[] = {Tab::DailyRecharge, Tab::DailyConsume, Tab::LoginAward, Tab::ContinueCharge,
                          Tab::DailyTotalRecharge, Tab::ModelShow, Tab::CollectWord, Tab::FindTreasure};
    std::vector<std::vector<int>> lists;
    for (int v = 0; v < 27; ++v) {
      std::vector<int> types = {v < 20 ? kTicking[v % 5] : others[(v + 3) % 8]};
      for (int k = 0; k < 3; ++k) types.push_back(others[(v + k) % 8]);
      lists.push_back(types);
    }
    return lists;
  }

  WindowWorld() : WindowWorld(EveryViewsLists()) {}
  // The host views with a page list are opened in turn with every tab's page made; the last
  // one stays shown at its consumption page.
  explicit WindowWorld(const std::vector<std::vector<int>>& lists) {
    UseManualClock();
    RegisterServerTables(registry);
    config = std::make_unique<ConfigManager>();
    for (int id : kinds.Ids()) kinds.Fill(id, {.make_page = &MakeBenchPage});
    FillFestivalKind<FestivalNone, FestivalNone>(kinds, Tab::DailyConsume, {.build = &BuildEntry});
    ctrl = std::make_unique<CommonNewActivityCtrl>(kinds, PageTable(kinds, lists));
    CommonNewActivityView& window = *ctrl->GetView();
    window.is_async_load = false;
    for (size_t v = 1; v <= lists.size(); ++v) {
      if (lists[v - 1].empty()) continue;
      const std::string name(FestivalViewName(static_cast<int>(v)));
      ctrl->GetData().SetEndTime(name, 2000000000);
      views.Open(name);
      Frames(2);
      for (int t = 1; t <= static_cast<int>(lists[v - 1].size()); ++t) window.SelectTabCallback(t);
    }
    // Shown: the consumption page of the last view.
    for (int t = 1; t <= CommonNewActivityView::MaxTab; ++t)
      if (window.GetActivityRender(window.view_name, t) &&
          window.GetActivityRender(window.view_name, t)->GetType() == Tab::DailyConsume)
        window.SelectTabCallback(t);
    Frames(3);
  }
  ~WindowWorld() { ctrl.reset(); }
};

void BM_TickAndRedrawWithEveryPageAlive(benchmark::State& state) {
  WindowWorld w;
  CommonNewActivityView& window = *w.ctrl->GetView();
  if (window.PageCount() != 108 || !window.IsTicking()) {
    state.SkipWithError("the pages were not all made");
    return;
  }
  const int64_t before = BenchPage::updates;
  for (auto _ : state) {
    w.ctrl->FlushView();
    w.Frames(1, 1.0);  // a second on: the tick is due
  }
  state.counters["pages"] = window.PageCount();
  state.counters["updates_per_frame"] =
      static_cast<double>(BenchPage::updates - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickAndRedrawWithEveryPageAlive)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithEveryPageAlive(benchmark::State& state) {
  WindowWorld w;
  for (auto _ : state) w.Frames(1, 1.0 / 60);
}
BENCHMARK(BM_IdleFrameWithEveryPageAlive)->Unit(benchmark::kMicrosecond);

void BM_InfoOfHostView1(benchmark::State& state) {
  // Host view 1's Info rows, each its own tab.
  std::vector<std::vector<int>> lists(27);
  lists[0] = {Tab::ContinueCharge, Tab::ChargeTurnTable, Tab::DailyConsume,
              Tab::GiftDiscount,   Tab::OnlineAward,     Tab::DailyRecharge};
  WindowWorld w(lists);
  CommonNewActivityView& window = *w.ctrl->GetView();
  if (window.view_name != ViewName::CommonNewActivityView1 || window.PageCount() != 6) {
    state.SkipWithError("host view 1's pages were not all made");
    return;
  }
  // The message as it comes: the shipped table numbers the six sub-activities 1 to 6; the wheel
  // (2) carries its record, the others an empty one.
  SCBackStageActTenInfo sent;
  sent.nType = 0;
  sent.nOpenDay = 1;
  for (int32_t type = 1; type <= 6; ++type) sent.tData[type] = FestivalSubRecord{std::string(1, '\x90')};
  FestivalWheelRecord wheel;
  wheel.surplusCount = 3;
  wheel.awardString = "1|4|6";
  wheel.records = {"张三|元宝*10|3", "李四|强化石*1|2"};
  sent.tData[2].bytes.clear();
  netcodec::EncodeBody(wheel, sent.tData[2].bytes);
  std::string body;
  netcodec::EncodeBody(sent, body);
  SCBackStageActTenInfo msg;
  std::string reason;
  const uint64_t before = w.ctrl->GetData().GetEntry(ViewName::CommonNewActivityView1, Tab::ChargeTurnTable)
                              ? w.ctrl->GetData().GetEntry(ViewName::CommonNewActivityView1, Tab::ChargeTurnTable)->number
                              : 0;
  for (auto _ : state) {
    if (!netcodec::DecodeBody(body, msg, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
    w.ctrl->OnInfoCommonNewActivityView(1, {.nType = msg.nType, .tData = &msg.tData, .open_day = msg.nOpenDay});
    w.Frames(1);
  }
  const auto* stored = w.ctrl->GetData().GetEntry(ViewName::CommonNewActivityView1, Tab::ChargeTurnTable);
  if (!stored || !stored->actData.As<FestivalWheelRecord>() || stored->number == before)
    state.SkipWithError("the wheel's record was not stored");
}
BENCHMARK(BM_InfoOfHostView1)->Unit(benchmark::kMicrosecond);

}  // namespace
