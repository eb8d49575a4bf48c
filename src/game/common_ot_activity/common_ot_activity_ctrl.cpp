/*
 * Turns server messages into model updates and UI calls into requests. State and Info messages
 * pass through templated handlers that copy the needed fields, find the host view by message name
 * and hand both to HandleState or HandleInfo, which write to the model. A sender table maps a view
 * name to the function that fills and sends its request. Draw results become item lists for the
 * popup, and bag or gold changes trigger recounts. The message handlers use the model unchecked,
 * so it must exist before the protocols are registered, and subscriptions end before it is
 * destroyed.
 */
#include "game/common_ot_activity/common_ot_activity_ctrl.h"

#include <string_view>
#include <unordered_map>

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

using Sender = void (*)(int32_t act_type, int32_t param1, int32_t param2);

// One instance per request class, so the address of each instance fits the plain Sender pointer.
// All three fields are assigned on each call, so nothing depends on what the message object held
// before.
template <class Req>
void SendRequest(int32_t act_type, int32_t param1, int32_t param2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  req.act_type = act_type;
  req.param1 = param1;
  req.param2 = param2;
  req.EncodeAndSend();
}

// The request class of each host view, by the view name its class name carries after "CSReq".
template <class Req>
std::pair<std::string_view, Sender> SenderOf() {
  // The key is cut from the message name: "CSReqCommonNewActivityView28" gives
  // "CommonNewActivityView28". The assertion stops a class with another prefix at compile time,
  // where the cut would otherwise yield a wrong key.
  constexpr std::string_view prefix = "CSReq";
  static_assert(Req::kMsgName.substr(0, prefix.size()) == prefix);
  return {Req::kMsgName.substr(prefix.size()), &SendRequest<Req>};
}

// Built on the first call and shared afterwards. The keys are views, not copies, so they rely on
// the message names living as long as the program.
const std::unordered_map<std::string_view, Sender>& Senders() {
  static const std::unordered_map<std::string_view, Sender> senders = {
      SenderOf<CSReqCommonNewActivityView28>(), SenderOf<CSReqCommonNewActivityView29>(),
      SenderOf<CSReqCommonNewActivityView30>(), SenderOf<CSReqCommonNewActivityView31>(),
      SenderOf<CSReqCommonNewActivityView32>(), SenderOf<CSReqCommonNewActivityView33>(),
      SenderOf<CSReqCommonNewActivityView34>(), SenderOf<CSReqCommonNewActivityView35>(),
  };
  return senders;
}

// The host view whose State or Info class carries this name.
const OtHostView& HostOfMessage(std::string_view msg_name) {
  for (const OtHostView& h : OtHostViews())
    if (msg_name == h.state_msg || msg_name == h.info_msg) return h;
  // Every class bound below is in the table; the registration test holds it so.
  static const OtHostView none{};
  // The fallback has no view name, which HandleState and HandleInfo test before they touch the
  // model.
  return none;
}

}  // namespace

CommonOTActivityCtrl::CommonOTActivityCtrl() : Singleton(this, "[CommonOTActivityCtrl]:Attempt to create singleton twice!") {
  // The windows before the model: a window reads the page configuration only when it opens.
  for (const OtHostView& host : OtHostViews()) view_list_.push_back(std::make_unique<CommonOTActivityView>(host.view_name));
  // Must come before RegisterAllProtocols, because the State, Info and draw handlers dereference
  // the model without a null test.
  data = std::make_unique<CommonOTActivityData>();
  tips_view = std::make_unique<OtItemTipsView>();
  RegisterAllProtocols();
  RegisterSpActRed();
  // Kept as a member because the destructor has to pass the same shared callback to end the
  // subscription.
  item_change_callback_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series,
             std::optional<int> reason) { OnItemChangeCallBack(type, id, cell, series, reason); });
  if (ItemData::Instance) {
    item_data_ = ItemData::Instance;
    item_data_->NotifyDataChangeCallBack(item_change_callback_);
  }
  // The counters that read the gold are recounted when it changes.
  if (RoleData::Instance) {
    gold_handle_ = RoleData::Instance->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD && data) data->OnRecountTrigger(kOtRecountOnGold);
    });
    // The handle has a default value too, so this flag is what tells the destructor that a
    // subscription was really made.
    gold_registered_ = true;
  }
}

CommonOTActivityCtrl::~CommonOTActivityCtrl() {
  if (sp_act_red_registered_ && RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::BossFirstKill);
  // The pointer comparison makes sure the bag model is still the one subscribed to; if it has been
  // destroyed or replaced, the stored pointer is not dereferenced.
  if (item_data_ && ItemData::Instance == item_data_) item_data_->UnNotifyDataChangeCallBack(item_change_callback_);
  if (gold_registered_ && RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(gold_handle_);
  // The windows are torn down while the model and the popup still exist, and after the callbacks
  // that reach the model have been unregistered.
  for (auto& view : view_list_) view->DeleteMe();
  view_list_.clear();
  data.reset();
  tips_view.reset();
}

// ---- messages

template <class State, class Info>
void CommonOTActivityCtrl::RegisterView() {
  // The template arguments pick a separate handler instance per message class, so each instance
  // can remember its own host view.
  RegisterProtocol(&CommonOTActivityCtrl::OnState<State>);
  RegisterProtocol(&CommonOTActivityCtrl::OnInfo<Info>);
}

void CommonOTActivityCtrl::RegisterAllProtocols() {
  RegisterProtocol(&CommonOTActivityCtrl::OnSCTurntableMultiDrawInfo);
  RegisterProtocol(&CommonOTActivityCtrl::OnSCFestitalTurnTableInfo);
  RegisterView<SCOTCommonNewActivityView28_State, SCOTCommonNewActivityView28_Info>();
  RegisterView<SCOTCommonNewActivityView29_State, SCOTCommonNewActivityView29_Info>();
  RegisterView<SCOTCommonNewActivityView30_State, SCOTCommonNewActivityView30_Info>();
  RegisterView<SCOTCommonNewActivityView31_State, SCOTCommonNewActivityView31_Info>();
  RegisterView<SCOTCommonNewActivityView32_State, SCOTCommonNewActivityView32_Info>();
  RegisterView<SCOTCommonNewActivityView33_State, SCOTCommonNewActivityView33_Info>();
  RegisterView<SCOTCommonNewActivityView34_State, SCOTCommonNewActivityView34_Info>();
  RegisterView<SCServerRevelryState, SCServerRevelryInfo>();
  RegisterSpActProtocols();
}

void CommonOTActivityCtrl::RegisterSpActProtocols() { RegisterProtocol(&CommonOTActivityCtrl::OnSCOSCelGiftHandle); }

void CommonOTActivityCtrl::RegisterSpActRed() {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->AddRemindToGroup(ViewName::CommonNewActivityView32, RemindName::BossFirstKill);
  // The remind callback needs a plain number, so an absent count is reported as 0. The flag set
  // afterwards lets the destructor undo only a registration that took place.
  RemindManager::Instance->RegisterCheckRemind(
      [this](const std::string& name) { return GetSpActRemindNum(name).value_or(0); }, RemindName::BossFirstKill);
  sp_act_red_registered_ = true;
}

std::optional<int> CommonOTActivityCtrl::GetSpActRemindNum(const std::string& remind_name) const {
  if (remind_name != RemindName::BossFirstKill || !data) return std::nullopt;
  return data->GetCelGiftRedNum(CommonOTActivityData::CelGiftType::BossFirstKillInfo);
}

void CommonOTActivityCtrl::OSCelGiftHandleReq(int32_t opType, int32_t nIndex) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqOSCelGiftHandle>();
  req.opType = opType;
  req.nIndex = nIndex;
  req.EncodeAndSend();
}

void CommonOTActivityCtrl::OnSCOSCelGiftHandle(const SCOSCelGiftHandle& msg) {
  // When the model returns false, neither the dot nor the window is refreshed. Otherwise the model
  // is updated first, so both read the new state.
  if (!data->HandleOSCelGiftData(msg)) return;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BossFirstKill);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::CommonNewActivityView32);
}

template <class State>
void CommonOTActivityCtrl::OnState(const State& msg) {
  // The static is per message class, so the table is searched once, at the first message of that
  // class.
  static const OtHostView& host = HostOfMessage(State::kMsgName);
  HandleState(host, OtState{msg.nState, msg.nEndTime, msg.rankType});
}

template <class Info>
void CommonOTActivityCtrl::OnInfo(const Info& msg) {
  static const OtHostView& host = HostOfMessage(Info::kMsgName);
  InfoFields f;
  // The selector is the field the view names: nType, or act_type (whose message also carries an
  // nType that means nothing there).
  if constexpr (requires { msg.act_type; }) {
    // An nType that is not set becomes 0, which HandleInfo takes as "all entries of this view".
    f.selector = host.selector == OtSelector::act_type ? msg.act_type : msg.nType.value_or(0);
  } else {
    f.selector = msg.nType;
  }
  // Points into the message instead of copying the map, so the fields are valid only during this
  // call.
  f.tData = &msg.tData;
  f.nOpenDay = msg.nOpenDay;
  f.nGear = msg.nGear;
  HandleInfo(host, f);
}

void CommonOTActivityCtrl::HandleState(const OtHostView& host, const OtState& state) {
  if (!host.view_name) return;
  data->SetActivityState(host.view_name, state);
}

void CommonOTActivityCtrl::HandleInfo(const OtHostView& host, const InfoFields& info) {
  if (!host.view_name) return;
  const std::string view_name = host.view_name;
  // Stored before the configuration is looked up, so the day is kept even when the page
  // configuration is unavailable.
  if (host.reads_open_day && info.nOpenDay) data->SetOpenDay(view_name, *info.nOpenDay);
  const OtViewCfg* view = data->ViewCfg(view_name);
  if (!view) return;  // the page configuration did not load (logged there)
  for (const OtDispatch& d : view->dispatch) {
    // Selector 0 handles each configured entry, any other value just its own. With act types 3 and
    // 7 configured, selector 7 skips 3, while 0 takes both.
    if (info.selector != 0 && info.selector != d.act_type) continue;
    auto it = info.tData->find(d.act_type);
    // An entry the message lacks is still passed on, as a null record, so the model hears of its
    // absence. The gear goes along only for a geared entry that has data.
    const RawRecord* raw = it == info.tData->end() ? nullptr : &it->second;
    data->ReceiveEntry(view_name, d.act_type, raw, d.geared && raw ? info.nGear : std::nullopt);
  }
}

void CommonOTActivityCtrl::OnSCTurntableMultiDrawInfo(const SCTurntableMultiDrawInfo& msg) {
  const OtPageConfig* cfg = data->page_config();
  const OtMultiDraw* draw = cfg ? cfg->MultiDraw(msg.nType) : nullptr;
  if (!draw) {
    ErrorLog("operation multi-draw ignored: kind " + std::to_string(msg.nType) + " is not a multi-draw kind");
    return;
  }
  OtActivityInfoPtr record = data->GetActivityInfoByActType(draw->viewName, draw->actType);
  if (!record) {
    ErrorLog("operation multi-draw ignored: kind " + std::to_string(msg.nType) + " and no record of " + draw->viewName +
             " act " + std::to_string(draw->actType));
    return;
  }
  OtItemTipsView::RewardData reward;
  // The two lists are filled in step: the same index in both gives an item and its count.
  for (const auto& [id, count] : data->MultiDrawAwards(*draw, msg.tItems)) {
    reward.item_ids.push_back(id);
    reward.count.push_back(count);
  }
  reward.res1 = draw->res1;
  reward.res10 = draw->res10;
  reward.view_name = record->view_name;
  reward.act_type = record->act_type;
  // The configuration needs no test here, since a draw was found in it above.
  const OtKindRow* kind = cfg->kinds().Find(record->view_type);
  if (kind && kind->draw_effect) reward.effect = kind->draw_effect(*record);
  tips_view->SetRewardData(std::move(reward));
}

void CommonOTActivityCtrl::OnSCFestitalTurnTableInfo(const SCFestitalTurnTableInfo& msg) {
  if (msg.info.empty() && !msg.record) {
    Log("festival turntable records: an empty message, nothing stored");
    return;
  }
  data->SetFestitalRecord(msg);
  FlushView("all");
}

void CommonOTActivityCtrl::OnItemChangeCallBack(int, std::optional<int> item_id, std::optional<int>,
                                                std::optional<int64_t>, std::optional<int>) {
  if (!data) return;
  // The item's own update comes first; the bag recount follows even when the notification names no
  // item.
  if (item_id) data->OnItemChange(*item_id);
  data->OnRecountTrigger(kOtRecountOnBag);
}

// ---- requests and flushes

void CommonOTActivityCtrl::SendActivityProtocol(const std::string& view_name, int32_t act_type,
                                                std::optional<int32_t> param1, std::optional<int32_t> param2) {
  auto it = Senders().find(view_name);
  if (it == Senders().end()) return;
  it->second(act_type, param1.value_or(0), param2.value_or(0));
}

void CommonOTActivityCtrl::SendCommonNewActivityView29Req(int32_t act_type, int32_t param1, int32_t param2) {
  SendRequest<CSReqCommonNewActivityView29>(act_type, param1, param2);
}

void CommonOTActivityCtrl::SendFestitalTurnTableReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSFestitalTurnTableReq>().EncodeAndSend();
}

const OtHostView* CommonOTActivityCtrl::TurntableWindowView() const {
  for (const OtHostView& h : OtHostViews())
    if (h.turntable_window) return &h;
  return nullptr;
}

void CommonOTActivityCtrl::FlushView(const std::string& key, const ViewValue& value) {
  // The target is the first host flagged as turntable window in the table; with none flagged, or
  // no view manager, the flush is dropped.
  const OtHostView* host = TurntableWindowView();
  if (host && ViewManager::Instance) ViewManager::Instance->FlushView(host->view_name, 0, key, value);
}
