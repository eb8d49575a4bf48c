#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/reincarnation/reincarnation_data.h"

struct SCWorldBossInfo;

class ReincarnationCtrl : public BaseController, public Singleton<ReincarnationCtrl> {
 public:
  ReincarnationCtrl();
  // Every world-boss message after the boss model took its part; the rebirth feature keeps
  // nothing of it yet.
  void OnSCZSBossInfo(const SCWorldBossInfo& msg);
  int zs_boss_infos_received = 0;
  std::unique_ptr<ReincarnationData> data = std::make_unique<ReincarnationData>();
};
