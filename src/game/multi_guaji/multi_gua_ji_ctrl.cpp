/*
 * Turns the server's idle-map messages into HUD and window changes, and keeps a local idle flag
 * that runs ahead of the server. Entering sets the flag and starts a wait; message types 1 and 3
 * and an accepted type 4 cancel that wait, and if it runs out the flag is cleared. Type 1 starts
 * the countdown, whose ticks come back through the singleton and work out the text from the stored
 * end time. Type 3 stops it and opens the closing dialog. Role level changes arrive separately,
 * through a listener attached to the current role model.
 */
#include "game/multi_guaji/multi_gua_ji_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/settings.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "protocol/multi_guaji_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

MultiGuaJiCtrl::MultiGuaJiCtrl() : Singleton(this, "[MultiGuaJiCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<MultiGuaJiData>();
  view = std::make_unique<MultiGuaJiView>();
  view_liveness = std::make_unique<GoToLiveness>();
  RegisterProtocol<CSMultiGuaJiReq>();
  RegisterProtocol(&MultiGuaJiCtrl::OnSCMultiGuaJiInfo);
  // Kept as a member because the destructor must hand the same function object back to
  // unsubscribe.
  role_attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { OnRoleAttrChange(key, value); });
  SubscribeRole();
  // The role model is made again for each main role: its change list follows.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SubscribeRole(); });
  RegisterAllRemind();
}

MultiGuaJiCtrl::~MultiGuaJiCtrl() {
  // The stored owner may be a model that has since been replaced, so it is compared with the live
  // instance before it is used.
  if (role_attr_owner_ && role_attr_owner_ == RoleData::Instance) role_attr_owner_->UnNotifyAttrChange(role_attr_fn_);
  enter_wait_.Reset();
  // DeleteMe has to run while the objects still exist, so it comes before the resets. The
  // back-city dialog is null if no idle period has ended yet.
  if (back_city_) back_city_->DeleteMe();
  if (view_liveness) view_liveness->DeleteMe();
  if (view) view->DeleteMe();
  back_city_.reset();
  view_liveness.reset();
  view.reset();
  data.reset();
}

void MultiGuaJiCtrl::SubscribeRole() {
  // Makes repeat calls harmless: the constructor and the login event can both run for the same
  // model, and the listener is added once.
  if (!RoleData::Instance || role_attr_owner_ == RoleData::Instance) return;
  role_attr_owner_ = RoleData::Instance;
  role_attr_owner_->NotifyAttrChange(role_attr_fn_);
}

// ---- requests ----

void MultiGuaJiCtrl::SendReq(int op_type, int scene_index, int boss_index) {
  // Without a pool the request is dropped silently. After enterMap the flag is then already 1, and
  // the wait started there sets it back.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMultiGuaJiReq>();
  // All three fields are written on every send. Back and ChangePoint pass 0 for both indexes, so
  // no values of an earlier Enter can remain in the message.
  req.opType = op_type;
  req.sceneIndex = scene_index;
  req.bossIndex = boss_index;
  req.EncodeAndSend();
}

void MultiGuaJiCtrl::enterMap(int sceneIndex, int bossIndex) {
  isGuaJi = 1;
  SendReq(MultiGuaJiOp::Enter, sceneIndex, bossIndex);
  FlushHud();
  const double wait = Settings::GetSeconds("multi_guaji_enter_wait", kDefaultEnterWait);
  // Assigning replaces the wait of an earlier entry, so a second entry is timed from its own
  // start.
  enter_wait_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [] {
        if (MultiGuaJiCtrl::Instance) MultiGuaJiCtrl::Instance->EnterRefused();
      },
      wait));
}

// Undoes only the local state and sends nothing. Point information that arrives later still sets
// the flag from the server's value.
void MultiGuaJiCtrl::EnterRefused() {
  Log("[MultiGuaJiCtrl] CSMultiGuaJiReq: no idle period followed the entry; the idle block goes");
  isGuaJi = 0;
  FlushHud();
}

void MultiGuaJiCtrl::sendBack() { SendReq(MultiGuaJiOp::Back); }

void MultiGuaJiCtrl::sendChangePointReq() { SendReq(MultiGuaJiOp::ChangePoint); }

// ---- the HUD ----

void MultiGuaJiCtrl::FlushHud() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_MultiGuaJiIcon");
}

void MultiGuaJiCtrl::SetExpSkillIconVisible(bool visible) {
  MainuiView* hud_view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  MainuiSkillBar* bar = hud_view ? hud_view->GetSkillbar() : nullptr;
  if (!bar) return;
  auto [icon, bg] = bar->GetSkillIcon();
  if (icon) icon->SetVisible(visible);
  if (bg) bg->SetVisible(visible);
}

std::string MultiGuaJiCtrl::RemainTimeText() const {
  const TimeService* ts = TimeService::Instance;
  const double now = ts ? ts->GetServerTime() : 0;
  // Without a time service the current time counts as 0 and the end stays in the message's own
  // unit.
  const double end = ts ? ts->MiniToUnix(static_cast<double>(time)) : static_cast<double>(time);
  // Whole seconds: the end against the second the server clock is in.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(std::floor(end)) - static_cast<int64_t>(std::floor(now)));
  if (left == 0) return "";
  // Without the language table the bare number of seconds is shown. With it, 93784 seconds left
  // gives 2 hours, 3 minutes and 4 seconds.
  if (!Language::Instance) return std::to_string(left);
  // Days are split off and not shown: a period of more than a day shows its hours of the day.
  return Language::Instance->Format("MultiGuaJi", "RemainTime", left % 86400 / 3600, left / 60 % 60, left % 60);
}

void MultiGuaJiCtrl::FlushRemainTime() {
  if (hud.set_left_time) hud.set_left_time(RemainTimeText());
}

// ---- the server's message ----

void MultiGuaJiCtrl::OnSCMultiGuaJiInfo(const SCMultiGuaJiInfo& msg) {
  ViewManager* vm = ViewManager::Instance;
  switch (msg.protoType) {
    case 1: {
      enter_wait_.Reset();
      if (vm && vm->IsOpen(ViewName::MultiGuaJiView)) vm->Close(ViewName::MultiGuaJiView);
      FlushHud();
      // A countdown that is already running picks up a new end time at its next tick, so it needs
      // no restart.
      time = msg.time;
      // Automatic battle is switched on only together with a new countdown. A repeated type 1
      // message while the timer runs leaves the player's current battle mode alone.
      if (msg.guajiState > 0 && hud.has_timer && hud.set_timer && !hud.has_timer()) {
        hud.set_timer(ScopedQuest(GlobalTimerQuest::AddRunQuest(
            [] {
              if (MultiGuaJiCtrl::Instance) MultiGuaJiCtrl::Instance->FlushRemainTime();
            },
            1)));
        if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::Auto);
      }
      experienceSkill = msg.experienceSkill;
      SetExpSkillIconVisible(experienceSkill == 1);
      break;
    }
    case 2:
      if (hud.set_sum_exp) hud.set_sum_exp(std::to_string(msg.exp));
      break;
    case 3: {
      enter_wait_.Reset();
      if (hud.set_timer) hud.set_timer(ScopedQuest());
      isGuaJi = 0;
      // The totals are stored before the dialog is opened and flushed, so they are already those
      // of the period just ended.
      totalExp = msg.totalExp;
      guajiTime = msg.guajiTime;
      // One dialog for every period's end, made on first need: a new one each time would leave
      // the earlier one registered under the same name.
      if (!back_city_) back_city_ = std::make_unique<BackCityView>();
      if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
      back_city_->Open();
      back_city_->Flush();
      FlushHud();
      break;
    }
    case 4:
      // A negative state is no idle state the client knows: the message changes nothing.
      if (msg.guajiState < 0) {
        DebugLog("[MultiGuaJiCtrl] SCMultiGuaJiInfo: guajiState ", msg.guajiState, " of the point information refused");
        break;
      }
      enter_wait_.Reset();
      isGuaJi = msg.guajiState;
      bossId = msg.bossId;
      sceneId = msg.sceneId;
      if (view) {
        view->Open();
        // Open may leave the window closed, so both flushes depend on the result. The general
        // flush goes first, then the one carrying the monster id.
        if (view->IsOpen()) {
          view->Flush();
          view->Flush(0, "onTypeFour", ViewValue::Map({{"monsterId", ViewValue(static_cast<int64_t>(bossId))}}));
        }
      }
      break;
    default:
      DebugLog("[MultiGuaJiCtrl] SCMultiGuaJiInfo: protoType ", msg.protoType, " ignored");
      break;
  }
}

void MultiGuaJiCtrl::OnRoleAttrChange(OBJ_ATTR key, int64_t /*value*/) {
  // Other attributes are ignored, and a closed window gets no flush.
  if (key == OBJ_ATTR::CREATURE_LEVEL && view && view->IsOpen()) view->Flush(0, "onLevelChange");
}

// ---- forwarders ----

void MultiGuaJiCtrl::showMonsterTip(const MultiGuaJiPoint& row) {
  // The forwarders keep nothing in the controller and do nothing when there is no window.
  if (view) view->showBossTips(row);
}

void MultiGuaJiCtrl::showCurMonster(int map) {
  if (view) view->showCurMonsterView(map);
}

void MultiGuaJiCtrl::changeCurMap(int map) {
  if (view) view->changeShowMap(map);
}

void MultiGuaJiCtrl::closeMapList() {
  if (view) view->ToggleMapList(false);
}
