/*
 * Turns server messages and game events into model updates and redraws. A message handler writes
 * the model first, because the windows, the reminder count and the head bar effects are then
 * worked out from it. The HUD is reached in two ways: by flushing the main view with a key, and
 * through the `head_bar` hooks, which may be unset. The constructor connects the messages, events
 * and reminder check, and the destructor undoes the links that point back here before the windows
 * go. Requests are static and take their message from the protocol pool, doing nothing without
 * one.
 */
#include "game/charge_first/charge_first_ctrl.h"

#include "config/text/text_tables.h"
#include "game/charge_first/charge_again_gift_view.h"
#include "game/charge_first/charge_first_view.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/time/time_ctrl.h"
#include "protocol/charge_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
// Calling an empty std::function throws, so an unset hook is skipped. This lets the handlers run
// while no head bar is there.
template <class Fn, class... A>
void Call(const Fn& fn, A... a) {
  if (fn) fn(a...);
}

void FlushHud(const char* key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, key);
}

// Null while the HUD or the icon does not exist. The pointer is fetched for each use and not
// stored.
MainUiIcon* TipIcon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon(ChargeFirstCtrl::kIconRes) : nullptr; }
}  // namespace

ChargeFirstCtrl::ChargeFirstCtrl()
    : Singleton(this, "[ChargeFirstCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<ChargeFirstData>()),
      view_(std::make_unique<ChargeFirstView>()),
      again_view_(std::make_unique<ChargeAgainGiftView>()) {
  RegisterProtocol(&ChargeFirstCtrl::OnFirstChargeInformation);
  RegisterProtocol(&ChargeFirstCtrl::OnSendChargeState);
  // Requests have no handler here: they are registered by type alone and fetched from the pool
  // when sent.
  RegisterProtocol<CSGetFirstChargeGiftReq>();
  RegisterProtocol<::CSReqGetOne>();
  RegisterProtocol<CSSendSetChargeMode>();
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnLoadingSceneEnter(); });
  // The member must keep this shared pointer alive. A local one would expire at the end of the
  // constructor and the callback with it.
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t, int64_t) { OnRoleOtherAttrChange(key); });
  if (RoleData::Instance) RoleData::Instance->NotifyOtherAttrChange(other_attr_fn_);
  if (RemindManager* rm = RemindManager::Instance) {
    // The login reminder is answered but not registered: its flag never changes in this client,
    // so a registered counter would keep a dot on the icon for good.
    rm->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); }, RemindName::ChargeFirst);
    rm->SetRemindGroup(RemindGroupName::ChargeFirstView, {RemindName::ChargeFirst, RemindName::ChargeFirstLoginmind});
  }
}

ChargeFirstCtrl::~ChargeFirstCtrl() {
  // The registered check captures `this`, so it has to go before the members it reads are
  // destroyed.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::ChargeFirst);
  // The list holds the callback weakly: dropping it ends it.
  other_attr_fn_.reset();
  // The windows are torn down while `data_` still exists, so their closing code can still reach
  // the model.
  if (again_view_) again_view_->DeleteMe();
  if (view_) view_->DeleteMe();
}

void ChargeFirstCtrl::ReSetData() {
  // The old model goes first: it is the single instance until it is gone.
  data_.reset();
  // Between the two statements `data_` is null, so nothing that reads the model may run there. No
  // redraw follows either; the HUD and windows are refreshed by later messages or events.
  data_ = std::make_unique<ChargeFirstData>();
}

// ---- messages ----

void ChargeFirstCtrl::OnFirstChargeInformation(const SCFirstChargeInformation& msg) {
  // The charge information goes in before the countdown starts, since that reads the tip's end and
  // open flag from the model. The redraws, reminder and effects wait until the gear information is
  // stored too.
  data_->SetChargeInfo(msg);
  StartTipCountDown();
  data_->SetGearInfo(msg);
  Call(head_bar.UpdateGuideIconPos);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ChargeFirst, 0, "all");
  FlushHud("icon_pos");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChargeFirst);
  IsShowEffect();
  IsShowCircleEffect();
}

// Starts only for an open tip with an end above 0 and later than the server time: with both at
// 5000 nothing starts. The early returns leave a countdown that is already running as it is.
void ChargeFirstCtrl::StartTipCountDown() {
  const int64_t end = data_->GetTipTime();
  // A tip whose end has passed starts nothing.
  if (end <= 0 || !data_->GetIsOpenTip() || end <= static_cast<int64_t>(TimeCtrl::GetServerMiniTime())) return;
  MainUiIcon* icon = TipIcon();
  if (!icon) return;
  // The text is a pattern with "%s" as the place for the time; without a text table the time
  // stands alone.
  const std::string text = Language::Instance ? Language::Instance->Text("ChargeFirst", "Tips", "%s") : "%s";
  // The icon is looked up again at the end: it may have been rebuilt meanwhile.
  icon->SetEndTime(kCountDownKey, static_cast<double>(end), {},
                   [] {
                     if (MainUiIcon* i = TipIcon()) i->SetBottomContent();
                   },
                   MainUiIcon::MS, text);
}

void ChargeFirstCtrl::OnSendChargeState(const SCChargeState& msg) {
  data_->SetChargeState(msg.nEndTime, msg.nState);
  ViewManager* vm = ViewManager::Instance;
  // State 0 ends the offer, so the popup is closed before the flush. The icons are laid out again
  // for any state.
  if (vm && msg.nState == 0) vm->Close(ViewName::ChargeAgainGift);
  if (vm) vm->FlushView(ViewName::ChargeAgainGift, 0, "all");
  FlushHud("icon_pos");
}

// ---- requests ----

void ChargeFirstCtrl::SendGetFirstChargeGiftReq(int nIndex) {
  if (!ProtocolPool::Instance) return;
  // The message object belongs to the pool and is only borrowed by reference, so its field is set
  // on each send.
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetFirstChargeGiftReq>();
  req.nIndex = nIndex;
  req.EncodeAndSend();
}

void ChargeFirstCtrl::CSReqGetOne(int index, int day) {
  if (!ProtocolPool::Instance) return;
  // The leading :: is needed because this method has the same name as the message type and hides
  // it inside the class.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSReqGetOne>();
  req.index = index;
  req.day = day;
  req.EncodeAndSend();
}

void ChargeFirstCtrl::SendSetChargeMode(int ntype) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSendSetChargeMode>();
  req.nType = ntype;
  req.EncodeAndSend();
}

// ---- the rest ----

void ChargeFirstCtrl::OpenChargeView() {
  if (data_->GetFirstChargeIconOpen() && ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
}

int ChargeFirstCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name == RemindName::ChargeFirst) return data_->GetFirstChargeRemindNum();
  if (remind_name == RemindName::ChargeFirstLoginmind) return data_->GetIsFirstLogin();
  return 0;
}

// Effect and circle are set or removed as a pair. A call with an unchanged count repeats the same
// hooks, so these must bear being called again.
void ChargeFirstCtrl::IsShowEffect() {
  if (data_->GetFirstChargeRemindNum() > 0) {
    Call(head_bar.SetFirstChargeEffect, kEffect);
    Call(head_bar.SetFirstChargeCircle, kCircle);
  } else {
    Call(head_bar.RemoveFirstChareEffect);
    Call(head_bar.RemoveFirstChareCircle);
  }
}

// Both conditions are needed: after the window's first close the circle is removed even while the
// login flag is still 1.
void ChargeFirstCtrl::IsShowCircleEffect() {
  if (data_->GetTodayFirstLogin() == 1 && !view_closed_once) Call(head_bar.SetFirstChargeEveryDayOnceCircle, kCircle);
  else Call(head_bar.RemoveEveryDayOnceCircle);
}

void ChargeFirstCtrl::OnChargeFirstViewClose() {
  if (view_closed_once) return;
  // The flag is set before the hook runs, so later closes return early and IsShowCircleEffect
  // keeps the circle away from then on.
  view_closed_once = true;
  Call(head_bar.RemoveEveryDayOnceCircle);
}

void ChargeFirstCtrl::OnLoadingSceneEnter() { FlushHud("update_card"); }

// The model is not changed here; the window, reminder and effects are only worked out again from
// what it holds.
void ChargeFirstCtrl::OnPassDay() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ChargeFirst, 0, "all");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChargeFirst);
  IsShowEffect();
}

void ChargeFirstCtrl::OnRoleOtherAttrChange(OTHER_OBJ_ATTR key) {
  // The callback is told of other attributes too, and only the icon flag matters for the HUD
  // layout.
  if (key != OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG) return;
  FlushHud("icon_pos");
  IsShowCircleEffect();
}
