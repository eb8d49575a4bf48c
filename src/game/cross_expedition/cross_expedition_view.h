#pragma once
// CrossExpeditionView: the expedition hub's window (view name CrossExpeditionView), made once by
// the expedition controller. One class over five files:
//
//   cross_expedition_view.cpp            the frame: settings and layout rows, the vertical main
//                                        bar with its gate registration and red dots, the
//                                        openings (each asks for the match list), the flush
//                                        dispatch, the reward-icon effect and release
//   cross_expedition_view_pelloq.cpp     the continent tab: the main-city area, four server
//                                        labels, the shop icon and the two-toggle sub bar
//   cross_expedition_view_activity.cpp   the activity tab: server labels, award icons, rules,
//                                        the sub-tab bar of the three activities and the go button
//   cross_expedition_view_stormcity.cpp  the storm-city tab: texts, reward icon, rules, go
//                                        button, effects, titles, and the page's drawing
//   cross_expedition_view_village.cpp    the village tab: rules, go button, tips, reward list
//
// The match list is taken once when the layouts first load: later match replies do not redraw
// the server labels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ListView;
class Tabbar;

class CrossExpeditionView : public XuiBaseView {
 public:
  static constexpr float kTabSpace = 8;
  // The continent's second toggle shows the coming-soon text, then gives way to the first.
  static constexpr double kPelloqReturnSeconds = 0.3;

  CrossExpeditionView();
  ~CrossExpeditionView() override;

  // ---- state, for tests and the gallery
  Tabbar* GetMainTabbar() const { return tabbar_.get(); }
  Tabbar* GetPelloqTabbar() const { return pelloq_tabbar_.get(); }
  Tabbar* GetActivityTabbar() const { return activity_tabbar_.get(); }
  ListView* GetActivityAwardList() const { return activity_awards_.get(); }
  ListView* GetVillageRewardList() const { return village_rewards_.get(); }
  int GetCurActivity() const { return cur_activity_; }
  const std::vector<int32_t>& GetShownMatchList() const { return match_list_; }
  bool HasRewardEffect() const { return reward_effect_.get() != nullptr; }
  // Title widget i (1 to 3) of the storm-city tab.
  Node* GetTitleWidget(int i) const;
  // Selects activity sub-tab i (1 to 3) with all its effects.
  void SelectActivity(int activity_type);

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (cross_expedition_view.cpp)
  void CreateTabbar();
  void RemindChange(const std::string& remind_name, std::optional<int> count = std::nullopt);
  void ApplyAllReminds();
  void FlushRewardEffect();

  // ---- tabs
  void InitPelloq();
  void OnPelloqToggle(int index);
  void InitCrossActivity();
  void InitCrossStormcity();
  void FlushStormcity();
  void InitCrossVillage();

  std::unique_ptr<Tabbar> tabbar_;
  ScopedEvent remind_event_;
  std::vector<int32_t> match_list_;

  std::unique_ptr<Tabbar> pelloq_tabbar_;
  ScopedQuest pelloq_return_;

  std::unique_ptr<Tabbar> activity_tabbar_;
  std::unique_ptr<ListView> activity_awards_;
  int cur_activity_ = 1;

  bool stormcity_built_ = false;
  NodeRef reward_effect_;
  NodeRef fight_effect_;
  std::vector<NodeRef> titles_;

  std::unique_ptr<ListView> village_rewards_;
};
