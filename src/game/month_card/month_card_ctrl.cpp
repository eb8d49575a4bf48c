/*
 * Turns the two month-card messages into model updates and window redraws, and sends every card
 * operation as one request type. The constructor wires the protocols, the reminder check, the
 * role-attribute listener and the login event. The callbacks pass nothing to the window but a
 * flush, and the window then reads the model again.
 */
#include "game/month_card/month_card_ctrl.h"

#include "game/common/view_def.h"
#include "game/month_card/month_card_view.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

MonthCardCtrl::MonthCardCtrl()
    : Singleton(this, "[MonthCardCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<MonthCardData>()),
      view_(std::make_unique<MonthCardView>()) {
  RegisterProtocol(&MonthCardCtrl::OnMonthCardState);
  RegisterProtocol(&MonthCardCtrl::OnMonthCardGift);
  RegisterProtocol<CSMonthCardOp>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); }, RemindName::MonthCard);
    rm->SetRemindGroup(RemindGroupName::MonthCardGroup, {RemindName::MonthCard});
  }
  if (RoleData::Instance) {
    // The handle is kept so that the destructor can remove this listener.
    attr_handle_ = RoleData::Instance->NotifyAttrChange([](OBJ_ATTR key, int64_t, int64_t) {
      if (key != OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME && key != OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE &&
          key != OBJ_ATTR::ACTOR_VIP_EXPIRETIME3_VALUE)
        return;
      if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::MonthCard, 0, "all");
    });
  }
  // The reminder compares the expiry attributes with the server time, so it is counted again once
  // the main role's data arrives.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MonthCard);
  });
}

MonthCardCtrl::~MonthCardCtrl() {
  // The reminder check captures this and reads data, so it must be unregistered before the model
  // is freed below.
  if (RoleData::Instance && attr_handle_) RoleData::Instance->UnNotifyAttrChange(attr_handle_);
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::MonthCard);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void MonthCardCtrl::OnMonthCardState(const SCMonthCardState& msg) {
  data->SetMonthCardState(msg);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::MonthCard, 0, "all");
}

void MonthCardCtrl::OnMonthCardGift(const SCMonthCardGift& msg) {
  data->SetMonthCardGift(msg);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::MonthCard, 0, "all");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MonthCard);
}

void MonthCardCtrl::OnBuyCard(int monthCardType, int opType) {
  if (!ProtocolPool::Instance) return;
  // The pool returns a reference, so both fields are written before each send and no value of an
  // earlier request remains in them.
  auto& req = ProtocolPool::Instance->GetProtocol<CSMonthCardOp>();
  req.monthType = monthCardType;
  req.opType = opType;
  req.EncodeAndSend();
}

int MonthCardCtrl::GetRemindNum(const std::string& remind_name) const {
  return remind_name == RemindName::MonthCard ? data->GetMonthCardRemindNum() : 0;
}
