/*
 * Connects the server's daily recharge messages to the model, the window, the HUD and the
 * reminders. Each handler stores the message in data first and only then flushes the matching tab
 * and raises the matching reminder, because the reminder checks registered in the constructor
 * count from that model. The static request methods go the other way: they fill a message from
 * ProtocolPool and send it without touching the model.
 */
#include "game/charge_everyday/charge_every_day_ctrl.h"

#include "game/charge_everyday/charge_every_day_view.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

void DoEveryDayRemind(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void FlushEveryDayTab(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ChargeEveryDay, tab, "all");
}

void EveryDayIconPos() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// Without the config the type's built-in default is used, so incoming messages can still be told
// apart.
int32_t ThreeDayActType() { return RechargeHaoLiConfig ? RechargeHaoLiConfig->ActType.ThreeDayCharge : RechargeHaoLiActType{}.ThreeDayCharge; }

}  // namespace

ChargeEveryDayCtrl::ChargeEveryDayCtrl()
    : Singleton(this, "[ChargeEveryDayCtrl]:Attempt to create singleton twice!"),
      view_(std::make_unique<ChargeEveryDayView>()) {
  RegisterProtocol(&ChargeEveryDayCtrl::OnEveryDayChargeDataRet);
  RegisterProtocol(&ChargeEveryDayCtrl::OnRechargeGiftInfo);
  RegisterProtocol(&ChargeEveryDayCtrl::OnNewRechargeGiftInfo);
  RegisterProtocol(&ChargeEveryDayCtrl::OnSCMultiStageChargeInfo);
  // The types registered without a handler are the ones the request methods take from the pool.
  // The leading :: is needed because static methods of this class, such as CSRechargeGiftReq, hide
  // types of the same name.
  RegisterProtocol<::CSEveryDayChargeDrawAwardReq>();
  RegisterProtocol<::CSRechargeGiftReq>();
  RegisterProtocol<::CSNewRechargeGiftReq>();
  RegisterProtocol<::CSMultiStageRechargeReq>();
  RegisterProtocol<::CSEveryDayChargeDataReq>();
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : kRemindNames)
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    rm->SetRemindGroup(RemindGroupName::ChargeEveryDayView, {std::begin(kRemindNames), std::end(kRemindNames)});
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { data->SetIsFirstLogin(1); });
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
}

ChargeEveryDayCtrl::~ChargeEveryDayCtrl() {
  if (view_) view_->DeleteMe();
  view_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kRemindNames) rm->UnRegisterCheckRemind(name);
}

void ChargeEveryDayCtrl::OnEveryDayChargeDataRet(const SCEveryDayChargeDataRet& msg) {
  data->SetEveryDayChargeData(msg);
  FlushEveryDayTab(TabIndex::charge_everyday);
  // The HUD icons are laid out again only for this message and the recharge gifts, not for the
  // other two.
  EveryDayIconPos();
  DoEveryDayRemind(RemindName::ChargeEveryDay);
}

void ChargeEveryDayCtrl::OnRechargeGiftInfo(const SCRechargeGiftInfo& msg) {
  data->SetRechargeGiftInfo(msg.ary);
  EveryDayIconPos();
  // Unlike the other tabs, this one is flushed only while the window is open.
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::ChargeEveryDay)) FlushEveryDayTab(TabIndex::recharge_gift);
  DoEveryDayRemind(RemindName::RechargeGift);
}

void ChargeEveryDayCtrl::OnNewRechargeGiftInfo(const SCNewRechargeGiftInfo& msg) {
  // Two activities share this message and actType tells them apart; any type other than the
  // three-day one is stored as the single charge.
  if (msg.actType == ThreeDayActType()) {
    data->HandleTDayChargeData(msg);
    FlushEveryDayTab(TabIndex::three_day_charge);
    DoEveryDayRemind(RemindName::ThreeDayCharge);
  } else {
    data->HandleSingleChargeData(msg);
    FlushEveryDayTab(TabIndex::single_charge);
    DoEveryDayRemind(RemindName::SingleCharge);
  }
}

void ChargeEveryDayCtrl::OnSCMultiStageChargeInfo(const SCMultiStageChargeInfo& msg) {
  // The message carries a remaining time, so the current time goes along to turn it into an end
  // time.
  data->SetMultiStageChargeInfo(msg, Status::NowTime);
  FlushEveryDayTab(TabIndex::multi_stage_charge);
  DoEveryDayRemind(RemindName::MultiStageCharge);
}

void ChargeEveryDayCtrl::OnPassDay() {
  // The model is left as it is at the change of day; the window and the reminder are only
  // evaluated again.
  FlushEveryDayTab(0);
  DoEveryDayRemind(RemindName::ChargeEveryDay);
}

// ---- requests ----

void ChargeEveryDayCtrl::EveryDayChargeDrawAwardReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSEveryDayChargeDrawAwardReq>();
  // The index goes out as given; there is no range check on this side.
  req.index = index;
  req.EncodeAndSend();
}

void ChargeEveryDayCtrl::CSRechargeGiftReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSRechargeGiftReq>();
  req.index = index;
  req.EncodeAndSend();
}

void ChargeEveryDayCtrl::CSNewRechargeGiftReq(int actType, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSNewRechargeGiftReq>();
  // actType selects the activity, as it does in OnNewRechargeGiftInfo.
  req.actType = actType;
  req.index = index;
  req.EncodeAndSend();
}

void ChargeEveryDayCtrl::CSMultiStageChargeReq(int onType, int day) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSMultiStageRechargeReq>();
  req.onType = onType;
  req.onDay = day;
  req.EncodeAndSend();
}

void ChargeEveryDayCtrl::EveryDayChargeDataReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<::CSEveryDayChargeDataReq>().EncodeAndSend();
}

// ---- reminders ----

int ChargeEveryDayCtrl::GetRemindNum(const std::string& name) {
  // Daily grades and multi-stage give real counts, the gift, three-day and single charge checks
  // just 0 or 1. A name that is not listed gives 0.
  if (name == RemindName::ChargeEveryDay) return data->GetEveryDayChargeRemindNum();
  if (name == RemindName::ChargeEveryDayLoginmind) return data->GetIsFirstLogin();
  if (name == RemindName::RechargeGift) return data->GetRechargeGiftRedNum();
  if (name == RemindName::ThreeDayCharge) return data->GetThreeDayRedNum();
  if (name == RemindName::SingleCharge) return data->GetSingleChargeRedNum();
  if (name == RemindName::MultiStageCharge) return data->GetMultiChargeRemindNum();
  return 0;
}

int ChargeEveryDayCtrl::GetRemindMaxNum() {
  // Two daily grades, one gift flag and one multi-stage reward add up to 4. The multi-stage call
  // also rewrites the model's per-stage reminder list.
  return data->GetEveryDayChargeRemindNum() + data->GetRechargeGiftRedNum() + data->GetThreeDayRedNum() +
         data->GetSingleChargeRedNum() + data->GetMultiChargeRemindNum();
}
