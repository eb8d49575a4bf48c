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
#include "protocol/fuben_msg.h"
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
class ZhuanShengTempleLeftView;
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
struct SCForceCloseCommonLeftViewRet;
struct SCMyTeamFuBenInfo;
struct MsgCommonLeftViewInfo;
struct AwardEntry;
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
struct SCShowMarsStory;
struct SCStoryIndexInfo;
struct SCMergeAttackGuide;
struct SCAutomaticFightingRet;
struct SCWityWarPlotInfo;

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

  // The dungeon's scripted moments (fuben_ctrl_story.cpp): the companion story pair, the
  // transformation story, the combined-attack guide, the auto-battle switched on a second after
  // the server's last word, and the city-war plot's walk and prompt.
  static constexpr int kMarsStoryFirst = 3, kMarsStorySecond = 4, kMarsGuide = 101;
  static constexpr double kMarsGuideDelay = 0.2;
  static constexpr int kTransformStory = 18, kTransformStoryRow = 1149;
  static constexpr double kAutoFightDelay = 1.0;
  static constexpr int kWityAutoConfirmSeconds = 5;
  // Sends CSShowMarsStory.
  static void ShowMarsCallReq();
  // Sends CSWityWarPlotFubenReq.
  static void OnWityWarPlotFubenReq(int operType = 0);
  // Starts the 1 s auto-battle delay after cancelling a pending one / cancels it.
  void StartDelayTimer();
  void CanceDelayTimer();
  bool IsDelayPending() const { return delay_task.pending(); }
  // The progress panel's leave and claim prompt.
  Alert* GetFubenLeftViewAlret() const { return fuben_left_alert.get(); }
  // The shared leave-dungeon dialog: callers set its text and OK action before opening it. Its
  // default text is read at the first call, not when the controller is made.
  Alert* GetExitFubenAlert() const;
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
  // With both key counts known: the quick-buy window for the key, with the missing count
  // (need - owned, or 1 when the bag holds enough).
  void OpenMibaoFuQuickBuyView();

  // ---- side-panel switching and the scene hook (fuben_ctrl_panels.cpp) ----
  // The baby-home feed panel's visibility; nothing while the feed list is empty.
  void SetBabyHomeFeedViewVisible(bool is_visible);
  // The boss controllers' refreshes of their scene panels (tab 0).
  void FlushWorldBossLeftView();
  void FlushShenShouBossLeftView();
  void FlushZhuanShengBossLeftView();
  void FlushCrossKillBossLeftView();
  void FlushCrossTotemLeftView();
  void FlushZhuanShenTempleLeftView();
  // The side panel of a view type: the long, tower, tab and VIP free boss panels for their types
  // (looked up by name in ViewType), the common panel for every other.
  XuiBaseView* LeftViewOf(int view_type) const;

  // ---- team dungeons (fuben_ctrl_team.cpp) ----
  // Ask for my dungeon team (the team window asks each time it opens).
  static void OnMyTeamFubenInfoAsk();
  // The captain removes a member: the stored team's id and the member's actor id.
  static void OnTeamFubenKickOutAsk(int team_id = 0, int64_t actor_id = 0);
  static void OnExitTeamFubenAsk();

  // ---- activity requests and window operations (fuben_ctrl_activity.cpp) ----
  static void OpenFactionBattleList();
  static void GetXiLingHuanJingRankInfo();
  static void SendCSSendTreasureLand();
  static void SendCSSendShengYuRanking();
  static void CSReqFkcRank();
  // The tower panel: (1, 0) its button, (0, the dice result), (2, 0) a new floor.
  static void SendFengMoTaOp(int viewType = 0, int btnIndex = 0);
  // The practice dungeon: 1 next wave, 2 buy a wave package, 3 and 6 use a skill, 5 buy a skill.
  static void BuyExepMonster(int type = 0, int index = 0);
  static void SendCSMountEquipFbRollingDice(int ntype = 0, int index = 0);
  static void SendCSGuardFuBenBuyCount();
  static void CSWingGodFubenCardReq(int nType = 0, int nIndex = 0);
  // n_type and n_parm_1 only: the request carries no third value.
  static void CSTianYuLordsReq(int nOperType = 0, int nParm1 = 0);
  // nType: 1 buy, 2 act on a mature animal, 3 feed.
  static void SendReqBabyHomeOperate(int nType, int nParam1 = 0, int nParam2 = 0);
  // The ranking dialog on the ranking view, at the tab (common_rank_1 when none).
  void OpenAwardRank(std::optional<int> view_type, std::optional<int> tab_index = std::nullopt);
  // Link type 902: the ranking of the current side panel's view type, at common_rank_2.
  void OnOpenPanel(int link_type, int param1 = 0);
  void OpenGetRewardView(std::optional<int> index, std::optional<std::vector<AwardEntry>> data, int price = 0);
  void ShowYanshuRank();
  // Starts the common panel's top countdown while it is open.
  void OpenFubenTopCutdown(int nTime);
  void OpenMountEquipView();
  // The trial entry window keeps the dungeon id; it is not opened.
  void OpenTrialFBView(int fuben_id);
  void OpenMibaoFubenShowitemView();
  void CloseMibaoFubenShowitemView();
  void SetOpenShowItemViewVisible(bool is_visible);
  void OpenBabyHomeShopView();
  // The id is one of the camp war's bosses (refreshBoss of CampWarConfig).
  static bool IsCampWarBoss(int monster_id);
  // While a return to city runs: the creator battle's interrupt request (4, 0).
  void OnSendInterrupt();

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
  // The scene hook run after every scene change (fuben_ctrl_panels.cpp): a scene without a dungeon
  // id while the model still counts as in a dungeon (a reconnection that lands outside) resets it
  // first; then the boss-scene panels, the activity world boss, the HUD's idle controls, the
  // progress panel, the common panels, the faction bar and the windows that never outlive a scene.
  void OnSceneLoadingQuite();
  // After the scene hook, the windows a dungeon brings up by itself: the dice board in the
  // mount-equipment dungeon (closed on leaving it), and the summon view in any dungeon while the
  // first companion rests with fights left.
  void OpenDungeonWindows();
  // The element dungeon's panel record names the row played (params[1]) and the run's state
  // (params[2], 1 when the run is over); the end of a run opens the reward choice of that row.
  static constexpr int kHuaShenRunOver = 1;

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
  // exit_fuben_alert's default text is still to be read (GetExitFubenAlert reads it).
  mutable bool exit_alert_text_pending_ = false;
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
  // The rebirth temple's hall panel, opened in the hall's scene; it has no view name.
  std::unique_ptr<ZhuanShengTempleLeftView> zhuan_shen_temple_left_view;
  // Made on first use.
  std::unique_ptr<StrengthResultView> strength_result_view;
  std::unique_ptr<TafangResultView> tafang_result_view;
  std::unique_ptr<TafangOptView> tf_opt_view;

  static constexpr int kNoProgressPanelFubenId = 4;
  // A side panel's scene list naming this id plays in every scene.
  static constexpr int kAnyScene = 99999;
  static constexpr int kSummonMageItemId = 1076;  // SUMMON_MAGE_ITEMID

 private:
  void RegisterAllProtocols();
  // The activity dungeons' half of the table, registered last by RegisterAllProtocols.
  void RegisterActivityProtocols();
  void RegisterAllTeamFubenProtocals();  // fuben_ctrl_team.cpp
  // The handlers whose work comes with the dungeon panels, rankings, stories and team dungeons:
  // until then they log the message and change nothing.
  template <class SC>
  void OnNotYetHandled(const SC&) {
    DebugLog("[FubenCtrl] ", SC::kMsgName, " received");
  }
  void OnBattleBossInfo(const SCBattleBossInfo& msg);
  void OnSCShowMarsStory(const SCShowMarsStory& msg);
  void OnSCStoryIndexInfo(const SCStoryIndexInfo& msg);
  void OnSCMergeAttackGuide(const SCMergeAttackGuide& msg);
  void OnSCAutomaticFighting(const SCAutomaticFightingRet& msg);
  void OnWityWarPlotInfo(const SCWityWarPlotInfo& msg);
  // The team is stored; the team window redraws it, or closes when it has no members.
  void OnMyTeamFuBenInfo(const SCMyTeamFuBenInfo& msg);
  // Closes the common panel; the record stays.
  void OnForceCloseCommonLeftViewRet(const SCForceCloseCommonLeftViewRet& msg);
  // The activity messages (fuben_ctrl_activity.cpp).
  void OnWorldBossHurtInfo(const SCWorldBossHurtInfo& msg);
  void OnFactionBattleList(const SCFactionBattleList& msg);
  void OnXLHJRankList(const SCXLHJRankList& msg);
  void OnShengYuRanking(const SCShengYuRanking& msg);
  void OnSendTreasureLand(const SCSendTreasureLand& msg);
  void OnGetFengMoTaInfo(const SCGetFengMoTaInfo& msg);
  void OnTreasureFbInfo(const SCTreasureFbInfo& msg);
  void OnGuildSpeedRankInfo(const SCGuildSpeedRankInfo& msg);
  void OnGuildtreasureInfo(const SCGuildtreasureInfo& msg);
  void OnGuildDefenseInfo(const SCGuildDefenseInfo& msg);
  void OnGuardFuBenInfo(const SCGuardFuBenInfo& msg);
  void OnRideFuBenInfo(const SCRideFuBenInfo& msg);
  void OnWingGodInfo(const SCWingGodInfo& msg);
  void OnCreatorBattleRankInfo(const SCCreatorBattleRankInfo& msg);
  void OnFkcRankInfo(const SCFkcRankInfo& msg);
  void OnTianYuLordsRankInfo(const SCTianYuLordsRankInfo& msg);
  // The dice board's report: the board redraws (and rolls a new face) through its flush "Point".
  void OnMountEquipFbDiceInfo(const SCMountEquipFbDiceInfo& msg);
  // The Yuanshu battle's record: stored, then its panel opened, or flushed when open.
  void OnYuanshuBattleInfo(const SCYuanshuBattleInfo& msg);
  // The baby-home field: animals, fodders and pasture level stored; in the field the feed strip
  // follows the animals; the strip, the shop and the common panel redraw.
  void OnBabyHomeInfo(const SCBabyHomeInfo& msg);
  // The side-panel switching's steps after the state is applied.
  void ApplyFactionBarRule(const MsgCommonLeftViewInfo& info);
  void ApplyViewTypeRules(const MsgCommonLeftViewInfo& info, bool closing);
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
  // The side panel's record (fuben_ctrl_panels.cpp): the panel of its view type opened and
  // refreshed with the record stored (open and flush) or closed with the record cleared (close),
  // then the faction-bar and view-type rules; notOper (and an unknown state) changes nothing.
  void OnSCCommonLeftViewInfo(const SCCommonLeftViewInfo& msg);
  void OnCreatorBattleHuiChengType(const SCCreatorBattleHuiChengType& msg);

  void CreateObjects();
  template <class T, class... Args>
  std::unique_ptr<T> Make(Args&&... args);

  std::vector<XuiBaseView*> objects_;
  std::unique_ptr<Alert> tips_alert_;
  std::unique_ptr<Alert> alert_wity_;
  ScopedQuest delay_task;
  ScopedQuest mars_guide_delay_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      bag_cb_;
  // One line in the whole client, whichever instance made it.
  static inline QuestHandle count_tick_ = 0;
  static inline int count_left_ = 0;
  static inline QuestHandle timer_quest_ = 0;
};
