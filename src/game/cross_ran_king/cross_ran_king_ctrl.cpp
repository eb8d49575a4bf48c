/*
 * Links the carnival's server messages, its model and its window. An incoming message is first
 * written to the model, then the matching reminder is recounted and the matching tab flushed, so
 * both read the new values. The pages send their claims and draws through SendActivityProtocol,
 * and the reminder manager calls back into GetRemindNum for its numbers. The controller owns both
 * the model and the view.
 */
#include "game/cross_ran_king/cross_ran_king_ctrl.h"

#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "protocol/offer_state_msg.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Used for registering, for grouping and for unregistering, so the three can't drift apart. A name
// added here also needs a branch in GetRemindNum, or its count stays 0.
constexpr const char* kReminders[] = {RemindName::CrossRanKingLogin,         RemindName::CrossRanKingCharge,
                                      RemindName::CrossRanKingContinueCharge, RemindName::CrossRanKingTotalCharge,
                                      RemindName::CrossRanKingChristmas,      RemindName::CrossRanKingLiveness};

// A sub-activity's type id: the value of its key in the carnival table (the ids 1 to 9 of the
// shipped table while it has not loaded).
int32_t TypeId(const CrossGoldRankActTable* t, int32_t shipped) {
  if (!t) return shipped;
  // The argument is the fixed slot number, and the result is the id the server uses for it, which
  // the table may set differently. An unknown slot is returned unchanged.
  switch (shipped) {
    case CrossRanKingType::Login: return t->LoginType;
    case CrossRanKingType::FirstCharge: return t->FirstChargeType;
    case CrossRanKingType::ContinueCharge: return t->ContinueChargeType;
    case CrossRanKingType::TotalCharge: return t->TotalChargeType;
    case CrossRanKingType::CrossChargeRank: return t->CrossChargeRankType;
    case CrossRanKingType::WishingTree: return t->WishingTreeType;
    case CrossRanKingType::ShenMiShop: return t->ShenMiShopType;
    case CrossRanKingType::DailySurprised: return t->DailySurprisedType;
    case CrossRanKingType::HuoYueDaLi: return t->HuoYueDaLiType;
    default: return shipped;
  }
}

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void FlushTab(int tab) {
  // Only the named tab is flushed; without a view manager the call is dropped, and the data stays
  // in the model.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::CrossRanKingView, tab, "all");
}

}  // namespace

CrossRanKingCtrl::CrossRanKingCtrl()
    : Singleton(this, "[CrossRanKingCtrl] Attemp to create a singleton twice !"),
      view_(std::make_unique<CrossRanKingView>()),
      data(std::make_unique<CrossRanKingData>()) {
  RegisterProtocol(&CrossRanKingCtrl::OnSCCrossRanKingState);
  RegisterProtocol(&CrossRanKingCtrl::OnSCCrossRanKingInfo);
  // An outgoing message, so it is registered without a handler.
  RegisterProtocol<CSCrossRanKingAct>();
  if (RemindManager* rm = RemindManager::Instance) {
    // The callbacks hold this controller's pointer, so the destructor has to remove them before
    // the object goes.
    for (const char* name : kReminders)
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    rm->SetRemindGroup(RemindGroupName::CrossRanKingGroup, {std::begin(kReminders), std::end(kReminders)});
  }
}

CrossRanKingCtrl::~CrossRanKingCtrl() {
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kReminders) rm->UnRegisterCheckRemind(name);
  // From here the pages' model helpers return null, which they test for, while the view is still
  // shutting down.
  data.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
}

void CrossRanKingCtrl::OnSCCrossRanKingState(const SCCrossRanKingState& msg) {
  // End time and state are stored before any window is touched, so whatever the calls below redraw
  // reads the new values.
  data->SetOverTime(msg.nEndTime);
  data->SetActState(msg.nState);
  // State 0 closes the carnival window. The main screen's icons are refreshed for any state.
  if (msg.nState == 0 && ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossRanKingView);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void CrossRanKingCtrl::OnSCCrossRanKingInfo(const SCCrossRanKingInfo& msg) {
  data->SetOpenDay(msg.nOpenDay);
  const CrossGoldRankActTable* t = data->GetCfg();
  for (int32_t slot = 1; slot <= CrossRanKingType::kCount; ++slot) {
    // Type 0 updates all slots from one message; any other type passes only the slot whose table
    // id equals it, and a type that matches none changes nothing but the open day.
    if (msg.nType != 0 && msg.nType != TypeId(t, slot)) continue;
    // The slot's tab is its type's place in the strip: the type id plus one (tab 1 is the
    // showcase, which has no type).
    const int tab = slot + 1;
    const char* remind = nullptr;
    // Switches on the slot, not on the message's type, because the table may number the types
    // differently. Each case takes only its own part of the message.
    switch (slot) {
      case CrossRanKingType::Login:
        data->SetLoginGiftFetchFlag(msg.login_gift_fetch_flag);
        remind = RemindName::CrossRanKingLogin;
        break;
      case CrossRanKingType::FirstCharge:
        data->SetDailyRechargeDrawFlag(msg.daily_recharge_fetch_flag);
        remind = RemindName::CrossRanKingCharge;
        break;
      case CrossRanKingType::ContinueCharge:
        data->SetContinueChargeData(msg.cur_get_day, msg.cur_charge_day);
        remind = RemindName::CrossRanKingContinueCharge;
        break;
      case CrossRanKingType::TotalCharge:
        data->GetCommonDailyTotalRecharge(msg.data_recharge);
        remind = RemindName::CrossRanKingTotalCharge;
        break;
      // This slot sets no reminder name, so nothing is recounted for it, but its tab is still
      // flushed.
      case CrossRanKingType::CrossChargeRank: data->SetConsumeRankList(msg.consume_rank_list); break;
      case CrossRanKingType::WishingTree:
        data->GetCommonChristmas(msg.christmas_list);
        remind = RemindName::CrossRanKingChristmas;
        break;
      case CrossRanKingType::ShenMiShop: data->SetLimitShopList(msg.limit_shop_list); break;
      case CrossRanKingType::DailySurprised: data->SetDiscountsCountList(msg.discounts_count_list); break;
      case CrossRanKingType::HuoYueDaLi:
        data->GetCommonLiveness(msg.data_liveness);
        remind = RemindName::CrossRanKingLiveness;
        break;
      default: break;
    }
    // Must follow the switch: the recount asks the model, which would still give the old number
    // before the new data is stored.
    if (remind) Recount(remind);
    FlushTab(tab);
  }
}

void CrossRanKingCtrl::SendActivityProtocol(int32_t actype, std::optional<int32_t> param1, std::optional<int32_t> param2) {
  // Without a pool the request is dropped, and the caller isn't told.
  if (!ProtocolPool::Instance) return;
  // This is a reference to an object the pool hands out, so all three fields are written on each
  // call and no earlier value can go out with the request.
  auto& req = ProtocolPool::Instance->GetProtocol<CSCrossRanKingAct>();
  req.n_type = actype;
  // What the two parameters mean depends on the activity. A ten-draw on the wishing tree sends 2
  // and 10; a milestone claim there sends 1 and the milestone's index.
  req.n_index = param1.value_or(0);
  req.n_parm = param2.value_or(0);
  req.EncodeAndSend();
}

int CrossRanKingCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::CrossRanKingLogin) return data->GetLoginNum();
  if (remind_name == RemindName::CrossRanKingCharge) return data->GetChargeNum();
  if (remind_name == RemindName::CrossRanKingContinueCharge) return data->GetContinueChargeNum();
  if (remind_name == RemindName::CrossRanKingTotalCharge) return data->GetTotalRechargeRemidNum();
  if (remind_name == RemindName::CrossRanKingChristmas) return data->GetChristmasNum();
  if (remind_name == RemindName::CrossRanKingLiveness) return data->GetLivenessNum();
  // A name without a branch above counts as nothing to show.
  return 0;
}
