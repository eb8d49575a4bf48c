#pragma once
// BossCtrl: the boss controller. It owns the boss model, stores every boss message's state in
// it, sends the boss requests for the windows and other features, and keeps the boss reminder
// (RemindName::Boss) counted after each message that changes it.
#include <memory>
#include <optional>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();
  ~BossCtrl() override;
  // When the personal boss result window is closed and was prepared for the current dungeon
  // (`personal_result_fuben_id`): the auto-battle goes off and the window opens.
  void OpenPersonalBossResultView();

  // Requests; parameters not given are sent as 0 (the treasure request's as 1).
  static void ReqWildBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqPersonalBossInfo(int op_type, int param1 = 0);
  static void ReqShanHaiBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqWorldBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqShenShouBossInfo(int op_type, int param1 = 0, int param2 = 0);
  // Leave the boss scene and go back (CSWorldBossBackReq).
  static void ReqWorldBossBack();
  static void ReqTreasureBossInfo(int op_type, int param = 1);
  static void ReqCrossBossInfo(int op_type, int param = 0, int param2 = 0);
  static void ReqHistoryBossInfo(int op_type, int param = 0, int param2 = 0);
  // CSZhuanShengBossReq (opType of ZhuanShengBossOpType); the server moves the role.
  static void ReqZhuanShengBossEnter(int op_type, int param1 = 0);

  // The counter of RemindName::Boss; nothing for another name.
  std::optional<int> GetRemindNum(const std::string& remind_name);

  // Handlers: each stores the message's state in the model.
  void OnSCPersonalBossInfo(const SCPersonalBossInfo& msg);
  void OnSCWildBossBossCountInfo(const SCWildBossBossCountInfo& msg);
  void OnSCPersonalBossRefreshInfo(const SCPersonalBossRefreshInfo& msg);
  void OnSCShanHaiBossCountInfo(const SCShanHaiBossCountInfo& msg);
  void OnSCShanHaiBossInfo(const SCShanHaiBossInfo& msg);
  void OnSCWorldBossInfo(const SCWorldBossInfo& msg);
  void OnSCPersonalBossFirstEnterInfo(const SCPersonalBossFirstEnterInfo& msg);
  void OnSCShenShouBossInfo(const SCShenShouBossInfo& msg);
  void OnSCTreasureBossInfo(const SCTreasureBossInfo& msg);
  void OnSCQunXiongBossInfo(const SCQunXiongBossInfo& msg);
  void OnSCCrossBossInfo(const SCCrossBossInfo& msg);
  void OnSCHistoryBossInfo(const SCHistoryBossInfo& msg);
  void OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg);
  int personal_result_fuben_id = 0;
  // The boss model, as features reach it.
  std::unique_ptr<BossData> data = std::make_unique<BossData>();

 private:
  static void Recount();
};
