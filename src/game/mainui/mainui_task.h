#pragma once
// MainuiTask: the HUD part at the left edge listing the role's tasks (with the party list, the
// shortcut icons and the other-task guide panes). Created sixth. Here it holds the panel, its
// shield visibility and the bottom line the joystick area stops at; the list and its rows come
// with the task tracker and fill the operations declared below.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "runtime/view/view_value.h"

class Node;
struct TaskVo;

class MainuiTask : public MainuiPart {
 public:
  static constexpr Size kSize{245, 180};
  static constexpr float OffsetY = 190;  // from the top of the screen to the top of the panel
  static constexpr int kPanelZ = 100;
  static inline MainuiTask* Instance = nullptr;

  explicit MainuiTask(MainuiView* view);
  ~MainuiTask() override;

  void Init(MainuiMultiLayout& root) override;
  // The panel at the left notch offset.
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  // The panel takes the visibility (never visible on a cross server) and SHOW_MAINUI_TASK fires
  // with it.
  virtual void SetFubenShieldVisible(bool is_visible);
  virtual void SetFubenShieldVisibleTwo(bool /*is_visible*/) {}
  virtual void OnClickTask() {}
  // The tracker's list in its order, null before the first rebuild; its first entry is what the
  // automatic main task and the auto-battle act on. Until the tracker sorts its rows this is the
  // task model's list as it stands.
  virtual const std::vector<TaskVo>* GetTaskList() const;
  // The panel's bottom edge: screen height - 370.
  virtual float GetBottomY() const { return bottom_y_; }
  // (row node, true) for a listed task; (null, false) otherwise.
  virtual std::pair<Node*, bool> GetItemByTaskId(int /*task_id*/) { return {nullptr, false}; }
  virtual void OnRefreshIcon() {}
  virtual void RemindGroupChange(const std::string& /*group_name*/, int /*num*/) {}
  virtual void SetHeavenGoodGift() {}
  // The seven-challenge shortcut's effect (0 removes it); the shortcut does nothing with it yet.
  virtual void SetSvenChallengeRedVisible(int /*effect_id*/) {}
  virtual std::string GetTaskGuideName(int /*guide_type*/) const { return ""; }
  // The other-task guide panes; a nil value removes the pane.
  virtual void RefreshLeftOtherView(const ViewValue& /*data*/) {}
  virtual void RefreshRightOtherView(const ViewValue& /*data*/) {}
  virtual void RefreshBottomOtherView(const ViewValue& /*data*/) {}
  virtual void SetOtherData(const ViewValue& /*data*/) {}
  virtual void ClearOtherData() {}

  MainuiMultiLayout* panel() const { return panel_.get(); }

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> panel_;
  float bottom_y_ = 0;
};
