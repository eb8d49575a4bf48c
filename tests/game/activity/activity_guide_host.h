/*
 * Feeds activity reports to a live ActivityCtrl and reads back what the tracker's panes then show.
 * Report wraps the data in a refresh message and injects it; Pane, LineText and Button look into
 * the resulting guide by slot, answering null or an empty string for what is absent or hidden, so
 * a test can check absence too. The rows sit in the global StdActivityCfg, which the constructor
 * fills before it makes the controller and the destructor resets after the controller is gone.
 */
#pragma once
// The in-activity guides over the real task tracker (its panes and renders), the real overlay
// manager (reward bar, countdowns), the scene entry's fly effects, the message layer over a
// sink, the shipped texts and a StdActivityCfg of the guided activities written here.
#include <memory>
#include <string>
#include <vector>

#include "../mainui/task_host.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/alert.h"
#include "game/common/ui_layout_modules.h"
#include "game/fuben/task_guide_render.h"
#include "game/scene/scene.h"
#include "platform/scene/rich_text.h"
#include "protocol/activity_msg.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"

namespace guide_test {

inline AwardEntry Award(int32_t id, int32_t count = 1, int32_t bind = 0) {
  AwardEntry e;
  e.id = id;
  e.count = count;
  e.bind = bind;
  return e;
}

// The guided activities' rows with the fields their guides read.
inline std::vector<StdActivityRow> GuideRows() {
  std::vector<StdActivityRow> rows;
  // The returned reference points into the growing vector, and the next row() call may move the
  // rows. Finish with bi, wl, wc or hh before adding another row.
  auto row = [&rows](int32_t id) -> StdActivityRow& {
    rows.emplace_back();
    rows.back().id = id;
    return rows.back();
  };
  StdActivityRow& bi = row(DAILY_ACTIVITY_TYPE::BI_GUAN);
  bi.second = 10;
  bi.awardIcons = {Award(37, 0, 1), Award(164, 0, 0)};
  row(DAILY_ACTIVITY_TYPE::JU_MO).awardIcons = {Award(852), Award(908)};
  row(DAILY_ACTIVITY_TYPE::YA_SONG);
  row(DAILY_ACTIVITY_TYPE::SHUANG_BEI);
  row(DAILY_ACTIVITY_TYPE::MO_BAI).interval = 15;
  StdActivityRow& wl = row(DAILY_ACTIVITY_TYPE::WULIN_ZHENG_BA);
  wl.awardsMasterTitle = {Award(2826)};
  wl.awardsMaster = {Award(2485, 2), Award(37, 3)};
  wl.awardsSignUp = {Award(164, 4)};
  row(DAILY_ACTIVITY_TYPE::YUAN_BAO).awardIcons = {Award(852)};
  row(DAILY_ACTIVITY_TYPE::ZHEN_YING).activityCfg = "阵营规则";
  StdActivityRow& wc = row(DAILY_ACTIVITY_TYPE::WANG_CHENG);
  wc.activityCfg = "王城规则";
  wc.awardIcons = {Award(852), Award(908)};
  StdActivityRow& hh = row(DAILY_ACTIVITY_TYPE::HANG_HUI);
  // Just entry 2 is filled, so a revel report at stage 2 shows one item and an empty report, read
  // as stage 1, shows none.
  hh.awards[2] = {Award(2508, 5)};
  row(DAILY_ACTIVITY_TYPE::GONG_CHENG).activityCfg = "攻城规则";
  return rows;
}

inline std::string Text(const Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

}  // namespace guide_test

class GuideHost : public TaskHost {
 public:
  GuideHost() {
    RegisterUiLayoutModules(registry());  // the confirmation dialog's layout
    UseSceneEntry();
    SetTable(guide_test::GuideRows());
    act_ = std::make_unique<ActivityCtrl>();
  }
  // The controller goes first, while the table, the overlays and the tips still exist. The two
  // calls after it undo static state that would otherwise reach the next test in the process.
  ~GuideHost() override {
    act_.reset();
    StdActivityCfg.reset();
    ActivityData::ClearCurActivity();
  }

  // Builds a new table and swaps it in whole, so an empty vector gives an empty table and not a
  // null pointer. Of two rows with one id, the later wins.
  void SetTable(std::vector<StdActivityRow> rows) {
    auto t = std::make_shared<StdActivityTable>();
    for (StdActivityRow& r : rows) (*t)[r.id] = std::move(r);
    StdActivityCfg = std::shared_ptr<const StdActivityTable>(std::move(t));
  }
  ActivityCtrl& act() { return *act_; }
  ActivityData& data() { return *act_->GetData(); }
  UiInstanceMgr& overlays() { return *overlays_; }
  SceneCtrlEntry& scene_entry() { return *SceneCtrlEntry::Instance; }

  void Report(MsgActData d) {
    SCRefreActivityData msg;
    msg.act_data_t = std::move(d);
    Inject(msg);
  }
  BaseTaskGuideRender* Pane(const char* slot) {
    return dynamic_cast<BaseTaskGuideRender*>(panel().GetGuideContent(slot));
  }
  std::string LineText(const char* slot, int line) {
    BaseTaskGuideRender* p = Pane(slot);
    Node* n = p ? p->GetLine(line) : nullptr;
    return n && n->isVisible() ? guide_test::Text(n) : std::string();
  }
  Node* Button(const char* slot, const std::string& name) {
    BaseTaskGuideRender* p = Pane(slot);
    Node* b = p ? p->GetButton(name) : nullptr;
    return b && b->isVisible() ? b : nullptr;
  }
  // Presses a button of the model's confirmation dialog.
  void Answer(bool ok) {
    // The assertions here end Answer alone, not the calling test, so a missing dialog is recorded
    // as a failure and the caller goes on.
    Alert* a = data().GetConfirm();
    ASSERT_NE(a, nullptr);
    RunFrames(3);
    ASSERT_TRUE(a->IsOpen());
    Node* b = a->GetWidget(ok ? "btn_alert_ok" : "btn_alert_cancel");
    ASSERT_NE(b, nullptr);
    TapNode(b);
    RunFrames(2);
  }

 private:
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
  std::unique_ptr<DescTipService> tips_ = std::make_unique<DescTipService>();
  std::unique_ptr<ActivityCtrl> act_;
};
