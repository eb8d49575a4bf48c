#pragma once
// CrossKillBossCtrl: the cross-server demon-boss instance. It owns the instance's model and its
// three windows (the entry window with one door per layer, the inspire window, the result
// window). It registers no message of its own: the expedition controller receives the
// instance's answers (SCDemonBossHandleResp) and hands this controller the inspire counts, the
// side-panel record and the result; the requests go through the expedition controller's
// ReqDemonBossHandle and the boss controller's way back.
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"

class CrossKillBossComeOnView;
class CrossKillBossEnterView;
class CrossKillBossResultView;

class CrossKillBossCtrl : public BaseController, public Singleton<CrossKillBossCtrl> {
 public:
  CrossKillBossCtrl();
  ~CrossKillBossCtrl() override;
  // Stores the panel data, refreshes the demon-boss panel and opens the boss tips.
  void UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info);
  // Stores the two inspire counts (gold, coin) and redraws the inspire window.
  void UpdateComeOnInfo(int count1, int count2);
  // Opens the result window unless it is open, stores the record and redraws the window.
  void OpenResultView(const MsgDemonBossLeftInfo& info);

  CrossKillBossComeOnView* GetComeOnView() const { return come_on_view_.get(); }
  CrossKillBossEnterView* GetEnterView() const { return enter_view_.get(); }
  CrossKillBossResultView* GetResultView() const { return result_view_.get(); }

  std::unique_ptr<CrossKillBossData> data;

 private:
  std::unique_ptr<CrossKillBossComeOnView> come_on_view_;
  std::unique_ptr<CrossKillBossEnterView> enter_view_;
  std::unique_ptr<CrossKillBossResultView> result_view_;
};
