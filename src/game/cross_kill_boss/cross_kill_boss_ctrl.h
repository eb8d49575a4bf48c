#pragma once
// CrossKillBossCtrl: the cross-server demon-boss scenes. The expedition controller receives their
// answers (SCDemonBossHandleResp) and hands this controller the side-panel data, the inspire
// counts and the instance's result; this controller keeps them and refreshes the dungeon layer's
// demon-boss panel.
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"

class CrossKillBossCtrl : public BaseController, public Singleton<CrossKillBossCtrl> {
 public:
  CrossKillBossCtrl();
  // Stores the panel data, refreshes the demon-boss panel and opens the boss tips.
  void UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info);
  // Stores the two inspire counts (absent reads 0); the inspire window reads them.
  void UpdateComeOnInfo(int count1, int count2);
  // Stores the instance's result record; the result window shows it.
  void OpenResultView(const MsgDemonBossLeftInfo& info);
  std::unique_ptr<CrossKillBossData> data = std::make_unique<CrossKillBossData>();
};
