#pragma once
// FubenCtrl: the dungeons' controller. So far: the generic dungeon entry, the experience dungeon's requests, the request
// to enter a task's dungeon, the creator battle's and the dungeon stories' requests, the camp
// battle's boss states and the creator battle's return-to-city state (into the model), the shared
// leave-dungeon and tips confirmations, the secret-treasure key quick-buy and the dungeon model.
#include <memory>

#include "game/common/base_controller.h"
#include "game/fuben/fuben_data.h"

class Alert;
struct SCBattleBossInfo;
struct SCCommonLeftViewInfo;
struct SCCreatorBattleHuiChengType;
struct SCEnterFubenInit;

class FubenCtrl : public BaseController, public Singleton<FubenCtrl> {
 public:
  FubenCtrl();
  ~FubenCtrl() override;

  // The dungeon entry other features call: dungeon 69 sends CSGuildTreasureReq and 70
  // CSGuildDefenseReq instead; any other id sends CSGEnterFubenReq {index, fuben_id}. Nothing is
  // checked here: the server decides and answers with the scene change.
  static void EnterFubenReq(int fuben_id, int index = 0);
  static constexpr int kGuildTreasureFubenId = 69;
  static constexpr int kGuildDefenseFubenId = 70;
  // Sends CSExpFbReq; no answer is awaited.
  static void OnExpFbQeq(int request_type = EXP_FB_QEQ_TYPE::SUMMON_MAGE, int index = 1);
  // Sends CSEnterTaskFubenReq for the task (0 when none).
  void SendReqEnterTaskFubenOperate(int task_id = 0);
  // Sends CSAncientCreatorBattleReq (nType of CREATOR_RRQ_TYPE, its parameter).
  void CSAncientCreatorBattleReq(int nType, int nParam1 = 0);
  // Sends CSFubenStoryOperReq.
  void OnFubenStoryOperReq(int story_type = 0, int oper_type = 0, int param = 0);
  // The shared confirmation dialog callers fill and open (made on first use).
  Alert* GetExitFubenAlert();
  // The shared confirmation callers fill and open (made on first use).
  Alert* GetTipsAlert();
  // With both key counts known: the quick-buy window for the key, with the missing count.
  void OpenMibaoFuQuickBuyView();

  FubenData* GetData() const { return data.get(); }
  std::unique_ptr<FubenData> data = std::make_unique<FubenData>();

 private:
  void OnBattleBossInfo(const SCBattleBossInfo& msg);
  // A dungeon started: the model stores it.
  void OnEnterFubenInit(const SCEnterFubenInit& msg);
  // The side panel's record: stored with its arrival on the device clock (open and flush),
  // cleared (close); the model keeps the view type of every record that is not notOper.
  void OnSCCommonLeftViewInfo(const SCCommonLeftViewInfo& msg);
  void OnCreatorBattleHuiChengType(const SCCreatorBattleHuiChengType& msg);

  std::unique_ptr<Alert> exit_alert_;
  std::unique_ptr<Alert> tips_alert_;
};
