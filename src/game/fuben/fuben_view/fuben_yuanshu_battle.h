#pragma once
// FubenYuanshuBattle: the side panel of the Yuanshu battle: the player's place and points, the
// time left and the points ranking, with the leave, rules and ranking-reward buttons and the
// collapse arrow. Everything comes from the battle's record in FubenData; each flush redraws it
// and restarts the 1 s countdown from the record's seconds, which stops at 0. Leaving while time
// is left asks first.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;

// A ranking row: its place in the list, the name and the points.
class YsjifenRankItem : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class FubenYuanshuBattle : public XuiBaseView {
 public:
  FubenYuanshuBattle();
  ~FubenYuanshuBattle() override;

  void OnClickExit();
  void OnClickRank();
  void OnClickTips();
  void OnClickArrow();

  int GetRemainTime() const { return sy_time; }
  bool IsCounting() const { return tick_.pending(); }
  bool IsRankShown() const { return viewIsVis; }
  ListView* GetRankList() const { return list_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  void StartCountdown();
  void Countdown();

  int sy_time = 0;
  bool viewIsVis = true;
  ScopedQuest tick_;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Alert> alert_;
};
