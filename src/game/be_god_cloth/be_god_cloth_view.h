#pragma once
// BeGodClothView: the appearance event's window under ViewName::BeGodClothView (layout
// be_god_cloth_ui_cfg: record 1 for every tab, 2 for the four task tabs, 3 for the mount tab).
// Tab k (1 to 5) is reward k: a live preview of the appearance in area "layout_be_godmodel_<k>",
// the tasks that earn it with a go-to button per unfinished task, the reward item with its name
// and description, the claim button (enabled once every task of the tab is done) and the
// event's countdown. A claim only asks: the window changes with the server's next state message.
//
// The countdown reads the model's end time each second, so a state message that arrives while
// the window is open moves it. When it reaches 0 the text empties and the HUD is asked once to
// re-lay its icons (the event's icon follows its open rule).
#include <array>
#include <map>
#include <memory>
#include <string>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

// The event's five tabs: the tab number is also its reward's row, the claim's index and the
// number of its preview area.
namespace TabIndex {
inline constexpr int begod_foot_print = 1;
inline constexpr int begod_wing = 2;
inline constexpr int begod_fashion = 3;
inline constexpr int begod_weapon = 4;
inline constexpr int begod_mount = 5;
}  // namespace TabIndex

class Tabbar;
class ListView;
class BaseCell;
class ModelAnimate;
class RoleDisplay;
class Title;
struct FengShenTaskRow;

// A row of the mount tab's task list: the task's name and text, its picture, and its go-to
// button or, once the task is done, its finished mark. Data: the task's TaskConfig row.
class BeGodMountCellRender : public BaseRender {
 public:
  // Where row i's go-to leads: (window, tab, param of the window's default tab, 0 for none).
  struct GoTo {
    const char* view;
    int tab;
    int param;
  };
  static GoTo GoToOfRow(int row);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGoTo();
};

class BeGodClothView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "be_god_cloth_ui_cfg";
  static constexpr int kTabs = 5;
  // The foot print's effect plays this long per frame.
  static constexpr double kFootPrintFrame = 0.2;
  static constexpr float kRewardCellScale = 1.2f;

  // Where a task tab's go-to slot leads: (window, tab or 0, param of the window's default tab or
  // 0). Null view for a tab or slot outside the table.
  struct GoTo {
    const char* view;
    int tab;
    int param;
  };
  static GoTo GoToOf(int tab, int slot);

  BeGodClothView();
  ~BeGodClothView() override;

  int GetCurIndex() const { return cur_index; }
  // The last reminder count of each tab the window was told (kept across releases).
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  void OnRemindChange(const std::string& remind_name, int num);
  void OnGetAward();
  void OnClickGoTo(int slot);
  // The countdown's step (each second while the timer runs).
  void UpdateLeftTime();

  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetMountList() const { return mount_list_.get(); }
  BaseCell* GetRewardCell() const { return reward_cell_.get(); }
  ModelAnimate* GetWingModel() const { return wing_model_.get(); }
  ModelAnimate* GetWeaponModel() const { return weapon_model_.get(); }
  ModelAnimate* GetMountModel() const { return mount_model_.get(); }
  RoleDisplay* GetRoleDisplay() const { return role_display_.get(); }
  Title* GetTitle() const { return title_.get(); }
  Node* GetFootPrint() const { return foot_print_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override {}
  void ReleaseCallBack() override;

 private:
  void CreateWidgets();
  void CreateMountList();
  void FlushRemind();
  void FlushCurTab();
  void FlushTaskView();
  void FlushMountView();
  void ShowPreview(int tab);
  void DrawReward(int tab);
  // The claim button reset (shown, disabled, no effect) and mark 3 hidden; then claimed: mark
  // shown, button hidden; else enabled with its effect when `ready`.
  void DrawClaim(int tab, bool ready);

  int cur_index = 1;
  std::map<int, int> remind_temp;
  ScopedEvent remind_event_;
  ScopedQuest left_timer_;
  // The countdown reached 0 and the HUD was asked to re-lay its icons.
  bool left_time_ended_ = false;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> mount_list_;
  std::unique_ptr<BaseCell> reward_cell_;
  std::unique_ptr<ModelAnimate> wing_model_, weapon_model_, mount_model_;
  std::unique_ptr<RoleDisplay> role_display_;
  std::unique_ptr<Title> title_;
  NodeRef foot_print_;
};
