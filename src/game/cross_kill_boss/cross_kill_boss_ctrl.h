#pragma once
// CrossKillBossCtrl: the cross-server kill-boss scenes. It keeps their side-panel data from
// SCDemonBossHandleResp (op_type LeftView) and refreshes the dungeon layer's kill-boss panel.
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"

class CrossKillBossCtrl : public BaseController, public Singleton<CrossKillBossCtrl> {
 public:
  CrossKillBossCtrl();
  // Stores the panel data, refreshes the kill-boss panel and opens the boss tips.
  void UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info);
  std::unique_ptr<CrossKillBossData> data = std::make_unique<CrossKillBossData>();

 private:
  void OnSCDemonBossHandleResp(const SCDemonBossHandleResp& msg);
};
