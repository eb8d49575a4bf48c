#pragma once
// ActiveDegreeView: the daily vitality window (ViewName::ActiveDegree, modal). The reward rows
// at their vitality thresholds, the vitality tasks with a button to each task's window or NPC,
// the day's vitality as a number and as a bar of the day's maximum. Nothing in the client opens
// it but its name.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class ProgressBar;
struct LivenessTaskRow;

class ActiveDegreeView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "active_degree_ui_cfg";
  static constexpr int kLayoutIndex = 1;
  static constexpr int kRewardItemIndex = 2;
  static constexpr int kActivityItemIndex = 3;
  static constexpr float kRowGap = 4;

  ActiveDegreeView();
  ~ActiveDegreeView() override;

  // A task button: type 0 opens the window its tag names (at the tab after "#"), the guild
  // window only in a guild, and closes this one; any other type travels to the NPC its tag
  // names and closes this one. A tag of the wrong kind, or naming no window of ours, does
  // nothing.
  static void DoTask(const LivenessTaskRow& task);

  ListView* GetRewardList() const { return reward_list_.get(); }
  ListView* GetActivityList() const { return activity_list_.get(); }
  NumberBar* GetVitalityNumber() const { return number_.get(); }
  ProgressBar* GetProgress() const { return progress_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<ListView> activity_list_;
  std::unique_ptr<NumberBar> number_;
  std::unique_ptr<ProgressBar> progress_;
};

// A reward row: three item cells, the threshold (centred digits at 0.8), and by its state the
// "not reached" stamp, the claim button or the "claimed" stamp.
class ActiveDegreeRewardRender : public BaseRender {
 public:
  static constexpr int kCells = 3;
  static constexpr float kNumberScale = 0.8f;
  ActiveDegreeRewardRender();
  ~ActiveDegreeRewardRender() override;
  void OnClickGet();
  BaseCell* GetCell(int k) const;
  NumberBar* GetNumber() const { return number_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cells_[kCells];
  std::unique_ptr<NumberBar> number_;
};

// A task row: its title, "done/limit", its score and the button to the task.
class ActiveDegreeActivityRender : public BaseRender {
 public:
  void OnClickGo();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
