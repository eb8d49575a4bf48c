#pragma once
// The legend road on a headless stage: the item popups' host (message sink, shipped layouts and
// texts, window manager, role, floating hints) with the reminder manager, the open-server day,
// the shipped chapter table and the road's controller (its model and window). Windows of other
// features are recording windows; the HUD's entry hook counts its calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/core/config_global.h"
#include "config/server/legend_road_table.h"
#include "config/server/server_paths.h"
#include "game/common/function_icon_flag.h"
#include "game/common/view_def.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/legend_road/legend_road_view.h"
#include "protocol/activity_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace legend_test {

// A chapter record: its reward flag and its tasks as {progress, claimed}.
inline MsgLegendRoadChapter Rec(int chapter, int taken, std::vector<std::pair<int, int>> tasks) {
  MsgLegendRoadChapter r;
  r.chapter = chapter;
  r.isGetReward = taken;
  for (auto [value, claimed] : tasks) {
    r.taskList.push_back({value, claimed});
    if (claimed) ++r.doTaskNum;
  }
  return r;
}
// Four tasks claimed, the chapter reward as given.
inline MsgLegendRoadChapter Done(int chapter, int taken = 1) {
  return Rec(chapter, taken, {{99999, 1}, {99999, 1}, {99999, 1}, {99999, 1}});
}

}  // namespace legend_test

class LegendRoadHost : public ItemWindowHost {
 public:
  static constexpr double kDay = 86400;

  LegendRoadHost() {
    RegisterLegendRoadTable(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kLegendaryRoadConfig)).is_loaded_mark());
    saved_day_ = Config.LegendRoadFiveOpenDay;
    Config.LegendRoadFiveOpenDay = 5;
    other_ = std::make_unique<OtherData>();
    SetOpenDays(1);
    remind_ = std::make_unique<RemindManager>();
    LegendRoadCtrl::hud.setChangeProfIconVisible = [this] { ++hud_calls; };
    ctrl_ = std::make_unique<LegendRoadCtrl>();
  }
  ~LegendRoadHost() override {
    ctrl_.reset();
    LegendRoadCtrl::hud.setChangeProfIconVisible = nullptr;
    remind_.reset();
    other_.reset();
    Config.LegendRoadFiveOpenDay = saved_day_;
    LegendaryRoadConfig.reset();
  }

  LegendRoadData& data() { return *ctrl_->data; }
  LegendRoadView& view() { return *ctrl_->GetView(); }
  LegendRoadCtrl& ctrl() { return *ctrl_; }

  void SetOpenDays(int days) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->SetOpenServerTime(now - (days - 1) * kDay);
  }
  void ShowFive(bool on) { SetOpenDays(on ? 5 : 4); }
  void SetTransfer(int job) { role().SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, job); }
  void SetIconOpen(bool on) {
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG,
                        on ? int64_t{1} << static_cast<int>(FunctionIconFlag::LegendaryRoad) : 0);
  }
  // Stores the records as a message would, without the controller's flushes.
  void Records(std::vector<MsgLegendRoadChapter> records) {
    SCLegendRoadInfo msg;
    msg.map = std::move(records);
    data().SetInfo(msg);
  }
  // Chapters 1 to n complete with their rewards taken (chapter 3 by the transfer).
  void PassTo(int n) {
    std::vector<MsgLegendRoadChapter> recs;
    for (int c = 1; c <= n; ++c) recs.push_back(legend_test::Done(c, c == 3 ? 0 : 1));
    Records(std::move(recs));
    if (n >= 3) SetTransfer(1);
  }
  // The server's message, delivered as from the wire.
  void Push(std::vector<MsgLegendRoadChapter> records) {
    SCLegendRoadInfo msg;
    msg.map = std::move(records);
    sink().Inject(msg);
    RunFrames(2);
  }
  std::vector<std::string> HintTexts() {
    std::vector<std::string> out;
    for (auto& [kind, text] : TakeHints()) out.push_back(text);
    return out;
  }

  int hud_calls = 0;

 private:
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<LegendRoadCtrl> ctrl_;
  int saved_day_ = 0;
};
