#pragma once
// ActivityView: the daily activity window under ViewName.Activity. One tab per activity kind
// (1 common, 2 dungeon, 3 special; Language.ActivityNew.TabGroup): the kind's rows of today
// (ActTypeRender) with their state, requirement and time; for the selected row its activity's
// rewards (a 3 x 2 grid) and rules; a join button running the activity's join command.
//
// The rows are a snapshot: they change when a tab is shown and on the refresh every 300 s while
// the window is open, which keeps the tab and the selected index. Rewards and rules are drawn
// again only for another activity than the one shown, and on the first content after each
// opening. Flush keys: "all" (the tab's rows), "content", "flush_act_list" (the refresh).
#include <memory>
#include <optional>

#include "config/server/std_activity_table.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class ListView;
class Tabbar;

// One row of the activity list: the activity's picture, its state today, its requirement and its
// time window. Its data is the row (ViewValue::Object of ActivityItem).
class ActTypeRender : public BaseRender {
 public:
  static constexpr Size kSize{480, 100};
  static constexpr float kTextSize = 18;
  static constexpr int kSelectZ = 999;
  static constexpr float kSelectGrow = 3;

  ActTypeRender();
  Node* GetStateText() const { return state_.get(); }
  Node* GetNeedText() const { return need_.get(); }
  Node* GetTimeText() const { return time_.get(); }
  Node* GetBackground() const { return bg_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef bg_, state_, need_, time_, highlight_;
};

class ActivityView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "activity_ui_cfg";
  static constexpr double kRefreshSeconds = 300;
  static constexpr int kRewardCells = 6, kRewardCols = 3, kRewardRows = 2;
  static constexpr float kRuleSize = 16, kRuleSpacing = 6;
  static constexpr float kTabSpace = 10;

  ActivityView();
  ~ActivityView() override;

  ListView* GetList() const { return list_.get(); }
  BaseGrid* GetRewardGrid() const { return grid_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  int GetSelectIndex() const { return select_index_; }
  const std::optional<ActivityItem>& GetCurRow() const { return cur_; }
  bool IsRefreshArmed() const { return refresh_.pending(); }
  // How often the rewards and rules were drawn (a redraw of the same activity shows as none).
  int content_draws() const { return content_draws_; }
  void SelectRow(int index);
  void OnClickJoin();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildWidgets();
  void ShowTab(int tab);
  void FillList(int tab);
  void OnSelect(int index);
  void DrawContent();
  void ArmRefresh();

  std::unique_ptr<ListView> list_;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<Tabbar> tabbar_;
  std::optional<ActivityItem> cur_, prev_;
  int select_index_ = 1;
  int shown_tab_ = 1;
  bool first_content_ = true;
  int content_draws_ = 0;
  ScopedQuest refresh_;
};
