#pragma once
// GodDomainTemporalView: a contribution event's window, one object per event under the event's
// view name (the HUD icon opens it; any click beside it closes it). The three ranks with their
// reward cells (filled once per load) and the names of the players holding them, the event's
// title images ("img_title" and "img_id", followed by "2" for the event of index 2), the rank
// hint, a rules button, a task button and a close button. The task button glows (effect 73)
// while RemindName::GodDomainTemporal is above 0.
//
// The task button makes the window's own task window on first use, opens it and hands it this
// window's view name; the release deletes it with the lists.
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ListView;
class GodDomainTemporalTaskView;

class GodDomainTemporalView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "god_domain_temporal_ui_cfg";
  static constexpr int kLayoutIndex = 1;
  static constexpr float kCellGap = 7;
  static constexpr int kTaskBtnEffect = 73;

  explicit GodDomainTemporalView(const std::string& view_name);
  ~GodDomainTemporalView() override;

  // 1 or 2: the event's index in GodViewCfg.
  int GetIndex() const { return index_; }
  void OnClickTask();
  GodDomainTemporalTaskView* GetTaskView() const { return task_view_.get(); }
  ListView* GetRankList(int rank) const;
  Node* GetTaskBtnEffect() const { return task_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildRanks();
  void SetTaskRemind(int num);

  int index_ = 1;
  std::vector<std::unique_ptr<ListView>> rank_lists_;
  std::unique_ptr<GodDomainTemporalTaskView> task_view_;
  NodeRef task_effect_;
  ScopedEvent remind_event_;
};
