#pragma once
// CrossKillBossResultView: the demon-boss instance's result (no view name; only the controller
// opens it). It shows the result's rewards and the server's stars and place, and counts down
// 5 s; at the end of the count, or on the confirm button, it closes and asks the way home, once
// per opening. Its count starts once the layout stands, so the player sees the whole 5 s. A
// second result while it shows only replaces the record: the count goes on.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ListView;

class CrossKillBossResultView : public XuiBaseView {
 public:
  static constexpr int kCountFrom = 5;
  static constexpr float kRewardSpace = 10;

  CrossKillBossResultView();
  ~CrossKillBossResultView() override;

  // Closes the window and asks the way home (once per opening).
  void Leave();
  int GetCount() const { return count_; }
  bool IsCounting() const { return timer_.pending(); }
  ListView* GetRewardList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void DrawCount();
  void DrawRewards();
  bool Loaded() const { return GetWidget("btn_pass_sure") != nullptr; }

  int count_ = kCountFrom;
  bool left_ = false;
  ScopedQuest timer_;
  std::unique_ptr<ListView> list_;
};
