#pragma once
// HolyAwakenView: the holy awakening's window (view name HolyAwakenView; its HUD icon opens it,
// and a login-opening state opens it by itself once per entry into the world). Any click beside
// it closes it. The three ranks with their awards and the names of the players holding them, the
// server-wide gauge filling from the bottom with its percent, a rules button, a task button that
// glows while a step can be taken, and a close button.
//
// HolyAwakenTaskView: the task window the task button makes on first use (view name
// HolyAwakenTaskView). Two lists in one place: the task rows and the contribution steps, chosen
// by btn_task and btn_person (which glows while a step can be taken); below them the player's
// own contribution. Each showing comes back to the task rows. A step that can be taken shows its
// take button, which asks the server; the step shows as taken when the next state says so.
#include <memory>
#include <vector>

#include "game/common/contribution_task_view.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;
class HolyAwakenTaskView;

class HolyAwakenView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "holy_awaken_ui_cfg";
  static constexpr float kCellGap = 7;
  static constexpr int kTaskBtnEffect = 73;

  HolyAwakenView();
  ~HolyAwakenView() override;

  void OnClickTask();
  HolyAwakenTaskView* GetTaskView() const { return task_view_.get(); }
  ListView* GetRankList(int rank) const;
  Node* GetTaskBtnEffect() const { return task_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildRanks();
  void SetTaskRemind(int num);

  std::vector<std::unique_ptr<ListView>> rank_lists_;
  std::unique_ptr<HolyAwakenTaskView> task_view_;
  NodeRef task_effect_;
  ScopedEvent remind_event_;
  float progress_height_ = 0;
};

// The holy awakening's rows in the shared contribution task window, over this window's layout;
// a step is claimed through the awakening's task request.
class HolyAwakenTaskView : public ContributionTaskView {
 public:
  HolyAwakenTaskView();

  ContributionTaskPage EventPage() const override;
  void ClaimStep(int32_t index) const override;
};
