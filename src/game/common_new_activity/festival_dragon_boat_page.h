#pragma once
// DragonBattleRender: the dragon-boat staking page of host view 17 (festival_draw5_ui_cfg record
// 5). Not staked: the player picks a team and a stake (Max, Plus, Minus or the keypad) and stakes
// (team, stake); staked: the stake placed shows and the stake button sends p1 10. The countdown
// to the next race runs on a 1 s timer from each record's `nStartEndTime`, so a record after a
// race counts down to the next one.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_dragon_boat_records.h"
#include "runtime/timer_quest.h"

class NumKeypad;

class DragonBattleRender : public FestivalPage<DragonBattlePageRecord> {
 public:
  static constexpr float kFontSize = 18;
  static constexpr int kExchangeTab = 6;
  static constexpr int kStakedParam = 10;
  using FestivalPage::FestivalPage;
  ~DragonBattleRender() override;

  void OnClickTeam(int team);
  void OnClickMax();
  void OnClickAdd();
  void OnClickMinus();
  void OnClickEdit();
  void OnClickStake();
  void OnClickExchange();
  void OnClickCourt();
  void OnClickRules();

  // ---- what a test reads ----
  int64_t GetStakeNum() const { return cur_stake_num; }
  int GetSelectTeam() const { return cur_select_team; }
  int64_t GetRemainTime() const { return remain_time; }
  NumKeypad* GetKeypad() const { return pop_num_view.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void SetStake(int64_t n);
  void DrawTeams();
  void Tick();
  void DrawCountdown();
  // The team's name (1 or 2), "" for any other index.
  static std::string TeamName(int team);

  int64_t cur_stake_num = 0;
  int cur_select_team = 0;
  int64_t remain_time = 0;
  ScopedQuest actTime_timer;
  std::unique_ptr<NumKeypad> pop_num_view;
};
