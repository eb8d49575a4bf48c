#pragma once
// CampFlagLeftView: the camp flag battle's left panel: the two camp scores as bars and labels
// (score / endScore), the time left, the exit button (no confirmation) and the rules. Each
// SCFightFlagActLeft sets the countdown to the server's time; between them it counts down on its
// own 1 s timer, never below 0, until the panel is released.
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class CampFlagLeftView : public XuiBaseView {
 public:
  CampFlagLeftView();
  ~CampFlagLeftView() override;

  void OnClickExit();
  void OnClickTips();
  void OnClickToggle();
  int GetRemainTime() const { return remain_time_; }
  bool IsExpanded() const { return expanded_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawScores();
  void ShowTime();
  void Tick();

  int remain_time_ = 0;
  bool expanded_ = true;
  ScopedQuest tick_;
};
