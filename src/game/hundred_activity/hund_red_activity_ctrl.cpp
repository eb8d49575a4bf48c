/*
 * Carries the activity's server messages into its data, then redraws the matching tab and updates
 * the matching red dot. It also sends the players' claims and purchases, the purchases and
 * exchanges through gates that the info answers release. The controller owns both the view and the
 * data, and its handlers, reminder checks and bag callback use the data without testing it. The
 * data must therefore exist before they are registered and outlast them.
 */
#include "game/hundred_activity/hund_red_activity_ctrl.h"

#include "game/hundred_activity/hund_red_activity_view.h"
#include "protocol/hund_red_activity_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

void HundRedRemind(const char* name) {
  // Does nothing without a RemindManager, so handlers can call it unconditionally.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void FlushHundRedTab(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::HundRedActivityView, tab, "all");
}

}  // namespace

HundRedActivityCtrl::HundRedActivityCtrl()
    : Singleton(this, "[HundRedActivityCtrl] Attemp to create a singleton twice !") {
  view_ = std::make_unique<HundRedActivityView>();
  data = std::make_unique<HundRedActivityData>();
  RegisterAllProtocols();
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : kRemindNames)
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    rm->SetRemindGroup(RemindGroupName::HundRedActivityGroup, {std::begin(kRemindNames), std::end(kRemindNames)});
  }
  // Kept in a member because the destructor needs this same shared pointer to take the callback
  // off the bag again.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        CollectBossCallBack(type, id);
      });
  if (ItemData::Instance) {
    bag_owner_ = ItemData::Instance;
    bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
}

HundRedActivityCtrl::~HundRedActivityCtrl() {
  // The remembered pointer is compared before it is used: if ItemData is gone or has been
  // replaced, nothing is unregistered through the old pointer.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  // The checks capture this and read data, so they are removed before data is reset.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kRemindNames) rm->UnRegisterCheckRemind(name);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void HundRedActivityCtrl::RegisterAllProtocols() {
  RegisterProtocol(&HundRedActivityCtrl::OnSCHunRedActInfo);
  RegisterProtocol(&HundRedActivityCtrl::OnSCHunRedActState);
  // The two request types are registered without a handler, as they are only sent.
  RegisterProtocol<::CSHunRedActReq>();
  RegisterProtocol<::CSReqHunRedActInfo>();
}

void HundRedActivityCtrl::CSReqHunRedActInfo(int actType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSReqHunRedActInfo>();
  req.actType = actType;
  req.EncodeAndSend();
}

void HundRedActivityCtrl::CSHunRedActReq(int actType, std::optional<int> index, std::optional<int> grade) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSHunRedActReq>();
  req.actType = actType;
  // A missing index or grade goes out as 0; all three fields are written on each send.
  req.index = index.value_or(0);
  req.grade = grade.value_or(0);
  req.EncodeAndSend();
}

void HundRedActivityCtrl::OnSCHunRedActInfo(const SCHunRedActInfo& msg) {
  const auto cfg = HundRedActivityData::GetHundRedActCfg();
  const int t = msg.actType;
  // Type 0 matches every section, so one message can refresh them all. Another type runs only its
  // own section, which is why the blocks are separate tests and not an else chain.
  auto is = [t](int32_t type) { return t == 0 || t == type; };
  // The showcases keep no server state: their messages change nothing.
  if (t != 0 && (t == cfg->XunbaoType || t == cfg->FlushMonsterType)) return;
  if (is(cfg->LoginGiftType)) {
    // The data is stored before the redraw and the reminder, because GetRemindNum counts from it;
    // the other sections keep this order.
    data->SetHundRedActivityData(cfg->LoginGiftType, msg.data_list);
    FlushHundRedTab(TabIndex::hundred_act_login_reward);
    HundRedRemind(RemindName::HundRedActLoginAward);
  }
  if (is(cfg->SurprisedGiftType)) {
    data->SetHundRedActivityData(cfg->SurprisedGiftType, msg.data_list);
    FlushHundRedTab(TabIndex::hundred_act_surprise_gift);
    HundRedRemind(RemindName::HundRedActSurpriseGift);
  }
  if (is(cfg->ConRechargeType)) {
    data->SetHundRedActivityData(cfg->ConRechargeType, msg.data_list);
    // The charge count is taken over only for this type, and before the tab is redrawn.
    data->SetChargeCount(msg.charge_count);
    FlushHundRedTab(TabIndex::hundred_act_continue_charge);
    HundRedRemind(RemindName::HundRedActContinueRecharge);
  }
  if (is(cfg->ConsumeRankType)) {
    data->SetHundRedActivityData(cfg->ConsumeRankType, msg.data_list);
    FlushHundRedTab(TabIndex::hundred_act_consume_rank);
    HundRedRemind(RemindName::HundRedActConsumerRank);
  }
  if (is(cfg->FashionShopType)) {
    data->SetHundRedActivityData(cfg->FashionShopType, msg.data_list);
    FlushHundRedTab(TabIndex::hundred_act_fashion_mall);
    // Comes after the new data is in. The gate is told of an answer by any info message for this
    // type or for type 0, not just by one that follows a purchase.
    fashion_gate_.Answered();
  }
  if (is(cfg->GiftShopType)) {
    data->SetHundRedActivityData(cfg->GiftShopType, msg.data_list);
    FlushHundRedTab(TabIndex::hundred_act_color_gift);
    gift_shop_gate_.Answered();
  }
  if (is(cfg->BossJiziType)) {
    // Nothing from data_list is stored for this type; only the red dot is counted again.
    HundRedRemind(RemindName::HundRedActBossJiZi);
    // The exchange's answer: the bag's changes redraw the tab.
    boss_jizi_gate_.Answered();
  }
}

void HundRedActivityCtrl::SendFashionBuy(int index) {
  const int type = HundRedActivityData::GetHundRedActCfg()->FashionShopType;
  // Type and index are captured by value, so the request does not depend on this call's locals.
  // The gate decides whether it is sent, and OnSCHunRedActInfo reports the answer to it.
  fashion_gate_.TrySend([this, type, index] { CSHunRedActReq(type, index, 0); });
}

void HundRedActivityCtrl::SendGiftShopBuy(int index) {
  const int type = HundRedActivityData::GetHundRedActCfg()->GiftShopType;
  gift_shop_gate_.TrySend([this, type, index] { CSHunRedActReq(type, index, 0); });
}

void HundRedActivityCtrl::SendBossJiziExchange(int index) {
  const int type = HundRedActivityData::GetHundRedActCfg()->BossJiziType;
  boss_jizi_gate_.TrySend([this, type, index] { CSHunRedActReq(type, index, 0); });
}

void HundRedActivityCtrl::OnSCHunRedActState(const SCHunRedActState& msg) {
  data->SetOverTime(msg.endTime);
  data->SetActState(msg.state);
  // State 0 closes the window. The main window's icons are flushed for any state, after the state
  // and end time are stored.
  if (msg.state == 0 && ViewManager::Instance) ViewManager::Instance->Close(ViewName::HundRedActivityView);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void HundRedActivityCtrl::CollectBossCallBack(int change_type, std::optional<int> item_id) {
  const bool whole_bag = change_type == static_cast<int>(ITEM_CHANGE_TYPE::LIST);
  // A change of the whole list passes even without an item id. A single change passes only with an
  // id that IsBossJiziItem accepts, so other bag changes cause no redraw.
  if (!whole_bag && !(item_id && data->IsBossJiziItem(*item_id))) return;
  FlushHundRedTab(TabIndex::hundred_act_collect_boss);
  HundRedRemind(RemindName::HundRedActBossJiZi);
}

int HundRedActivityCtrl::GetRemindNum(const std::string& name) const {
  if (name == RemindName::HundRedActLoginAward) return data->GetLoginRewardRedDot();
  // Despite its name this call supplies the count for the red dot, as SetConsumeRankCount does
  // below.
  if (name == RemindName::HundRedActSurpriseGift) return data->SetSurpriseGiftRedDot();
  if (name == RemindName::HundRedActContinueRecharge) return data->IsSuccessionRechargeRemindRedDot();
  if (name == RemindName::HundRedActConsumerRank) return data->SetConsumeRankCount();
  if (name == RemindName::HundRedActBossJiZi) return data->IsShowCollectBossRedDot();
  // A name that matches none of the reminders counts as 0, which means no red dot.
  return 0;
}
