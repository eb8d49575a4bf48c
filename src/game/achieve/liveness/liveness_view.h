#pragma once
// The liveness window (LivenessView, under ViewName::Liveness), its reward preview popup
// (LivenessPrizeView, without a view name: festival pages reach it through the achievement
// controller) and the challenge level popup (ExperimentTipsView, under
// ViewName::ExperimentTipsView).
//
// LivenessView is one class over three files: liveness_view.cpp holds the frame (tab bar, red
// dots, opening and closing, release) and the two liveness pages (task grid, number, bar, tiers);
// liveness_view_activity.cpp the activity page (today's common activities, their rewards and
// rules, the join button, the 300 s list refresh); liveness_view_experiment.cpp the experience
// challenge page (level grid of two pages, pass-reward chests, hang-up income and the two
// collections) with the level popup.
//
// Each page is built on its first showing within one life of the widgets; showing it again only
// refreshes it. The tier thresholds and the remembered reminder counts outlive a release.
//
// Flush keys: "all" (the shown tab's refresh), "remind" (the tab red dots), "content" (the
// selected activity's rewards and rules), "flush_act_list" (the activity list's refresh).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class AnimateSprite;
class BaseGrid;
class GridScroll;
class ListView;
class NumberBar;
class ProgressBar;
class Tabbar;
struct ActivityItem;
struct AchieveRow;

namespace ViewName {
inline constexpr const char* ExperimentTipsView = "ExperimentTipsView";
}  // namespace ViewName

// One liveness task of the task grid; its data is a copy of the task's row (ViewValue::Object
// of an AchieveRow), taken at each refresh of the page.
class LivenessItem : public BaseRender {
 public:
  void OnClickGoHandler();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// One level of the challenge ladder; its data is the level number.
class ExpItemReander : public BaseRender {
 public:
  static constexpr float kEvenRise = 80;
  static constexpr int kBattleEffect = 84;
  AnimateSprite* GetBattleEffect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::map<std::string, Vec2> base_pos_;  // the parts' places on an odd level
  NodeRef effect_;
};

// One pass-reward chest; its data is the level number.
class PassRewardReander : public BaseRender {
 public:
  static constexpr int kChestEffect = 35;
  AnimateSprite* GetChestEffect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef effect_;
};

class LivenessView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "liveness_ui_cfg";
  static constexpr int MAX_PAGE = 2;
  static constexpr int PAGE_NUM = 5;
  static constexpr int kTierSlots = 5;
  static constexpr int kTierEffect = 35;
  static constexpr int kTierEffectZ = 99;
  static constexpr int kNoConfigItem = 978;
  static constexpr int kTaskColumns = 2;
  static constexpr float kTabSpace = 13;
  static constexpr double kRefreshSeconds = 300;
  static constexpr int kRewardCells = 6, kRewardCols = 3, kRewardRows = 2;
  static constexpr float kRuleSize = 16, kRuleSpacing = 6;
  static constexpr int kExpRewardCells = 4;
  static constexpr float kPassRewardSpace = 5;
  // Layout records of the renders.
  static constexpr int kTaskItemLayout = 5, kExpItemLayout = 6, kPassRewardLayout = 7;

  LivenessView();
  ~LivenessView() override;

  // ---- the liveness pages
  // The bar's percent for liveness `v` over ascending thresholds: each threshold owns an equal
  // segment, the first unreached one filled by the way from the previous threshold.
  static float BarPercent(const std::vector<int>& thresholds, int64_t v);
  void FlushLiveness(int tab);
  void FlushNumberAndBar();
  void OnClickTier(int tier);
  void RemindChange(const std::string& remind_name, int num);

  // ---- the activity page
  void SelectRow(int index);
  void OnClickJoin();

  // ---- the experience challenge page
  void OnClickArrow(bool right);
  void OnClickCollect(bool triple);
  void OnClickRule();
  void ChangeExpPage(int page);

  // ---- what tests and the gallery read
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  GridScroll* GetTaskGrid() const { return task_grid_.get(); }
  ProgressBar* GetBar() const { return bar_.get(); }
  NumberBar* GetNumber() const { return number_.get(); }
  const std::vector<int>& GetThresholds() const { return thresholds_; }
  AnimateSprite* GetTierEffect(int tier) const;
  bool IsScrollTopPending() const { return scroll_top_; }
  ListView* GetActivityList() const { return act_list_.get(); }
  BaseGrid* GetActivityRewardGrid() const { return act_grid_.get(); }
  int GetSelectIndex() const { return select_index_; }
  bool IsRefreshArmed() const { return refresh_.pending(); }
  int content_draws() const { return content_draws_; }
  BaseGrid* GetExpGrid() const { return exp_grid_.get(); }
  BaseGrid* GetExpRewardGrid() const { return exp_reward_grid_.get(); }
  ListView* GetPassRewardList() const { return pass_list_.get(); }
  int GetExpPage() const { return exp_page_; }
  Alert* GetCollectAlert() const { return collect_alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  // Frame.
  void InitTabbar();
  void FlushRemind();
  void BuildPage(int index);
  // Liveness pages.
  void BuildLiveness();
  // Activity page.
  void BuildActivity();
  void FillActivityList();
  void OnSelectActivity(int index);
  void DrawContent();
  void ArmRefresh();
  void ShowActivityTab();
  // Experience challenge page.
  void BuildExperiment();
  void FlushExperiment();
  void SetArrows();
  void ReleaseExperiment();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_counts_;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  std::map<int, bool> built_;         // tab -> built in this life of the widgets

  // Liveness pages.
  std::unique_ptr<GridScroll> task_grid_;
  std::unique_ptr<ProgressBar> bar_;
  std::unique_ptr<NumberBar> number_;
  std::vector<int> thresholds_;
  std::vector<NodeRef> tier_effects_;
  bool scroll_top_ = false;

  // Activity page.
  std::unique_ptr<ListView> act_list_;
  std::unique_ptr<BaseGrid> act_grid_;
  std::optional<int> cur_type_, prev_type_;
  int select_index_ = 1;
  bool first_content_ = true;
  int content_draws_ = 0;
  ScopedQuest refresh_;

  // Experience challenge page.
  std::unique_ptr<BaseGrid> exp_grid_;
  std::unique_ptr<BaseGrid> exp_reward_grid_;
  std::unique_ptr<ListView> pass_list_;
  std::unique_ptr<Alert> collect_alert_;
  bool collect_triple_ = false;
  int exp_page_ = 1;
};

class LivenessPrizeView : public XuiBaseView {
 public:
  static constexpr int kCells = 4;
  LivenessPrizeView();
  ~LivenessPrizeView() override;

  // Shows the rewards under the title (Language.TipsText.Title01 when none), placed at the
  // screen's centre moved by x and y.
  void ShowData(AwardList rewards, std::string title = "", float x = 0, float y = 0);
  const AwardList& GetRewards() const { return rewards_; }
  const std::string& GetTitle() const { return title_; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  Vec2 GetOffset() const { return {x_, y_}; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Place();
  AwardList rewards_;
  std::string title_;
  float x_ = 0, y_ = 0;
  std::unique_ptr<BaseGrid> grid_;
};

class ExperimentTipsView : public XuiBaseView {
 public:
  ExperimentTipsView();
  ~ExperimentTipsView() override;

  bool CanEnter() const { return can_enter_; }
  ListView* GetRewardList() const { return reward_list_.get(); }
  void OnClickChallenge();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  bool can_enter_ = false;
  std::unique_ptr<ListView> reward_list_;
};

// The condition lines of a challenge level's row, one per entry condition, each coloured by
// whether the role meets it; empty without a row.
std::string ExpConditionText(int level);
