#pragma once
#include <memory>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();
  // When the personal boss result window is closed and was prepared for the current dungeon
  // (`personal_result_fuben_id`): the auto-battle goes off and the window opens.
  void OpenPersonalBossResultView();
  // Leave the boss scene and go back (CSWorldBossBackReq).
  static void ReqWorldBossBack();
  // CSShenShouBossReq (opType of ShenShouBossOp).
  void ReqShenShouBossInfo(int op_type, int param1 = 0, int param2 = 0);
  // CSZhuanShengBossReq (opType of ZhuanShengBossOpType); the server moves the role.
  void ReqZhuanShengBossEnter(int op_type, int param1 = 0);

  // Handlers: each stores the message's state in the model.
  void OnSCWorldBossInfo(const SCWorldBossInfo& msg);
  void OnSCShenShouBossInfo(const SCShenShouBossInfo& msg);
  void OnSCCrossBossInfo(const SCCrossBossInfo& msg);
  void OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg);
  int personal_result_fuben_id = 0;
  // The boss model, as features reach it.
  std::unique_ptr<BossData> data = std::make_unique<BossData>();
};
