#pragma once
// BossCtrl: the boss controller. It owns the boss model, the boss window and the boss popups,
// stores every boss message's state in the model and flushes the tab that shows it, sends the
// boss requests for the windows and other features, keeps the boss reminder (RemindName::Boss)
// counted, watches the reminded cross-server bosses every 5 s (a boss that comes back opens the
// refresh popup) and walks the player to a history boss when the server asks.
//
// It is not reset on reconnection: the model, the alive and reminder flags and a pending walk
// stay; every RECV_MAIN_ROLE_INFO asks again for the DaQian, MoHua, YueLing and myth cross data
// and the treasure information.
#include <memory>
#include <optional>
#include <string>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class BossView;
class ViewValue;
class WorldBossResultView;
class ShenShouBossTipsView;
class ShenShouBossResultView;
class BossKillRecordView;
class BossCountdownView;
class PersonalBossResultView;
class BossCrossRefreshTipsView;
class EquipData;
struct SCShanHaiBossKillRecord;
struct SCTreasureBossKillRecord;
struct SCFuBenBossReward;

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  static constexpr double kCrossCheckInterval = 5;
  // The view ids of the window's world, wild and personal boss tabs (the boss card manual's
  // locked-card tip leads there).
  static constexpr int kWorldBossViewId = 520;
  static constexpr int kWildBossViewId = 521;
  static constexpr int kPersonalBossViewId = 522;
  // A pending history-boss walk.
  struct FindBossInfo {
    int bossId = 0;
    int sceneId = 0;
  };

  BossCtrl();
  ~BossCtrl() override;
  // When the personal result window is closed and holds a result of the current dungeon: the
  // auto-battle goes off and the window opens.
  void OpenPersonalBossResultView();

  // Requests; parameters not given are sent as 0 (the treasure request's as 1).
  static void ReqWildBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqPersonalBossInfo(int op_type, int param1 = 0);
  static void ReqShanHaiBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqWorldBossInfo(int op_type, int param1 = 0, int param2 = 0);
  static void ReqShenShouBossInfo(int op_type, int param1 = 0, int param2 = 0);
  // Leave the boss scene and go back (CSWorldBossBackReq).
  static void ReqWorldBossBack();
  // Clears the pending task and orders, and walks the role to (x, y) of the scene to fight that
  // boss there.
  static void MoveToFightBoss(int scene_id, int boss_id, int x, int y);
  static void ReqTreasureBossInfo(int op_type, int param = 1);
  static void ReqCrossBossInfo(int op_type, int param = 0, int param2 = 0);
  static void ReqHistoryBossInfo(int op_type, int param = 0, int param2 = 0);
  // CSZhuanShengBossReq (opType of ZhuanShengBossOpType); the server moves the role.
  static void ReqZhuanShengBossEnter(int op_type, int param1 = 0);

  // The counter of RemindName::Boss (it also redraws the boss window's dots); nothing for
  // another name.
  std::optional<int> GetRemindNum(const std::string& remind_name);

  // Handlers: each stores the message's state in the model, then flushes and recounts.
  void OnSCPersonalBossInfo(const SCPersonalBossInfo& msg);
  void OnSCWildBossBossCountInfo(const SCWildBossBossCountInfo& msg);
  void OnSCPersonalBossRefreshInfo(const SCPersonalBossRefreshInfo& msg);
  void OnSCShanHaiBossCountInfo(const SCShanHaiBossCountInfo& msg);
  void OnSCShanHaiBossInfo(const SCShanHaiBossInfo& msg);
  void OnSCWorldBossInfo(const SCWorldBossInfo& msg);
  void OnSCPersonalBossFirstEnterInfo(const SCPersonalBossFirstEnterInfo& msg);
  void OnSCShenShouBossInfo(const SCShenShouBossInfo& msg);
  void OnSCShanHaiBossKillRecord(const SCShanHaiBossKillRecord& msg);
  void OnSCTreasureBossInfo(const SCTreasureBossInfo& msg);
  void OnSCTreasureBossKillRecord(const SCTreasureBossKillRecord& msg);
  void OnSCFuBenBossReward(const SCFuBenBossReward& msg);
  void OnSCQunXiongBossInfo(const SCQunXiongBossInfo& msg);
  void OnSCCrossBossInfo(const SCCrossBossInfo& msg);
  void OnSCHistoryBossInfo(const SCHistoryBossInfo& msg);
  void OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg);

  // The 5-second check of the reminded cross-server bosses.
  void UpdateCrossBoss();
  // The find-boss walk, once the map reported the scene's boss positions.
  void OnMapBossInfoChange();
  const std::optional<FindBossInfo>& findBossInfo() const { return findBossInfo_; }
  bool HasTimer() const { return timer_ != 0; }

  // The boss model, as features reach it.
  std::unique_ptr<BossData> data;
  // The windows, in the order they are made.
  std::unique_ptr<BossView> view;
  std::unique_ptr<WorldBossResultView> worldBossResultView;
  std::unique_ptr<ShenShouBossTipsView> shenShouBossTipsView;
  std::unique_ptr<ShenShouBossResultView> shenShouBossResultView;
  std::unique_ptr<BossKillRecordView> bossKillRecordView;
  std::unique_ptr<BossCountdownView> bossCountdownView;
  std::unique_ptr<PersonalBossResultView> personalBossResultView;
  std::unique_ptr<BossCrossRefreshTipsView> bossCrossRefreshTipsView;

 private:
  // The requests and the handled messages (boss_ctrl_msg.cpp).
  void RegisterAllProtocols();
  static void Recount();
  void FlushTab(int tab);
  void Subscribe();
  void RoleDataChangeCallback(OBJ_ATTR key);
  void OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key);
  void OnRecvMainRoleInfo();
  void OpenCrossRefreshTips(const ViewValue& param);

  QuestHandle timer_ = 0;
  std::optional<FindBossInfo> findBossInfo_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
  RoleData* attr_owner_ = nullptr;
  EquipData* worn_owner_ = nullptr;
  uint64_t worn_handle_ = 0;
};
