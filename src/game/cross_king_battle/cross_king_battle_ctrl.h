#pragma once
// CrossKingBattleCtrl: the cross-server one-on-one arena and the cross-server battlefield. It owns
// the arena model (CrossKingBattleData) and the arena's windows, handles the arena and
// battlefield messages and sends their requests; it follows scene loading to know whether the
// player stands in the arena or the three-versus-three scene, hides HUD parts there (and in a
// battlefield) and restores them after; it shows the HUD exit buttons and the rival-offline
// countdown; and it answers the whole client's questions about these scenes. The login road
// opens and closes the transfer screen through it on every hop to or from a cross server.
//
// Files: this one (construction, requests, arena messages, windows, reminders),
// cross_king_battle_ctrl_scene.cpp (the scene hook, the HUD columns, the exit button and the
// offline countdown) and cross_king_battle_ctrl_battlefield.cpp (the battlefield's messages,
// request, exit button and the arena icon's label).
//
// Not built, as nothing in the client reaches them: the match-pass timer and the cancel lock
// (so IsMatching stays false), OpenRankingView, OpenRankingRewardView, OpenBaoXiangRewardView,
// OpenThreeVsView, OpenTipView, CloseTipView, OpenTeamManager and OpenAcceptView.
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "platform/scene/node.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

// Codes of CSCrossKingBattleReq.
namespace CrossKingBattleReqType {
inline constexpr int REQ_RANKING_INFO = 1;          // index: the area
inline constexpr int REQ_PERSONAL_INFO = 2;
inline constexpr int REQ_EXIT_SCENE = 3;
inline constexpr int REQ_MATCH_GAME = 4;            // index: the area
inline constexpr int REQ_CANCEL_MATCH_GAME = 5;     // index: the area, or 0
inline constexpr int REQ_CROSS_ELIMINATE_INFO = 6;  // the tournament's state
inline constexpr int REQ_CROSS_ELIMINATE_MATCH = 7; // a tournament match
}  // namespace CrossKingBattleReqType

// sctype of SCCrossKingBattleMatchInfo.
namespace CrossKingBattleMatchTag {
inline constexpr int MATCH = 1;
inline constexpr int CANCEL_MATCH = 2;
inline constexpr int MATCH_RESULT = 3;
}  // namespace CrossKingBattleMatchTag

// result of SCCrossKingBattleMatchInfo; the values overlap and are read only with their tag.
namespace CrossKingBattleMatchResult {
inline constexpr int MATCH_REQ_SUCCESS = 0;  // tag 1
inline constexpr int MATCH_REQ_FAIL_TIME_LAWLESS = 1;
inline constexpr int MATCH_REQ_FAIL_IN_GROUP = 2;
inline constexpr int MATCH_REQ_FAIL_MYSELF = 3;
inline constexpr int MATCH_REQ_FAIL_IN_FUBEN = 4;
inline constexpr int MATCH_REQ_FAIL_IN_CROSS = 5;
inline constexpr int MATCH_REQ_FAIL_IN_PK = 6;
inline constexpr int MATCH_CANCEL_SUCCESS = 0;  // tag 2
inline constexpr int MATCH_RESULT_LOSE = 0;     // tag 3
inline constexpr int MATCH_RESULT_WIN = 1;
}  // namespace CrossKingBattleMatchResult

// Codes the three-versus-three request takes (it sends none of them: no such request is known).
namespace Cross3V3Req {
inline constexpr int REQ_3V3_BEGIN_MATCH = 1;
inline constexpr int REQ_3V3_CANCEL_MATCH = 2;
inline constexpr int REQ_3V3_EXIT_SCENE = 3;
inline constexpr int REQ_3V3_INFO = 4;
inline constexpr int REQ_3V3_DAILY_REWARD = 5;
inline constexpr int REQ_3V3_WEEK_REWARD = 6;
}  // namespace Cross3V3Req
// The three-versus-three answer kinds, invite kinds and fighter states (no message carries them
// in this client).
namespace Cross3V3Res {
inline constexpr int RES_CROSS_3V3_RIAL_INFO = 1;
inline constexpr int RES_CROSS_3V3_CANCEL_MATCH = 2;
inline constexpr int RES_CROSS_3V3_MATCH_TIME_OUT = 3;
inline constexpr int RES_CROSS_3V3_PERSONAL_INFO = 4;
inline constexpr int RES_CROSS_3V3_TAB_SHOW_STATE = 5;
inline constexpr int RES_CROSS_3V3_BEGIN_MATCH = 6;
inline constexpr int RES_CROSS_3V3_MATCH_RESULT = 7;
inline constexpr int RES_CROSS_3V3_ONLINE_INFO = 8;
}  // namespace Cross3V3Res
namespace InviteType {
inline constexpr int NearPlayer = 1;
inline constexpr int FriendPlayer = 2;
inline constexpr int GuildPlayer = 3;
}  // namespace InviteType
namespace ThreeVsOnLineState {
inline constexpr int OffLine = 0;
inline constexpr int OnLine = 1;
inline constexpr int Dead = 2;
}  // namespace ThreeVsOnLineState

namespace RemindName {
inline constexpr const char* CrossKingBattleView = "CrossKingBattleView";
inline constexpr const char* CrossKingMilitaryView = "CrossKingMilitaryView";
// The power tower's count, which the arena window's power-tower tab shows.
inline constexpr const char* PowerTask = "PowerTask";
}  // namespace RemindName
namespace RemindGroupName {
// The arena icon's group (HUD icon row "165").
inline constexpr const char* CrossKingBattleGroup = "CrossKingBattleGroup";
}  // namespace RemindGroupName

class Alert;
class XuiBaseView;
class Button;
class Label;
class CrossKingBattleView;
class CrossKingBattleLoadingView;
class CrossKingBattleRankingView;
class CrossKingBattleBaoXiangView;
class CrossKingBattleCountDownView;
class CrossKingBattleResultView;
class CrossKingBattleEnterExitCrossView;
class CrossKingBattleTopView;
class CrossKingBattleHistoryView;
class CrossThreeTipView;
class CrossThreeAcceptView;
class ThreeVsBattleView;
class CrossKingBattleCreatorResultView;

class CrossKingBattleCtrl : public BaseController, public Singleton<CrossKingBattleCtrl> {
 public:
  static constexpr int kShowEnter = 1;  // into the cross server
  static constexpr int kShowExit = 2;   // back home
  static constexpr int k3v3SceneId = CrossKingBattleData::k3v3SceneId;
  // The HUD nodes this controller adds to the HUD root's effect layer.
  static constexpr int kHudZOrder = 100;
  static constexpr float kOffLinePanelW = 300, kOffLinePanelH = 120;
  static constexpr float kOffLineFontSize = 30;
  static constexpr float kExitBtnFontSize = 18;
  static constexpr float kExitBtnW = 108, kExitBtnH = 46;
  static constexpr const char* kExitButtonName = "btn_king_battle_exit";
  static constexpr const char* kExitBattlefieldButtonName = "btn_battlefield_exit";
  static constexpr const char* kOffLinePanelName = "img_king_battle_offline";
  static constexpr float kExitBattlefieldBtnW = 56, kExitBattlefieldBtnH = 40;

  CrossKingBattleCtrl();
  ~CrossKingBattleCtrl() override;

  CrossKingBattleData* GetData() const { return data_.get(); }
  CrossKingBattleView* GetView() const { return view.get(); }
  CrossKingBattleEnterExitCrossView* GetEnterExitCrossView() const { return enter_exit_view_.get(); }
  CrossKingBattleLoadingView* GetLoadingView() const { return loading_view_.get(); }
  CrossKingBattleCountDownView* GetCountDownView() const { return count_down_view_.get(); }
  CrossKingBattleResultView* GetResultView() const { return result_view_.get(); }
  CrossKingBattleTopView* GetTopView() const { return top_view_.get(); }
  // The three-versus-three teams' HP window.
  ThreeVsBattleView* GetBattleHpView() const { return three_vs_battle_view_.get(); }

  // ---- requests ----
  // CSCrossKingBattleReq with the code and its index (each 0 when not given). A code 4 (queue
  // for an area) is remembered as the requested area; codes 4, 5 and 7 as the request a match
  // or cancel answer belongs to.
  static void SendCrossKingBattleReq(int op_type = 0, int index = 0);
  // CSBattlefieldReq with opType (0 when not given).
  static void SendGoToBattlefield(int op_type = 0);
  // The three-versus-three request: no request of that fight is known, so it sends nothing.
  static void SendCrossThreeVSThreeReq(int op_type, int award_index = 0);

  // ---- scene predicates (read across the client) ----
  bool IsInKingBattleScene() const { return in_king_battle_; }
  bool IsIn3v3Scene() const { return in_3v3_; }
  // The cross-server state is the battlefield or the cross tower (it follows the last
  // SCBattlefieldActInfo, not the scene).
  bool IsInBattlefieldScene() const;
  // The companion rests: in the arena scene or while the cross-server state is the cross tower.
  bool IsMarsFightRest() const;
  bool IsMatching() const { return is_matching; }
  // Set while the one-on-one match is sought; nothing in this client starts the seeking, so it
  // stays false (tests set it).
  bool is_matching = false;

  // ---- windows ----
  void OpenLoadingView();
  void OpenCountDownView();
  void CloseCountDownView();
  void OpenTopView();
  void CloseTopView();
  void OpenResultView();
  void CloseResultView();
  // Closes the arena's windows, hands the direction (1 entering, 2 returning) to the transfer
  // screen and opens it.
  void OpenEnterExitCrossView(int show_type);
  void CloseEnterExitCrossView();
  // The arena, ranking, chest and history windows, then the rules window.
  void CloseViews();
  void OpenBattleHpView();
  void CloseBattleView();
  void OpenCreatorResultView();
  // Flushes the arena window's score shop tab.
  void FlushShopView();
  // The HUD exit button's confirmation.
  void ExitKingBattleFuBen();
  Alert* GetExitAlert() const { return exit_alert_.get(); }
  XuiBaseView* GetWindow(const char* which) const;

  // ---- reminders ----
  // CrossKingBattleView: always 0; CrossKingMilitaryView: the military count; other names: 0.
  int GetRemindNum(const std::string& remind_name) const;

  // ---- the HUD ----
  // The scene hook of SCENE_LOADING_STATE_ENTER (the scene being loaded, from Scene).
  void OnSceneLoadingEnter();
  // The HUD columns: arena, battlefield, or leaving them (the scene hook and every
  // SCBattlefieldActInfo run it).
  void UpdateMainUiLayout();
  bool IsKingBattleLayout() const { return king_layout_applied_; }
  bool IsBattlefieldLayout() const { return battlefield_layout_applied_; }
  // The battlefield exit button follows the scene being loaded.
  void CheckIsShowExitBattlefieldButton(int scene_id);
  // The rival-offline countdown.
  void StartOffLineTime();
  void StopOffLineTime();
  bool IsOffLineTimerRunning() const { return offline_timer_.pending(); }
  // The HUD nodes (null before they are made and after the HUD that held them went).
  Node* GetExitButton() const { return exit_btn_.get(); }
  Node* GetExitBattlefieldButton() const { return exit_battlefield_btn_.get(); }
  Node* GetOffLinePanel() const { return offline_panel_.get(); }
  Label* GetOffLineLabel() const;
  // The requested area of the last code-4 request in this run.
  std::optional<int> GetRequestedArea() const { return requested_area_; }

  // ---- message handlers ----
  void OnSCCrossKingBattleRankingInfo(const SCCrossKingBattleRankingInfo& msg);
  void OnSCCrossKingBattlePersonalInfo(const SCCrossKingBattlePersonalInfo& msg);
  void OnSCCrossKingBattleMatchInfo(const SCCrossKingBattleMatchInfo& msg);
  void OnSCCrossKingBattleMatchRivalInfo(const SCCrossKingBattleMatchRivalInfo& msg);
  void OnSCCrossKingBattleStateInfo(const SCCrossKingBattleStateInfo& msg);
  void OnSCCrossKingBattleOfflineTime(const SCCrossKingBattleOfflineTime& msg);
  void OnSCBattlefieldActState(const SCBattlefieldActState& msg);
  void OnSCBattlefieldActInfo(const SCBattlefieldActInfo& msg);
  void OnSCBattlefieldAlert(const SCBattlefieldAlert& msg);
  void OnSCCreatorBattleResultInfo(const SCCreatorBattleResultInfo& msg);

  // The arena window; the military wheel flushes its military-rank tab through it.
  std::unique_ptr<CrossKingBattleView> view;

 private:
  void RoleDataChangeCallback(OBJ_ATTR key);
  // Which controller a match or cancel answer is for: the tournament's while it is.
  bool AnswerIsTournaments(int sctype) const;
  void FlushMatchTab();
  void SetExitButtonVisible();
  void EnsureExitButton();
  void EnsureOffLinePanel();
  void OffLineTick();
  void LabelArenaIcon();
  int64_t OffLineSecondsLeft() const;

  std::unique_ptr<CrossKingBattleData> data_;
  std::unique_ptr<CrossKingBattleLoadingView> loading_view_;
  std::unique_ptr<CrossKingBattleRankingView> ranking_view_;
  std::unique_ptr<CrossKingBattleBaoXiangView> bao_xiang_view_;
  std::unique_ptr<CrossKingBattleCountDownView> count_down_view_;
  std::unique_ptr<CrossKingBattleResultView> result_view_;
  std::unique_ptr<CrossKingBattleEnterExitCrossView> enter_exit_view_;
  std::unique_ptr<CrossKingBattleTopView> top_view_;
  std::unique_ptr<CrossKingBattleHistoryView> history_view_;
  std::unique_ptr<CrossThreeTipView> three_tip_view_;
  std::unique_ptr<CrossThreeAcceptView> three_accept_view_;
  std::unique_ptr<ThreeVsBattleView> three_vs_battle_view_;
  std::unique_ptr<CrossKingBattleCreatorResultView> creator_result_view_;
  std::unique_ptr<Alert> exit_alert_;

  bool in_king_battle_ = false;
  bool in_3v3_ = false;
  bool king_layout_applied_ = false;
  bool battlefield_layout_applied_ = false;
  std::optional<int> requested_area_;
  // The last of codes 4, 5 and 7 sent in this run.
  std::optional<int> last_match_req_;

  std::shared_ptr<RoleData::AttrChangeFn> role_attr_fn_;
  RoleData* role_attr_owner_ = nullptr;

  NodeRef exit_btn_;
  NodeRef exit_battlefield_btn_;
  NodeRef offline_panel_;
  NodeRef offline_label_;
  ScopedQuest offline_timer_;
};
