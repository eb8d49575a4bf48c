#pragma once
// ShenShouBossLeftView: the side panel of a divine-beast boss area: one tab per boss kind, the
// chosen kind's refresh countdown, the damage ranking of that boss with the player's own damage,
// a go button that walks to the boss and hunts it, and a reward preview. It asks the boss
// controller for the ranking of the chosen kind and for the refresh times.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

class Tabbar;

class ShenShouBossLeftView : public XuiBaseView {
 public:
  ShenShouBossLeftView();
  ~ShenShouBossLeftView() override;

  // A tab's choice (a click or an attack): the ranking of that kind is asked for.
  void OnTabChange(int kind);
  // An attack ordered on a monster: its kind's tab is selected as a click would.
  void OnAttackMonster(int monster_id);
  void OnGo();
  void OnReward();
  void OnArrow();
  void UpdateRefreshLine();
  void RefreshAdaptNotchPos() override { SetAdaptation(); }

  int GetTabIndex() const { return tab_index_; }
  ListView* GetRankList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetAdaptation();

  int tab_index_ = 1;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Tabbar> tabbar_;
  ScopedQuest tick_;
  ScopedEvent attack_;
  std::optional<float> real_x_;
};
