#pragma once
// BossKillActivityCtrl: keeps the first-kill and first-drop takers the server sends and flushes
// their pages of the growth gift window (OpenServiceTreasureView); asks for a list.
#include <memory>

#include "game/boss_kill_activity/boss_kill_activity_data.h"
#include "game/boss_kill_activity/open_service_treasure_view.h"
#include "game/common/base_controller.h"
#include "protocol/boss_msg.h"

class BossKillActivityCtrl : public BaseController, public Singleton<BossKillActivityCtrl> {
 public:
  // The bType of each list's request.
  static constexpr int kFirstKillType = 1, kFirstDropType = 2;

  BossKillActivityCtrl();
  ~BossKillActivityCtrl() override;

  void OnSCBossFirstKillInfo(const SCBossFirstKillInfo& msg);
  void OnSCBossFirstBurstInfo(const SCBossFirstBurstInfo& msg);
  static void SendKillBossActivityInfo(int type);

  std::unique_ptr<BossKillActivityData> data = std::make_unique<BossKillActivityData>();
  std::unique_ptr<OpenServiceTreasureView> view = std::make_unique<OpenServiceTreasureView>();
};
