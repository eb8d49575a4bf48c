/*
 * Holds the arena's data model and windows, and connects them to the server's messages, role
 * attributes and reminders. A message handler stores what arrived in data_ first and then flushes,
 * opens or closes windows, which read the model. Requests leave through static senders that also
 * note the last match request, since arena and tournament share the same answers. The windows are
 * made in the constructor and live as long as the controller, so handlers use them unchecked; the
 * exit prompt alone is made on demand. The destructor withdraws the outside registrations.
 */
#include "game/cross_king_battle/cross_king_battle_ctrl.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_count_down_view.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/cross_king_battle/cross_king_battle_creator_result_view.h"
#include "game/cross_king_battle/cross_king_battle_history_view.h"
#include "game/cross_king_battle/cross_king_battle_least_views.h"
#include "game/cross_king_battle/three_vs_battle_view.h"
#include "game/cross_king_battle/cross_king_battle_loading_view.h"
#include "game/cross_king_battle/cross_king_battle_result_view.h"
#include "game/cross_king_battle/cross_king_battle_top_view.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "platform/scene/label.h"
#include "protocol/cross_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

void CloseIfOpen(XuiBaseView* v) {
  if (v && v->IsOpen()) v->Close();
}

// A registered window closes by its name, whoever holds it; without the window manager, the
// controller's own.
void CloseByName(const char* view_name, XuiBaseView* own) {
  // With a window manager the own pointer is not used at all, even when the manager reports the
  // window closed.
  if (ViewManager* vm = ViewManager::Instance) {
    if (vm->IsOpen(view_name)) vm->Close(view_name);
    return;
  }
  CloseIfOpen(own);
}

}  // namespace

CrossKingBattleCtrl::CrossKingBattleCtrl()
    : Singleton(this, "[CrossKingBattleCtrl] Attemp to create a singleton twice !") {
  // The model is made before any handler is registered, because the handlers use data_ without a
  // null check.
  data_ = std::make_unique<CrossKingBattleData>();
  view = std::make_unique<CrossKingBattleView>();
  loading_view_ = std::make_unique<CrossKingBattleLoadingView>();
  ranking_view_ = std::make_unique<CrossKingBattleRankingView>();
  bao_xiang_view_ = std::make_unique<CrossKingBattleBaoXiangView>();
  count_down_view_ = std::make_unique<CrossKingBattleCountDownView>();
  result_view_ = std::make_unique<CrossKingBattleResultView>();
  enter_exit_view_ = std::make_unique<CrossKingBattleEnterExitCrossView>();
  top_view_ = std::make_unique<CrossKingBattleTopView>();
  history_view_ = std::make_unique<CrossKingBattleHistoryView>();
  three_tip_view_ = std::make_unique<CrossThreeTipView>();
  three_accept_view_ = std::make_unique<CrossThreeAcceptView>();
  three_vs_battle_view_ = std::make_unique<ThreeVsBattleView>();
  creator_result_view_ = std::make_unique<CrossKingBattleCreatorResultView>();

  // Without the pool or the network the controller still stands with its windows, but no message
  // reaches it.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattleRankingInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattlePersonalInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattleMatchInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattleMatchRivalInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattleStateInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCrossKingBattleOfflineTime);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCBattlefieldActState);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCBattlefieldActInfo);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCBattlefieldAlert);
    RegisterProtocol(&CrossKingBattleCtrl::OnSCCreatorBattleResultInfo);
    // The two request types have no handler, as they are only sent; registering them lets the pool
    // hand them out by type.
    RegisterProtocol<CSCrossKingBattleReq>();
    RegisterProtocol<CSBattlefieldReq>();
  }

  // Kept as a shared object so that the destructor can withdraw this same callback. Only the key
  // is passed on; the values are dropped, since the handler just refreshes windows.
  role_attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(key); });
  if (RoleData::Instance) {
    role_attr_owner_ = RoleData::Instance;
    role_attr_owner_->NotifyAttrChange(role_attr_fn_);
  }
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnSceneLoadingEnter(); });
  if (RemindManager* rm = RemindManager::Instance) {
    // One callback serves both names; GetRemindNum tells them apart by the name it is given.
    for (const char* name : {RemindName::CrossKingBattleView, RemindName::CrossKingMilitaryView})
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    // The arena icon's group, which its HUD row names: the arena and the military track behind it.
    rm->SetRemindGroup(RemindGroupName::CrossKingBattleGroup, {RemindName::CrossKingBattleView, RemindName::CrossKingMilitaryView});
  }
}

CrossKingBattleCtrl::~CrossKingBattleCtrl() {
  offline_timer_.Reset();
  // The HUD nodes this controller made go with it, so a rebuilt controller does not add a second
  // set beside ones nobody owns.
  for (NodeRef* ref : {&exit_btn_, &exit_battlefield_btn_, &offline_panel_}) {
    // A node that is already gone gives null, and one without a parent has nothing to be taken
    // from; both cases just clear the reference.
    if (Node* n = ref->get(); n && n->getParent()) n->removeFromParent();
    *ref = NodeRef();
  }
  offline_label_ = NodeRef();
  // The stored pointer is used only while it is still the live RoleData. If that object was
  // replaced, the callback was never registered with the new one, and the old pointer must not be
  // followed.
  if (role_attr_owner_ && role_attr_owner_ == RoleData::Instance) role_attr_owner_->UnNotifyAttrChange(role_attr_fn_);
  role_attr_owner_ = nullptr;
  // The reminder callbacks capture this controller, so they have to go before it does.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::CrossKingBattleView, RemindName::CrossKingMilitaryView}) rm->UnRegisterCheckRemind(name);
  // Runs in the reverse of the order of creation, while the model and the other members still
  // exist. The null check is for the exit prompt, which is made only when first asked for.
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{
           exit_alert_.get(), creator_result_view_.get(), three_vs_battle_view_.get(), three_accept_view_.get(),
           three_tip_view_.get(), history_view_.get(), top_view_.get(), enter_exit_view_.get(), result_view_.get(),
           count_down_view_.get(), bao_xiang_view_.get(), ranking_view_.get(), loading_view_.get(), view.get()})
    if (v) v->DeleteMe();
  is_matching = false;
  king_layout_applied_ = false;
}

// Gives null without a window manager, and also when the named view is not an XuiBaseView.
XuiBaseView* CrossKingBattleCtrl::GetWindow(const char* which) const {
  return ViewManager::Instance ? dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(which)) : nullptr;
}

// ---- requests ----

void CrossKingBattleCtrl::SendCrossKingBattleReq(int op_type, int index) {
  // The note is taken before the send and even when there is no pool to send with. A static method
  // has to reach the fields through Instance.
  if (CrossKingBattleCtrl* self = Instance) {
    // The area is kept because the handler of a successful match takes it from here, not from the
    // answer.
    if (op_type == CrossKingBattleReqType::REQ_MATCH_GAME) self->requested_area_ = index;
    // Only match and cancel requests are noted. A scene exit sent between a match request and its
    // answer therefore does not change whose answer it is.
    if (op_type == CrossKingBattleReqType::REQ_MATCH_GAME || op_type == CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME ||
        op_type == CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH)
      self->last_match_req_ = op_type;
  }
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCrossKingBattleReq>();
  // The pool hands out a reference to its message object, so both fields are written at each send
  // and no value of an earlier request remains.
  req.opType = op_type;
  req.index = index;
  req.EncodeAndSend();
}

void CrossKingBattleCtrl::SendCrossThreeVSThreeReq(int op_type, int) {
  DebugLog("[CrossKingBattleCtrl] three-versus-three request ", op_type, " not sent: no such request is known");
}

// ---- scene predicates ----

bool CrossKingBattleCtrl::IsInBattlefieldScene() const {
  // The cross tower counts as a battlefield here, while IsMarsFightRest accepts the tower and the
  // arena but not the battlefield state.
  const int s = data_->GetCrossServerState();
  return s == static_cast<int>(CrossServerState::Battlefield) || s == static_cast<int>(CrossServerState::CrossTower);
}

bool CrossKingBattleCtrl::IsMarsFightRest() const {
  return in_king_battle_ || data_->GetCrossServerState() == static_cast<int>(CrossServerState::CrossTower);
}

// ---- role attributes ----

void CrossKingBattleCtrl::RoleDataChangeCallback(OBJ_ATTR key) {
  if (key == OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE) {
    FlushMatchTab();
    FlushShopView();
  } else if (key == OBJ_ATTR::ACTOR_BATTLE_POWER && loading_view_->IsOpen()) {
    // The loading window is updated in place only while it is open; a change at another time is
    // not passed to it.
    loading_view_->UpdateRoleBattlePower();
  }
}

// ---- arena messages ----

void CrossKingBattleCtrl::FlushMatchTab() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::CrossKingBattle, TabIndex::cross_king_battle_match);
}

void CrossKingBattleCtrl::OnSCCrossKingBattleRankingInfo(const SCCrossKingBattleRankingInfo& msg) {
  // A message without the ranking still flushes both tabs, but leaves the stored ranking as it
  // was.
  if (msg.ranking_info) data_->SetRankingInfo(msg);
  if (view->IsOpen()) {
    view->Flush(TabIndex::cross_king_battle_match);
    view->Flush(TabIndex::cross_king_rank);
  }
}

void CrossKingBattleCtrl::OnSCCrossKingBattlePersonalInfo(const SCCrossKingBattlePersonalInfo& msg) {
  // The two parts are optional and stored separately: a message with only the history leaves the
  // personal ranking and daily count untouched. The reminder is worked out again even when the
  // window is closed.
  if (msg.my_ranking_info) data_->SetPersonalInfo(*msg.my_ranking_info, msg.dailyCount);
  if (msg.my_history_list) data_->SetMyHistoryList(*msg.my_history_list);
  if (view->IsOpen()) view->Flush(TabIndex::cross_king_battle_match);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossKingBattleView);
}

bool CrossKingBattleCtrl::AnswerIsTournaments(int sctype) const {
  // Without the tournament's controller the answer is the arena's. A true result therefore also
  // promises that MartialConventionCtrl::Instance exists, and the match handler relies on that.
  if (!MartialConventionCtrl::Instance) return false;
  // The answer belongs to the request this run sent last: a tournament match (7) or an arena
  // match (4); a cancel after the arena's cancel (5) is the arena's, any other the tournament's
  // while it waits for a match. Only with nothing sent in this run does the tournament's daily
  // match window decide.
  if (last_match_req_) {
    // A match answer that arrives when the last noted request was a cancel fits neither test and
    // falls through to the match window below.
    if (sctype == CrossKingBattleMatchTag::MATCH) {
      if (*last_match_req_ == CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH) return true;
      if (*last_match_req_ == CrossKingBattleReqType::REQ_MATCH_GAME) return false;
    } else {
      if (*last_match_req_ == CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME) return false;
      // Reached when the last noted request was a match of either kind: the answer counts as the
      // tournament's if its model has a match, otherwise as the arena's.
      return MartialConventionCtrl::Instance->data->IsHadMatch();
    }
  }
  return MartialConventionCtrl::IsInMatchTime();
}

void CrossKingBattleCtrl::OnSCCrossKingBattleMatchInfo(const SCCrossKingBattleMatchInfo& msg) {
  if (!msg.match_info) return;
  const MsgKingBattleMatch& m = *msg.match_info;
  switch (m.sctype) {
    case CrossKingBattleMatchTag::MATCH:
      // A refused match is only logged; the match index keeps its value.
      if (m.result != CrossKingBattleMatchResult::MATCH_REQ_SUCCESS) {
        Log("[CrossKingBattleCtrl] match refused, result ", m.result);
      } else if (AnswerIsTournaments(m.sctype)) {
        MartialConventionCtrl::Instance->SetMatchIndex(1);
      } else {
        // The arena's index is the requested area, so asking for area 2 stores 2 once the server
        // agrees. With no area noted in this run it becomes 0, the same value a cancel stores.
        data_->SetMatchIndex(requested_area_.value_or(0));
        FlushMatchTab();
      }
      break;
    case CrossKingBattleMatchTag::CANCEL_MATCH:
      if (m.result != CrossKingBattleMatchResult::MATCH_CANCEL_SUCCESS) break;
      if (AnswerIsTournaments(m.sctype)) {
        MartialConventionCtrl::Instance->SetMatchIndex(0);
      } else {
        data_->SetMatchIndex(0);
        FlushMatchTab();
      }
      break;
    case CrossKingBattleMatchTag::MATCH_RESULT:
      // The result is stored before the window opens, so the window can read it from the model.
      // The fight's top view is closed first.
      data_->SetResultInfo(msg);
      CloseTopView();
      OpenResultView();
      break;
    default:
      break;
  }
  // Runs for each answer that carries match_info, including refusals and unknown tags, and whether
  // or not the window is open.
  view->UpdateTabState();
}

void CrossKingBattleCtrl::OnSCCrossKingBattleMatchRivalInfo(const SCCrossKingBattleMatchRivalInfo& msg) {
  if (!msg.rival_info) return;
  // Only stores the rival; no window is opened or flushed from here.
  data_->SetCurRivalInfo(msg.rival_info);
}

void CrossKingBattleCtrl::OnSCCrossKingBattleStateInfo(const SCCrossKingBattleStateInfo& msg) {
  data_->SetKingBattleState(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  // IsOpen is asked after the new state is stored, so it judges the state that just came in and
  // not the one before it.
  if (!data_->IsOpen()) CloseViews();
}

void CrossKingBattleCtrl::OnSCCrossKingBattleOfflineTime(const SCCrossKingBattleOfflineTime& msg) {
  if (!msg.off_line_time) return;
  data_->SetRivalOffLineTime(*msg.off_line_time);
  // Inside the arena the message starts the offline count; one that arrives after the player has
  // left stops it instead.
  if (in_king_battle_) StartOffLineTime();
  else StopOffLineTime();
}

// ---- windows ----

void CrossKingBattleCtrl::OpenLoadingView() {
  // Reaching the loading window ends the search, so the match index is cleared before it opens.
  data_->SetMatchIndex(0);
  loading_view_->Open();
}

void CrossKingBattleCtrl::OpenCountDownView() { count_down_view_->Open(); }
void CrossKingBattleCtrl::CloseCountDownView() { CloseByName(ViewName::CrossKingBattleCountDown, count_down_view_.get()); }

void CrossKingBattleCtrl::OpenTopView() {
  // The countdown window calls this at its end in the three-versus-three scene too; the check
  // keeps the arena's timer bar from opening there.
  if (in_king_battle_) top_view_->Open();
}
void CrossKingBattleCtrl::CloseTopView() { CloseByName(ViewName::CrossKingBattleTop, top_view_.get()); }
void CrossKingBattleCtrl::OpenResultView() { result_view_->Open(); }
void CrossKingBattleCtrl::CloseResultView() { CloseByName(ViewName::CrossKingBattleResult, result_view_.get()); }

void CrossKingBattleCtrl::OpenEnterExitCrossView(int show_type) {
  CloseViews();
  // The type is set before Open, so the window already has it when its opening code runs.
  enter_exit_view_->SetType(show_type);
  enter_exit_view_->Open();
  Log("[CrossKingBattleCtrl] transfer screen open (type ", show_type, ")");
}

void CrossKingBattleCtrl::CloseEnterExitCrossView() { CloseIfOpen(enter_exit_view_.get()); }

// Closes the main window, its ranking, chest and history windows and the description tip. The
// countdown, top and result windows are left alone; they have close methods of their own.
void CrossKingBattleCtrl::CloseViews() {
  CloseByName(ViewName::CrossKingBattle, view.get());
  CloseByName(ViewName::CrossKingBattleRanking, ranking_view_.get());
  CloseByName(ViewName::CrossKingBattleBaoXiang, bao_xiang_view_.get());
  CloseByName(ViewName::CrossKingBattleHistory, history_view_.get());
  if (DescTipService::Instance) DescTipService::Instance->Close();
}

void CrossKingBattleCtrl::OpenBattleHpView() { three_vs_battle_view_->Open(); }
void CrossKingBattleCtrl::CloseBattleView() { CloseIfOpen(three_vs_battle_view_.get()); }

void CrossKingBattleCtrl::OpenCreatorResultView() {
  creator_result_view_->Open();
  // The extra flush is for a result that comes while the window is already open, so that it is
  // redrawn from the new data.
  creator_result_view_->Flush();
}

void CrossKingBattleCtrl::FlushShopView() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::CrossKingBattle, TabIndex::cross_king_shop);
}

void CrossKingBattleCtrl::ExitKingBattleFuBen() {
  // The prompt is made at the first use and then kept; its texts are set again at each call.
  if (!exit_alert_) exit_alert_ = std::make_unique<Alert>();
  auto tip = [](int64_t i) {
    return Language::Instance ? Language::Instance->TextAt({"CrossKingBattle", "ExitFuBenTips", i}) : std::string();
  };
  exit_alert_->SetLableString(tip(1));
  exit_alert_->SetOkString(tip(2));
  exit_alert_->SetCancelString(tip(3));
  // Which fight to leave is decided when the player confirms, not when the prompt opens, so a
  // scene left meanwhile sends nothing. The callback captures nothing and looks the controller up
  // again, as the prompt may be answered later.
  exit_alert_->SetOkFunc([] {
    CrossKingBattleCtrl* self = Instance;
    if (!self) return;
    if (self->in_king_battle_) SendCrossKingBattleReq(CrossKingBattleReqType::REQ_EXIT_SCENE, 0);
    else if (self->in_3v3_) SendCrossThreeVSThreeReq(Cross3V3Req::REQ_3V3_EXIT_SCENE);
  });
  if (!exit_alert_->IsOpen()) exit_alert_->Open();
}

// ---- reminders ----

int CrossKingBattleCtrl::GetRemindNum(const std::string& remind_name) const {
  // Answers the two names registered in the constructor; another name counts as nothing to remind
  // of.
  if (remind_name == RemindName::CrossKingBattleView) return CrossKingBattleData::GetCrossKingBattleNum();
  if (remind_name == RemindName::CrossKingMilitaryView) return CrossKingBattleData::GetCrossKingMilitaryNum();
  return 0;
}
