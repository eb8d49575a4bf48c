// The festival page store, headless: one wheel record stored (the spin test, the store, the
// red-dot counter and its reminder, the merged "all" flush of the closed host window) and its
// page record read back through a fixture kind's builder.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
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

class ClosedHostWindow : public XuiBaseView {
 public:
  explicit ClosedHostWindow(std::vector<std::string> names) : XuiBaseView(std::move(names)) {}
};

struct FestivalWorld {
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
  std::unique_ptr<CommonNewActivityCtrl> ctrl = std::make_unique<CommonNewActivityCtrl>(kinds);
  std::unique_ptr<ClosedHostWindow> window = std::make_unique<ClosedHostWindow>(ctrl->ViewList());
  FestivalRecordPtr record;
  FestivalConfigPtr config;

  FestivalWorld() {
    festival_host_views::SetPages(4, {.type_list = {Tab::ContinueLogin, Tab::ChargeTurnTable}});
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
  ~FestivalWorld() {
    window->DeleteMe();
    window.reset();
    ctrl.reset();
    festival_host_views::Clear();
  }
};

void BM_StoreAndReadWheelPage(benchmark::State& state) {
  FestivalWorld w;
  CommonNewActivityData& store = w.ctrl->GetData();
  const std::string view = ViewName::CommonNewActivityView4;
  for (auto _ : state) {
    store.SetCommonNewActivityTypeData(view, Tab::ChargeTurnTable, w.record, w.config);
    FestivalPageRecord page = store.GetCommonNewActivityTypeData(view, Tab::ChargeTurnTable);
    benchmark::DoNotOptimize(page.As<WheelPage>());
  }
}
BENCHMARK(BM_StoreAndReadWheelPage);

}  // namespace
