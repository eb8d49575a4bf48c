/*
 * Connects the trial's server messages with its model, its windows and its reminder. A message
 * handler first writes the model, then recounts the reminder and flushes the trial window, so both
 * work on the new values. Requests go out through LilianReq, whether a window or the refresh timer
 * asks. The automatic opening depends on two events that can come in either order, the day count
 * and the main role's information, and two flags bring them together.
 */
#include "game/lilian/lilian_ctrl.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/lilian/equip_guide_view.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/lilian/lilian_tips_view.h"
#include "game/lilian/lilian_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

LilianCtrl::LilianCtrl() : Singleton(this, "[LilianCtrl]:Attempt to create singleton twice!") {
  view_ = std::make_unique<LiLianView>();
  tips_view_ = std::make_unique<LilianTipsView>();
  lilian_pass_view = std::make_unique<LilianPassView>();
  equip_guide_view_ = std::make_unique<EquipGuideView>();
  data_ = std::make_unique<LilianData>();
  // Messages are registered only when both the protocol pool and the network exist; without them
  // the controller still has its windows and its model.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LilianCtrl::OnSCLilianRewardsInfo);
    RegisterProtocol(&LilianCtrl::OnSCLilianInfo);
    RegisterProtocol(&LilianCtrl::OnSCLilianWin);
    RegisterProtocol<CSReqLilian>();
  }
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); }, RemindName::Lilian);
    rm->SetRemindGroup(RemindGroupName::LilianGroup, {RemindName::Lilian});
  }
  // However many day counts arrive before the main role is known, they only set one flag, so they
  // lead to a single opening once the role's information comes.
  Bind(OtherEventType::OPEN_SERVER_DAY, [this](int) {
    if (main_role_known_) {
      OnOpenServerDay();
    } else {
      open_pending_ = true;
    }
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    main_role_known_ = true;
    if (!open_pending_) return;
    open_pending_ = false;
    OnOpenServerDay();
  });
}

LilianCtrl::~LilianCtrl() {
  // The reminder stays registered until the last line of this destructor. GetRemindNum answers 0
  // once data_ is empty, so a recount in between does not read a freed model.
  data_.reset();
  if (tips_view_) tips_view_->DeleteMe();
  tips_view_.reset();
  if (lilian_pass_view) lilian_pass_view->DeleteMe();
  lilian_pass_view.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  if (equip_guide_view_) equip_guide_view_->DeleteMe();
  equip_guide_view_.reset();
  refresh_timer_.Reset();
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::Lilian);
}

void LilianCtrl::LilianReq(int type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqLilian>();
  req.type = type;
  req.EncodeAndSend();
}

void LilianCtrl::OpenTips(int layer) {
  if (!tips_view_) return;
  // The layer has to be set before the flush, which draws from it; the explicit flush also brings
  // a new layer into a tips window that is already open.
  tips_view_->SetLayer(layer);
  tips_view_->Open();
  tips_view_->Flush();
}

int LilianCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name != RemindName::Lilian || !data_) return 0;
  return data_->GetRemindNum();
}

void LilianCtrl::DoRemind(const std::string& remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
  if (remind_name != RemindName::Lilian) return;
  // Each rewards message puts the next refresh a full period after it.
  refresh_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([] { LilianReq(kRefresh); }, kRefreshSeconds));
}

void LilianCtrl::OnSCLilianRewardsInfo(const SCLilianRewardsInfo& msg) {
  int boost = msg.hangUpTriTime;
  if (boost < 0) {
    Log("[LilianCtrl] SCLilianRewardsInfo hangUpTriTime ", boost, " is below 0; read as 0");
    boost = 0;
  }
  data_->SetHangUpTriTime(boost);
  data_->SetRewardList(msg.data);
  DoRemind(RemindName::Lilian);
  if (view_) view_->Flush(TabIndex::lilian, "lilianReward");
}

void LilianCtrl::OnSCLilianInfo(const SCLilianInfo& msg) {
  int level = msg.checkLevel;
  if (level < 0) {
    Log("[LilianCtrl] SCLilianInfo checkLevel ", level, " is below 0; read as 0");
    level = 0;
  }
  int64_t start = msg.starTime;
  if (start < 0) {
    Log("[LilianCtrl] SCLilianInfo starTime ", start, " is below 0; read as 0");
    start = 0;
  }
  // Both values are stored before the recount, because the reminder compares the start time with
  // the server clock.
  data_->SetCheckLevel(level);
  data_->SetStarTime(start);
  // Goes straight to the manager and not through this class's DoRemind, which would also restart
  // the refresh period; only rewards messages do that.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Lilian);
  if (view_) view_->Flush(TabIndex::lilian, "all");
  // The head bar's first-recharge tip follows the layer fought inside the trial dungeon.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->view)
    if (MainuiHeadBar* bar = MainuiCtrl::Instance->view->GetHeadbar()) bar->UpdateGuideIconPos();
}

void LilianCtrl::OnSCLilianWin(const SCLilianWin& msg) {
  // A message without isWin counts as a lost fight, just like a value of 0 or below.
  if (msg.isWin && *msg.isWin > 0) {
    // One pass window: a second win while it shows changes nothing in it.
    if (!lilian_pass_view || lilian_pass_view->IsOpen()) return;
    // Set before Open, because the pass window chooses its mode from this state when it flushes.
    if (YueLingData::Instance) YueLingData::Instance->SetPassState(PassState::LILIAN);
    lilian_pass_view->Open();
    return;
  }
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenFailView("Lilian");
}

void LilianCtrl::OnOpenServerDay() {
  if (LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) return;
  ViewManager* vm = ViewManager::Instance;
  if (!vm || !vm->CanShowUi(ViewName::LiLianView, TabIndex::lilian).allowed) return;
  vm->Open(ViewName::LiLianView, TabIndex::lilian);
}
