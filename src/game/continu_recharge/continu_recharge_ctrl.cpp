/*
 * Feeds each server state message into the model, then has the window, the HUD icon and the
 * reminder read it back from there. A repeating timer watches the model's close time, keeps the
 * open window's countdown current and closes the window at the end. Requests go out through pooled
 * messages and change nothing locally.
 */
#include "game/continu_recharge/continu_recharge_ctrl.h"

#include <cmath>

#include "config/server/recharge_reward_tables.h"
#include "game/continu_recharge/continu_recharge_view.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr double kContinuCloseTick = 1;
}  // namespace

ContinuRechargeCtrl::ContinuRechargeCtrl()
    : Singleton(this, "[ContinuRechargeCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<ContinuRechargeData>()),
      view_(std::make_unique<ContinuRechargeView>()) {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ContinuRechargeCtrl::OnContinuReChargeInfo);
    RegisterProtocol<CSReqContinuRechargeInfo>();
    RegisterProtocol<CSReqContinuRechargeDraw>();
  }
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string&) { return GetContinuRechargeRemindNum(); }, RemindName::ContinuRechargeView);
    rm->SetRemindGroup(RemindGroupName::ContinuRechargeGroup, {RemindName::ContinuRechargeView});
  }
}

ContinuRechargeCtrl::~ContinuRechargeCtrl() {
  // The timer's callback captures this object and reads data and view_, so it is cancelled before
  // either is released.
  GlobalTimerQuest::CancelQuest(close_timer_);
  close_timer_ = 0;
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::ContinuRechargeView);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void ContinuRechargeCtrl::OnContinuReChargeInfo(const SCContinuReChargeInfo& msg) {
  data->SetDrawFlag(msg.draw_flag);
  data->SetRemainTime(msg.remain_time);
  data->SetRechargeCount(msg.today_charge_count);
  if (ViewManager* vm = ViewManager::Instance) {
    vm->FlushView(ViewName::ContinuRechargeView, 0, "all");
    vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
  // A running timer is left alone, because its callback reads the close time afresh at each tick.
  // If 100 seconds were left and a message now says 200, the same timer simply runs on longer.
  if (!GlobalTimerQuest::IsPending(close_timer_)) UpdateCloseTimer();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ContinuRechargeView);
}

void ContinuRechargeCtrl::UpdateCloseTimer() {
  close_timer_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        const double left = data->GetTimeLeft();
        if (left <= 0) {
          GlobalTimerQuest::CancelQuest(close_timer_);
          // With the handle back at 0, a later message that reopens the activity can start a new
          // timer.
          close_timer_ = 0;
          if (view_ && view_->IsOpen()) view_->Close();
          if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
          return;
        }
        // Rounding up keeps the last fraction visible: 0.4 seconds left shows as 1, while 0 would
        // be ignored by the label.
        if (view_ && view_->IsOpen()) view_->UpdateTimeLab(static_cast<int64_t>(std::ceil(left)));
      },
      kContinuCloseTick);
}

void ContinuRechargeCtrl::OnCSReqContinuRechargeInfo() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSReqContinuRechargeInfo>().EncodeAndSend();
}

void ContinuRechargeCtrl::OnCSReqContinuRechargeDraw(int grade_index, int day_index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqContinuRechargeDraw>();
  req.grade_index = grade_index;
  req.day_index = day_index;
  req.EncodeAndSend();
}

bool ContinuRechargeCtrl::GetContinuRechargeIconOpen() const {
  return data && data->GetTimeLeft() > 0 && data->GetReceiveCount() > 0;
}

int ContinuRechargeCtrl::GetContinuRechargeRemindNum() const {
  const ContinueRechargeTable* cfg = ContinueRechargeCfg.get();
  if (!data || !cfg) return 0;
  // Grades count from 1. The table sets the range, and a grade the server sent no list for answers
  // false.
  for (size_t g = 1; g <= cfg->RechargeGuft.size(); ++g)
    if (data->GetCanDrawAwardByGrade(static_cast<int>(g))) return 1;
  return 0;
}

int ContinuRechargeCtrl::GetCurGrade() const { return view_ ? view_->GetCurGrade() : 1; }
