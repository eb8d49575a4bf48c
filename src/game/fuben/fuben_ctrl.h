#pragma once
// FubenCtrl: the dungeons' controller. It owns the dungeon model, registers every server message
// of the dungeon layer (RegisterAllProtocols, then the team dungeons' RegisterAllTeamFubenProtocals
// in fuben_ctrl_team.cpp) and sends the dungeon requests: enter, leave, claim, fast completion,
// entry counts and the side panel's buttons. The handlers of the dungeon start, exit, entry counts,
// monster and kill counts and the material dungeon's start write the model and tell the HUD; the
// full-screen countdown line and the tower-defence finish timer live here too.
//
// It makes every window and side panel of the dungeon layer once, at start, in one order (Objects),
// the result and tower-defence windows and two dialogs on first use; the windows with a view name
// are reached through ViewManager, the others only through the controller.
//
// It binds the entry-count request to RECV_MAIN_ROLE_INFO and PASS_DAY, the scene hook to
// SCENE_CHANGE_COMPLETE, and watches the bag for the summon-mage item (the HUD's experience-dungeon
// counter). Role attribute changes are not watched: nothing here reacts to them. Everything bound,
// subscribed or started is undone when the controller goes, so a restart calls into no dead object.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_controller.h"
#include "game/fuben/fuben_data.h"

#include "base/log.h"
#include "runtime/timer_quest.h"

class Alert;
class CommonRank2;
class Node;
class XuiBaseView;
class MaterialFbView;
class FuBenLeftView;
class CommonLeftView;
class CommonLongLeftView;
class CommonBossLeftView;
class ActBossLeftView;
class ShenShouBossLeftView;
class FubenFactionBattleView;
class TeamFubenTeamInfoView;
class ExepLeftView;
class FubenFengMoTaView;
class FuBenCallView;
class MibaoFuBenLeftView;
class MibaoFuBenShowItemView;
class CommonAwardRankView;
class MountEquipFBView;
class TrialFbView;
class CommonLeftTabView;
class FubenGetTimesRewardView;
class CreatorMenberListView;
class SpecialRewardDialogView;
class CrossBossLeftView;
class ZhuanShengLeftView;
class FubenYuanshuBattle;
class YuanshuBattleRank;
class CrossKillBossLeftView;
class CrossTotemLeftView;
class BabyHomeShopView;
class BabyHomeFeedView;
class TafangOptView;
class StrengthResultView;
class TafangResultView;
struct SCBattleBossInfo;
struct SCCommonLeftViewInfo;
struct SCCreatorBattleHuiChengType;
struct SCEnterFubenInit;
struct SCFubenMonsterNum;
struct SCFuBenEnterTimers;
struct SCFastCompleteFuBenRet;
struct SCFuBenEnterInfo;
struct SCFuBenExit;
struct SCIntoMaterialFBDataInfo;
struct SCFuBenKillMonsterInfo;
struct SCKillMonsterNum;
struct SCFubenCountTime;

// One item of a dungeon's pass reward.
struct FubenAwardItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  bool operator==(const FubenAwardItem&) const = default;
};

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
  static void SendGuildTreasureReq();
  static void SendGuildDefenseReq();
  // Leave the current dungeon (CSExitFubenAsk).
  void ExitMaterialFubenAsk(int fuben_id = 0);
  // Leave the Yuanshu battle scene.
  static void CSExitTszc();
  // Cancels the tower-defence finish timer; sends nothing.
  static void OutFubenReq(int fuben_id = 0);
  // Claim a dungeon's pass reward (draw_type 1 normal, 2 gold-priced).
  void DrawFubenAwardAsk(int fuben_id = 0, int draw_type = 0);
  // A material dungeon's reward: 1 normal, 2 double.
  static void RecMaterialFubenReward(int reward_type = 1);
  // The personal-boss dungeon's claim: the server gives it by itself, nothing is sent.
  static void RecFubenReward(int reward_type = 0);
  static void OnFastCompleteFuBenReq(int fuben_id = 0, int operatorType = 0, int awardReat = 0);
  void CSCommonTimesRewardReq(int nIndex = 0, int nTimes = 0);
  // The chosen row of the special result dialog (no default: the caller always names it).
  void SendCSFubenResultReq(int index);
  // Sends CSTafangStartReq, then starts the finish timer (finishTime of the tower-defence row)
  // unless one runs. It fires once: is_finish is set and, in a dungeon, the tracker refreshed.
  static void TafangStartReq();
  // Asks for the day's entry counts (answered by SCFuBenEnterInfo).
  static void GetFubenEnterInfo();
  // A numbered button of a server-driven side panel.
  void SendComLeftViewBtnEvent(int viewType = 0, int btnIndex = 0);
  // Sends CSEnterTaskFubenReq for the task (0 when none).
  void SendReqEnterTaskFubenOperate(int task_id = 0);
  // Sends CSAncientCreatorBattleReq (nType of CREATOR_RRQ_TYPE, its parameter).
  void CSAncientCreatorBattleReq(int nType, int nParam1 = 0);
  // Sends CSFubenStoryOperReq.
  void OnFubenStoryOperReq(int story_type = 0, int oper_type = 0, int param = 0);
  // The progress panel's leave and claim prompt.
  Alert* GetFubenLeftViewAlret() const { return fuben_left_alert.get(); }
  // The shared leave-dungeon dialog: callers set its text and OK action before opening it.
  Alert* GetExitFubenAlert() const { return exit_fuben_alert.get(); }
  // The combat code's gold prompt (made on first use).
  Alert* GetTipsAlert();
  // The city-war plot prompt (made on first use).
  Alert* GetWityAlert();

  // The challenge dungeon's result window (made on first use) keeps the record; OpenStrengthRV opens it.
  void SetStrengthViewData(const StrengthResultRecord& record);
  void OpenStrengthRV();
  // The tower-defence result window (made on first use) gets the record and opens.
  void OpenTfRV(const TafangResultRecord& record);
  // The tower-defence options window, made on first use.
  void OpenTfOptView();
  void CloseTfOptView();
  // Passed to the material entry window while it is open.
  void setIntoFubenLayoutVisible(bool is_visible);
  void setMaterialFuBenID(int fuben_id);
  // With both key counts known: the quick-buy window for the key, with the missing count.
  void OpenMibaoFuQuickBuyView();

  // A dungeon's pass reward in table order, a resource as its virtual item; nothing for an id of
  // 0 or below or without a FuBen row. The VIP free boss dungeon (88) gives the rows of the layer
  // the side-panel record names (otherParam 1), their perfect rewards unless bNormal and their
  // normal rewards unless the record's flag (otherParam 2) is 1. Rows that name neither an item
  // nor a known resource are skipped.
  std::optional<std::vector<FubenAwardItem>> GetFuBenAwardById(int fuben_id, bool bNormal = false) const;
  static constexpr int kVipFreeBossFubenId = 88;

  // The HUD's task tracker gets the model's task-panel record ("task_other_data").
  void SetTaskFollow();
  // The current dungeon is reset and the HUD's dungeon panes cleared.
  void CloseTaskFollow();
  // The scene hook run after every scene change: a scene without a dungeon id while the model
  // still counts as in a dungeon (a reconnection that lands outside) resets it first.
  void OnSceneLoadingQuite();

  // The full-screen countdown line: the node while it shows, the count it shows next.
  static Node* CountdownLine();
  static int CountdownLeft() { return count_left_; }
  static bool TafangTimerRunning() { return timer_quest_ != 0; }

  FubenData* GetData() const { return data.get(); }
  std::unique_ptr<FubenData> data = std::make_unique<FubenData>();

  // The windows and dialogs made at start, in the order they were made.
  const std::vector<XuiBaseView*>& Objects() const { return objects_; }

  // Made at start, in this order (the order of Objects).
  std::unique_ptr<MaterialFbView> material_fb_view;
  std::unique_ptr<FuBenLeftView> fuben_left_view;
  std::unique_ptr<CommonLeftView> common_left_view;
  std::unique_ptr<CommonLongLeftView> common_long_left_view;
  std::unique_ptr<CommonBossLeftView> common_boss_left_view;
  std::unique_ptr<ActBossLeftView> act_boss_left_view;
  std::unique_ptr<ShenShouBossLeftView> shen_shou_boss_left_view;
  std::unique_ptr<FubenFactionBattleView> fuben_faction_battle_view;
  std::unique_ptr<TeamFubenTeamInfoView> teamfuben_team_info_view;
  std::unique_ptr<ExepLeftView> fuben_left_exep_view;
  std::unique_ptr<FubenFengMoTaView> fuben_left_feng_mo_ta;
  std::unique_ptr<FuBenCallView> fuben_call_view;
  std::unique_ptr<Alert> fuben_left_alert;
  std::unique_ptr<MibaoFuBenLeftView> mibao_fuben_left_view;
  std::unique_ptr<MibaoFuBenShowItemView> mibao_fuben_showitem_view;
  std::unique_ptr<Alert> exit_fuben_alert;
  std::unique_ptr<CommonAwardRankView> common_award_rank_view;
  std::unique_ptr<MountEquipFBView> mount_equip_fb_view;
  std::unique_ptr<TrialFbView> trial_fb_view;
  std::unique_ptr<CommonLeftTabView> common_left_tab_view;
  std::unique_ptr<FubenGetTimesRewardView> fuben_get_times_reward_view;
  std::unique_ptr<CreatorMenberListView> creator_menber_list_view;
  std::unique_ptr<SpecialRewardDialogView> special_reward_dialog_view;
  std::unique_ptr<CrossBossLeftView> cross_boss_left_view;
  std::unique_ptr<ZhuanShengLeftView> zhuan_sheng_left_view;
  std::unique_ptr<FubenYuanshuBattle> fubenYuanshuBattle;
  std::unique_ptr<YuanshuBattleRank> yuanshuBattleRank;
  std::unique_ptr<CrossKillBossLeftView> crossKillBossLeftView;
  std::unique_ptr<CrossTotemLeftView> crossTotemLeftView;
  // The sky-city kill ranking (view name CommonRank2; its rows come as the "rank_data" flush).
  std::unique_ptr<CommonRank2> commonRank2;
  std::unique_ptr<BabyHomeShopView> baby_home_shop_view;
  std::unique_ptr<BabyHomeFeedView> baby_home_feed_view;
  // Made on first use.
  std::unique_ptr<StrengthResultView> strength_result_view;
  std::unique_ptr<TafangResultView> tafang_result_view;
  std::unique_ptr<TafangOptView> tf_opt_view;

  static constexpr int kNoProgressPanelFubenId = 4;
  static constexpr int kSummonMageItemId = 1076;  // SUMMON_MAGE_ITEMID

 private:
  void RegisterAllProtocols();
  void RegisterAllTeamFubenProtocals();  // fuben_ctrl_team.cpp
  // The handlers whose work comes with the dungeon panels, rankings, stories and team dungeons:
  // until then they log the message and change nothing.
  template <class SC>
  void OnNotYetHandled(const SC&) {
    DebugLog("[FubenCtrl] ", SC::kMsgName, " received");
  }
  void OnBattleBossInfo(const SCBattleBossInfo& msg);
  // A dungeon started: the model stores it and the tracker shows it; a tower-defence dungeon opens
  // its options window; the progress panel is flushed. Another dungeon's finish timer is cancelled.
  void OnEnterFubenInit(const SCEnterFubenInit& msg);
  void OnFubenMonsterNum(const SCFubenMonsterNum& msg);
  void OnFuBenEnterTimers(const SCFuBenEnterTimers& msg);
  void OnFastCompleteFuBenRet(const SCFastCompleteFuBenRet& msg);
  void OnFuBenEnterInfo(const SCFuBenEnterInfo& msg);
  // The player left: panels closed, the milestone recorded, the dungeon state reset.
  void OnFuBenExit(const SCFuBenExit& msg);
  void OnIntoMaterialFBDataInfo(const SCIntoMaterialFBDataInfo& msg);
  void OnFuBenKillMonsterInfo(const SCFuBenKillMonsterInfo& msg);
  void OnKillMonsterNum(const SCKillMonsterNum& msg);
  // A positive count (re)starts the line from that count with one 1 s tick; 0 or below ends it.
  void OnFubenCountTime(const SCFubenCountTime& msg);
  static void CountdownStep();
  static void EndCountdown();
  static void CancelTafangTimer();
  void TellTaskTracker();
  void OnBagChange(std::optional<int> item_id);
  // The side panel's record: stored with its arrival on the device clock (open and flush),
  // cleared (close); the model keeps the view type of every record that is not notOper.
  void OnSCCommonLeftViewInfo(const SCCommonLeftViewInfo& msg);
  void OnCreatorBattleHuiChengType(const SCCreatorBattleHuiChengType& msg);

  void CreateObjects();
  template <class T, class... Args>
  std::unique_ptr<T> Make(Args&&... args);

  std::vector<XuiBaseView*> objects_;
  std::unique_ptr<Alert> tips_alert_;
  std::unique_ptr<Alert> alert_wity_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      bag_cb_;
  // One line in the whole client, whichever instance made it.
  static inline QuestHandle count_tick_ = 0;
  static inline int count_left_ = 0;
  static inline QuestHandle timer_quest_ = 0;
};
