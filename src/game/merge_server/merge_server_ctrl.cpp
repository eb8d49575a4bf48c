/*
 * Turns the celebration's messages into model updates, tab redraws and reminder recounts, in that
 * order, because the tabs and the counts read MergeServerData. Requests that must not be doubled
 * go out through a gate per kind, and the message carrying the matching section opens that gate
 * again. Bag changes recount the boss-collection reminder without a message. The callbacks
 * registered by the constructor capture this, so the destructor withdraws the bag and reminder
 * ones before the views and the model go.
 */
#include "game/merge_server/merge_server_ctrl.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/merge_server/merge_server_tehui_view.h"
#include "game/merge_server/merge_server_view.h"
#include "protocol/merge_server_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

void FlushTab(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MergeServerView, tab, "all");
}

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Type 0 marks a message that covers every section, so it matches each test in OnSCCombineActInfo;
// any other type matches only its own section.
bool Includes(int32_t actType, int32_t type) { return actType == 0 || actType == type; }

}  // namespace

// Members are built in the order the class declares them: both views before data, then the gates
// and the two opening checks, then this body. A view's constructor therefore cannot read the model
// yet.
MergeServerCtrl::MergeServerCtrl()
    : Singleton(this, "[MergeServerCtrl] Attemp to create a singleton twice !"),
      view_(std::make_unique<MergeServerView>()),
      tehui_view_(std::make_unique<MergeServerTeHuiView>()),
      data(std::make_unique<MergeServerData>()) {
  RegisterProtocol(&MergeServerCtrl::OnSCCombineActInfo);
  RegisterProtocol(&MergeServerCtrl::OnMergeServerTehuiData);
  // The two registrations without a handler are the request types this class sends.
  RegisterProtocol<CSCombineActInfo>();
  RegisterProtocol<CSReqCombineAct>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string& n) { return GetLoginRemindNum(n); }, RemindName::MargeServerLogin);
    rm->RegisterCheckRemind([this](const std::string& n) { return GetRechargeRemindNum(n); },
                            RemindName::MargeServerRecharge);
    rm->RegisterCheckRemind([this](const std::string& n) { return GetBossCollectRemindNum(n); },
                            RemindName::MargeServerBossCollect);
    rm->RegisterCheckRemind([this](const std::string& n) { return GetTehuiGiftRemindNum(n); },
                            RemindName::MargeServerTehuiGift);
    // The gift-pack reminder is registered above but is not in this group, so the group does not
    // count it.
    rm->SetRemindGroup(RemindGroupName::MergeServerGroup,
                       {RemindName::MargeServerLogin, RemindName::MargeServerRecharge, RemindName::MargeServerBossCollect});
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // The boss-collection dot follows the bag: a change of an item some entry needs, or the whole list.
  if (ItemData::Instance) {
    // Held in a member because the destructor has to hand the same object back to unregister it.
    bag_change_ = std::make_shared<ItemData::ChangeFn>(
        [this](int change_type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>,
               std::optional<int>) { OnBagChange(change_type, item_id); });
    ItemData::Instance->NotifyDataChangeCallBack(bag_change_);
  }
}

// The views are destroyed by hand before data. Left to the implicit order, data would go first,
// being declared after them, and the views would be torn down without their model.
MergeServerCtrl::~MergeServerCtrl() {
  if (ItemData::Instance && bag_change_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* n : {RemindName::MargeServerLogin, RemindName::MargeServerRecharge,
                          RemindName::MargeServerBossCollect, RemindName::MargeServerTehuiGift})
      rm->UnRegisterCheckRemind(n);
  if (tehui_view_) tehui_view_->DeleteMe();
  tehui_view_.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void MergeServerCtrl::OnRecvMainRoleInfo() { OnCSCombineActInfo(0); }

void MergeServerCtrl::OnBagChange(int change_type, std::optional<int> item_id) {
  if (!data) return;
  // A whole-list change always recounts, without looking at an item id. A single change recounts
  // only for an item that some entry needs, which spares the reminder on other pickups.
  if (change_type == ITEM_CHANGE_TYPE::LIST || (item_id && data->IsBossCollectItem(*item_id)))
    Recount(RemindName::MargeServerBossCollect);
}

void MergeServerCtrl::OnCSCombineActInfo(int32_t actType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCombineActInfo>();
  req.actType = actType;
  req.EncodeAndSend();
}

void MergeServerCtrl::OnCSReqCombineAct(std::optional<int32_t> actType, std::optional<int32_t> index,
                                        std::optional<int32_t> isFlush) {
  // Type 0 is refused here, although OnCSCombineActInfo accepts it: a claim or purchase has to
  // name one activity.
  if (!actType || *actType <= 0 || !ProtocolPool::Instance) return;
  // The pool returns a reference, not a new message, so all three fields are written each time; an
  // absent index or isFlush goes out as 0.
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqCombineAct>();
  req.actType = *actType;
  req.index = index.value_or(0);
  req.isFlush = isFlush.value_or(0);
  req.EncodeAndSend();
}

// Picks the gate by act type and, for two types, by operation. A LimitShop request with isFlush 1
// takes the refresh gate and with 0 the purchase gate, so a pending refresh does not hold back a
// purchase. TeHuiShop is gated only for BuyTehui. Whatever matches no gate is sent at once, as is
// everything while the table is not loaded.
void MergeServerCtrl::SendPaidCombineAct(int32_t actType, int32_t index, int32_t isFlush) {
  const CombineActTable* t = CombineActConfig.get();
  PaidRequestGate* gate = nullptr;
  if (t && actType == t->LimitShop) gate = isFlush ? &limit_refresh_gate_ : &limit_buy_gate_;
  else if (t && actType == t->BossJizi) gate = &boss_gate_;
  else if (t && actType == t->TeHuiGift) gate = &tehui_gift_gate_;
  else if (t && actType == t->TeHuiShop && index == static_cast<int32_t>(MergeServerTeHuiOperType::BuyTehui))
    gate = &tehui_shop_gate_;
  if (!gate) {
    OnCSReqCombineAct(actType, index, isFlush);
    return;
  }
  gate->TrySend([&] { OnCSReqCombineAct(actType, index, isFlush); });
}

void MergeServerCtrl::OnSCCombineActInfo(const SCCombineActInfo& msg) {
  if (!data) return;
  const CombineActTable* t = CombineActConfig.get();
  // The table maps act types to sections, so without it the message cannot be sorted. It is
  // dropped whole: the server count is not stored and no gate is opened.
  if (!t) {
    ErrorLog("[MergeServerCtrl] SCCombineActInfo before the CombineActConfig table loaded; dropped");
    return;
  }
  const int32_t type = msg.actType;
  const CombineActSections& s = msg.info_list;
  // The count first: the recounts below read the library of the new count.
  data->SetServerCount(msg.serverCount);
  // The section is stored before the flush and the recount, which would otherwise show the old
  // state. In a message of type 0 that lacks LoginGift, the setter returns the flag to its start
  // value and the reminder drops to 0.
  if (Includes(type, t->LoginGift)) {
    data->SetLoginSection(s.LoginGift);
    FlushTab(TabIndex::merge_server_login);
    Recount(RemindName::MargeServerLogin);
  }
  if (Includes(type, t->DailyRecharge)) {
    data->SetDailyRechargeSection(s.DailyRecharge);
    FlushTab(TabIndex::merge_server_daily_charge);
    Recount(RemindName::MargeServerRecharge);
  }
  // Purchase and refresh are both answered by this one section, so both gates open.
  if (Includes(type, t->LimitShop)) {
    data->SetLimitShopSection(s.LimitShop);
    FlushTab(TabIndex::merge_server_quick_buy);
    limit_buy_gate_.Answered();
    limit_refresh_gate_.Answered();
  }
  if (Includes(type, t->RechargeRank)) {
    data->SetRechargeRankSection(s.RechargeRank);
    FlushTab(TabIndex::merge_server_charge_rank);
  }
  if (Includes(type, t->TeHuiGift)) {
    // A copy, since the setter overwrites the list it is compared with below. Going from {0, 1} to
    // {1, 1} fires the event; receiving {1, 1} again does not.
    const std::vector<int32_t> before = data->GetMergeServerTehuiGiftData();
    data->SetTehuiGiftSection(s.TeHuiGift);
    FlushTab(TabIndex::merge_server_tehui_gift);
    Recount(RemindName::MargeServerTehuiGift);
    tehui_gift_gate_.Answered();
    if (data->GetMergeServerTehuiGiftData() != before)
      GlobalEventSystem::Fire(MergeServerEvent::MERGE_SERVER_TEHUI_CHANGE);
  }
  // Nothing is stored: the entries come from the library and the counts from the bag. The message
  // serves to redraw, recount and open the gate.
  if (Includes(type, t->BossJizi)) {
    FlushTab(TabIndex::merge_server_collect_boss);
    Recount(RemindName::MargeServerBossCollect);
    boss_gate_.Answered();
  }
  if (Includes(type, t->FlushMon)) {
    data->SetDustSection(s.FlushMon);
    FlushTab(TabIndex::merge_server_hegemony);
  }
  // The count picks the library, whose day count opens or closes the HUD icon.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// The special-offer shop has a message of its own, so its gate is opened here and not in
// OnSCCombineActInfo.
void MergeServerCtrl::OnMergeServerTehuiData(const SCMergeServerTehuiData& msg) {
  if (!data) return;
  data->SetMergeServerTehuiIndex(msg.index);
  tehui_shop_gate_.Answered();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MergeServerTeHuiView);
}

// More than a query: each call outside the celebration also closes the window. merge_check_ runs
// it as the opening check.
bool MergeServerCtrl::GetMergeServerIconOpen() {
  if (data && data->InCelebration()) return true;
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MergeServerView);
  return false;
}

CanShowResult MergeServerCtrl::GetMergeServerTehuiIconOpen() {
  // True while offers remain, despite the method's name.
  const bool offers_left = data && data->GetTehuiShopIsDone();
  if (data && data->InCelebration() && offers_left) return CanShowResult{true, ""};
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MergeServerTeHuiView);
  // With offers left, the period is what failed and the first text is used. Once the offers are
  // gone the second is used, even if the period is over too.
  const char* key = offers_left ? "teHuiShopNotCanOpen1" : "teHuiShopNotCanOpen2";
  return CanShowResult{false, Language::Instance ? Language::Instance->Text("MergeServer", key) : ""};
}

// Counts only a gift that can be claimed now; one already claimed gives 0, like one not yet
// available.
int MergeServerCtrl::GetLoginRemindNum(const std::string&) const {
  return data && data->GetLoginGiftFetchFlag() == MergeDrawFlag::CanDrawFlag ? 1 : 0;
}

int MergeServerCtrl::GetRechargeRemindNum(const std::string&) const {
  return data && data->GetDailyRechargeDrawFlag() == MergeDrawFlag::CanDrawFlag ? 1 : 0;
}

int MergeServerCtrl::GetBossCollectRemindNum(const std::string&) const {
  return data ? data->IsShowCollectBossRedDot() : 0;
}

// All of the conditions must hold. HasBuyableTehuiGift comes last, as it may walk every pack.
int MergeServerCtrl::GetTehuiGiftRemindNum(const std::string&) const {
  return data && data->GetTehuiGiftLoginFlag() && data->InCelebration() && data->HasBuyableTehuiGift() ? 1 : 0;
}
