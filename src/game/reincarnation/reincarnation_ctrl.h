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
  // The rebirth level-up's effect, which a circle level-up result asks for; the rebirth window
  // that plays it is a later feature's, so until then the calls are only counted.
  void PlayUiEffect() { ++ui_effects_played; }
  int ui_effects_played = 0;
  std::unique_ptr<ReincarnationData> data = std::make_unique<ReincarnationData>();
};
