/*
 * Connects the server's fund messages with the models, the window, the reminders and the HUD. An
 * info handler first stores its record, then flushes the tabs that show it, since whatever redraws
 * or counts reads the model and not the message. Requests go the other way and change no local
 * state: a claim or purchase shows only when the server's next record arrives. Reminder counts are
 * pulled by name through GetRemindNum, which the constructor registers and the destructor removes
 * again.
 */
#include "game/handbook_invest/hand_book_invest_ctrl.h"

#include "game/handbook_invest/hand_book_invest_view.h"
#include "game/mainui/mainui_task.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/recharge/real_money_purchase.h"
#include "protocol/invest_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// The four kinds share one model, so their reminders and the tabs below are always refreshed
// together.
constexpr const char* kKindReminds[] = {RemindName::QunXiongInvest, RemindName::DongWuInvest, RemindName::ShuHanInvest,
                                        RemindName::WeiJinInvest};
constexpr int kKindTabs[] = {TabIndex::qun_xiong_invest, TabIndex::dong_wu_invest, TabIndex::shu_han_invest,
                             TabIndex::wei_jin_invest};
constexpr const char* kGearReminds[] = {RemindName::HandBookInvestView1, RemindName::HandBookInvestView2,
                                        RemindName::HandBookInvestView3, RemindName::HandBookInvestView4};
constexpr const char* kTurnBackReminds[] = {RemindName::TurnBackJijin1, RemindName::TurnBackJijin2};

void RefreshTrackerIcons() {
  if (MainuiTask::Instance) MainuiTask::Instance->OnRefreshIcon();
}

// The fund's HUD icon shows while one of the funds is open: every state that can open or close
// one re-lays the icons.
void FlushHudIcons() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void FlushWindow(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::HandBookInvestView, tab, "all");
}

// The turn-back state belongs to another controller, which may not exist; callers must test for
// null.
OpenServiceGrowUpGiftData* CtrlTurnBackModel() {
  return OpenServiceGrowUpGiftCtrl::Instance ? OpenServiceGrowUpGiftCtrl::Instance->data.get() : nullptr;
}

// Points at the pool's own request object, so callers fill and send it but never delete it.
// Without a pool the result is null and the senders below do nothing.
template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

}  // namespace

HandBookInvestCtrl::HandBookInvestCtrl()
    : Singleton(this, "[HandBookInvestCtrl] attempt to create singleton twice!"),
      data(std::make_unique<HandBookInvestData>()),
      qun_xiong_data(std::make_unique<QunXiongInvestData>()),
      view_(std::make_unique<HandBookInvestView>()) {
  if (RemindManager* rm = RemindManager::Instance) {
    std::vector<std::string> group;
    // The counter captures this, so every name registered with it has to be unregistered before
    // the controller goes; the destructor walks the same three arrays. A reminder added to one of
    // them is therefore covered at both ends.
    auto count = [this](const std::string& name) { return GetRemindNum(name); };
    for (const char* n : kGearReminds) group.emplace_back(n);
    for (const char* n : kKindReminds) group.emplace_back(n);
    for (const char* n : kTurnBackReminds) group.emplace_back(n);
    for (const std::string& n : group) rm->RegisterCheckRemind(count, n);
    rm->SetRemindGroup(RemindGroupName::HandBookInvestGroup, group);
  }
  // These five messages have handlers; the five types registered after them are requests that are
  // only sent.
  RegisterProtocol(&HandBookInvestCtrl::OnHandBookInvestState);
  RegisterProtocol(&HandBookInvestCtrl::OnHandBookInvestInfo);
  RegisterProtocol(&HandBookInvestCtrl::OnQunXiongInvestInfo);
  RegisterProtocol(&HandBookInvestCtrl::OnGetInvestment);
  RegisterProtocol(&HandBookInvestCtrl::OnJiJinOpenSdk);
  RegisterProtocol<CSHandBookInvestReq>();
  RegisterProtocol<CSQunXiongInvestReq>();
  RegisterProtocol<CSGetJijinData>();
  RegisterProtocol<CSGetJijinDataReward>();
  RegisterProtocol<CSBuyJijinType>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { GetInvestmentInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { GetInvestmentInfo(); });
  // The callback must be kept in a member: the role data holds it weakly, so a local pointer would
  // end the subscription as soon as the constructor returned. Only a level change matters here;
  // other attributes are ignored.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) RefreshTrackerIcons();
  });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
}

HandBookInvestCtrl::~HandBookInvestCtrl() {
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* n : kGearReminds) rm->UnRegisterCheckRemind(n);
    for (const char* n : kKindReminds) rm->UnRegisterCheckRemind(n);
    for (const char* n : kTurnBackReminds) rm->UnRegisterCheckRemind(n);
  }
  // The list holds the callback weakly: dropping it ends it.
  attr_fn_.reset();
  qun_xiong_data.reset();
  // The window is taken down while the card-book model still exists but after the QunXiong model
  // is gone, so its teardown cannot count on the latter.
  if (view_) view_->DeleteMe();
  view_.reset();
  // The function-opening check is a member and outlives this body; GetIsOpen tests data for null
  // and answers false from here on.
  data.reset();
}

// ---- messages ----

void HandBookInvestCtrl::OnHandBookInvestState(const SCHandBookInvestState& msg) { data->SetOpenState(msg); }

void HandBookInvestCtrl::OnHandBookInvestInfo(const SCHandBookInvestInfo& msg) {
  // This has to come first: the icons, the tabs and the reminder counts below are all worked out
  // from the stored gears.
  data->SetSeverInfo(msg.nInfo);
  // A gear's purchase is delivered through this record, whatever it says.
  PurchaseSettled(ChargeRmbId::HandBookInvest);
  RefreshTrackerIcons();
  // Runs over all four gear tabs and not just the open ones, so a gear that is missing from the
  // new record also has its tab redrawn and its reminder brought down to 0. The tabs come from the
  // gear table itself, so nRemind is not null here.
  for (int tab : data->GetHandBookTabList()) {
    FlushWindow(tab);
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(data->GetHandBookTabInfo(tab).nRemind);
  }
  FlushHudIcons();
}

// An absent flag, day or type counts as 0, while the closing time is passed on as received. All
// fields are stored before the first flush, so no tab is drawn from a half-updated model. Every
// kind's tab is flushed because the type may have changed, and the tab of the former kind must
// redraw too.
void HandBookInvestCtrl::OnQunXiongInvestInfo(const SCQunXiongInvestInfo& msg) {
  qun_xiong_data->SetAwardState(msg.gift_flag.value_or(0));
  qun_xiong_data->SetActivityCloseTime(msg.activity_leftTime);
  qun_xiong_data->SetIsBuyInvest(msg.is_buy.value_or(0));
  qun_xiong_data->SetOpenServerDay(msg.open_server_day.value_or(0));
  qun_xiong_data->SetInvestType(msg.investType.value_or(0));
  for (int tab : kKindTabs) FlushWindow(tab);
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* n : kKindReminds) rm->DoRemind(n);
  FlushHudIcons();
}

void HandBookInvestCtrl::OnGetInvestment(const SCGetInvestment& msg) {
  // Without the growth gift's model the record is dropped, but the tab and the icons are still
  // refreshed.
  if (OpenServiceGrowUpGiftData* m = CtrlTurnBackModel()) m->SetInvestmentInfo(msg);
  FlushWindow(TabIndex::turn_back_invest);
  FlushHudIcons();
}

void HandBookInvestCtrl::OnJiJinOpenSdk(const SCJiJinOpenSdk&) {}

// ---- requests ----

void HandBookInvestCtrl::CSHandBookInvest(int ntype, int index, int nGear) {
  // For example, (2, 3, 1) asks for the paid reward of day 3 of gear 1. The claimed flag is not
  // set here; it changes when OnHandBookInvestInfo replaces the gears.
  if (auto* req = Request<CSHandBookInvestReq>()) {
    req->nType = ntype;
    req->nIndex = index;
    req->nGear = nGear;
    req->EncodeAndSend();
  }
}

void HandBookInvestCtrl::SendGetAwardReq(int index) {
  if (auto* req = Request<CSQunXiongInvestReq>()) {
    req->index = index;
    req->EncodeAndSend();
  }
}

void HandBookInvestCtrl::GetInvestmentInfo(int _type) {
  if (auto* req = Request<CSGetJijinData>()) {
    req->buyType = _type;
    req->EncodeAndSend();
  }
}

void HandBookInvestCtrl::getInvestmentReward(int _type, int _index) {
  if (auto* req = Request<CSGetJijinDataReward>()) {
    req->buyType = _type;
    req->index = _index;
    req->EncodeAndSend();
  }
}

void HandBookInvestCtrl::BuyInvestment(int _type) {
  if (auto* req = Request<CSBuyJijinType>()) {
    req->buyType = _type;
    req->EncodeAndSend();
  }
}

// ---- reminders ----

int HandBookInvestCtrl::GetRemindNum(const std::string& remind_name) const {
  // The name decides which model counts, compared as text and not by pointer. A name outside the
  // three arrays, or a missing model, gives 0.
  for (const char* n : kGearReminds)
    if (remind_name == n) return data ? data->GetHandBookRed(remind_name) : 0;
  // The kind is not looked at further: all four names return the same number from the one QunXiong
  // model.
  for (const char* n : kKindReminds)
    if (remind_name == n) return qun_xiong_data ? qun_xiong_data->isCanGetAward() : 0;
  for (const char* n : kTurnBackReminds)
    if (remind_name == n) {
      const OpenServiceGrowUpGiftData* m = CtrlTurnBackModel();
      return m ? m->GetRemindData(remind_name) : 0;
    }
  return 0;
}
