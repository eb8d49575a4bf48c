#pragma once
// KFMustBuyView: the open-server must-buy gift under ViewName::MustBuyView (layout
// charge_ui_cfg record 12 for every index; modal, closes on a click anywhere). Its index is the
// stage shown (1 at start and after a release, else the last one shown). A tab strip offers the
// stages, each with a red dot until the role has once selected it on this device; the stage
// shows its awards, its model (bouncing, but for stage 3) and either its buy button or its
// bought image. The buy asks the real-money road; the stage turns bought only with the server's
// next director-gift word.
//
// The window also keeps the two tip bubbles at the HUD's must-buy icon (function icon "283"):
// the first-sight tip (once per role on a device) and the scene-entry tip of a stage (raised on
// entering a scene the current main task lists). One timer serves both: arming one cancels a
// pending one. When it fires without the icon, nothing shows and nothing is stored.
#include <map>
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ListView;
class ModelAnimate;
class MainUiIcon;

class KFMustBuyView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 12;
  static constexpr const char* kTipIcon = "283";
  // A tip's delay when none is given.
  static constexpr double kDefaultTipDelay = 5;
  // The model's bounce: its height and the time of one jump.
  static constexpr float kBounceHeight = 20;
  static constexpr double kBounceTime = 2;
  // The stage whose model stands still.
  static constexpr int kStillStage = 3;

  KFMustBuyView();
  ~KFMustBuyView() override;

  // Arms a tip: the first-sight tip without a task and a scene, else that scene's tip of the
  // task; `delay` seconds on (5 without one).
  void OpenFirstGMTips(int task_id = 0, int scene_id = 0, std::optional<double> delay = std::nullopt);
  bool IsTipPending() const { return tip_timer_.pending(); }
  // The bubbles, once made (shown or hidden).
  Node* GetFirstTip() const { return first_tip_.get(); }
  Node* GetSceneTip() const { return scene_tip_.get(); }
  ModelAnimate* GetSceneTipModel() const { return tip_model_.get(); }

  int GetShownStage() const { return def_index; }
  void SelectTab(int tab);
  void OnClickBuy();
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetAwardList() const { return award_list_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void OnRemindChange(const std::string& name, int num);
  void DrawTabDots();
  void Draw();
  void FireTip(int task_id, int scene_id);
  void ShowFirstTip(MainUiIcon& icon);
  void ShowSceneTip(MainUiIcon& icon, int task_id, int stage);
  void RemoveTips();

  ScopedEvent remind_event_;
  ScopedQuest tip_timer_;
  std::map<int, int> tab_remind_;  // tab -> count
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> award_list_;
  std::unique_ptr<ModelAnimate> model_;
  NodeRef first_tip_, scene_tip_;
  std::unique_ptr<ModelAnimate> tip_model_;
  int tab_count_ = 0;
  // The stage an opening parameter gave on the first load, shown in place of the index the
  // opening named.
  std::optional<int> param_stage_;
};

// Arms the must-buy first-sight tip through the window (nothing while it does not exist).
void ArmMustBuyFirstTip(double delay);
