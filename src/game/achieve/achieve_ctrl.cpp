/*
 * Carries achievement, medal, liveness and challenge state between the server, the model and the
 * windows. A message handler writes the message into data first, then flushes the tabs that show
 * it and recounts the reminders that depend on it; the counters read data back, so a recount
 * placed before the write would count the old state. Requests only send and leave the model alone,
 * which changes when an answer arrives. Role attribute changes take a path of their own through
 * RoleDataChangeCallback. The reminder counters, the attribute callback and the delayed opening
 * all capture the controller, so the destructor detaches them before it frees the model.
 */
#include "game/achieve/achieve_ctrl.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/effect/effect_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/office_pos/office_pos_ctrl.h"
#include "protocol/achieve_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// The nine group reminders with the group each one follows.
constexpr std::array<std::pair<const char*, int>, 9> kGroupReminds = {{
    {RemindName::AchieveChuangQi, 0},
    {RemindName::AchieveLoading, 1},
    {RemindName::AchieveGrowUp, 2},
    {RemindName::AchieveXYCM, 3},
    {RemindName::AchieveCopter, 4},
    {RemindName::AchieveStrengthen, 5},
    {RemindName::AchieveJade, 6},
    {RemindName::AchieveGem, 7},
    {RemindName::AchieveWing, 8},
}};

// The particles of a collected challenge reward fly from here to there (screen points).
constexpr Vec2 kExpEffectStart{770, 163};
constexpr Vec2 kExpEffectEnd{640, 10};

// Gives an empty string while no Language exists, so callers need no check of their own.
std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

void FlushTab(const char* view_name, int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(view_name, tab);
}

// Without a view manager every window counts as closed.
bool IsOpen(const char* view_name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(view_name); }

// Without a view manager the gate counts as passed, so the reminders then depend on the model
// alone.
bool CanShowAchieve() { return !ViewManager::Instance || ViewManager::Instance->CanShowUi(ViewName::Achieve).allowed; }

}  // namespace

AchieveCtrl::AchieveCtrl() : Singleton(this, "[AchieveCtrl] attempt to create singleton twice!") {
  data = std::make_unique<AchieveData>();
  view = std::make_unique<AchieveView>();
  liveness_view = std::make_unique<LivenessView>();
  liveness_prize_view = std::make_unique<LivenessPrizeView>();
  achieve_hint_view = std::make_unique<AchieveHintView>();
  experiment_tips_view = std::make_unique<ExperimentTipsView>();
  // Handlers are registered only when both the message pool and the network exist; a controller
  // made without them still has its model, windows and reminders.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&AchieveCtrl::OnSCAchieveInfo);
    RegisterProtocol(&AchieveCtrl::OnSCFinishOneAchieve);
    RegisterProtocol(&AchieveCtrl::OnSCAchieveFinishEventtRigger);
    RegisterProtocol(&AchieveCtrl::OnSCAchieveRewardResult);
    RegisterProtocol(&AchieveCtrl::OnSCAchieveBadgeList);
    RegisterProtocol(&AchieveCtrl::OnSCExperimentPassInfo);
    RegisterProtocol(&AchieveCtrl::OnSCExperimentInfo);
  }
  RegisterAllRemind();
  // Held by a shared pointer because the destructor must hand RoleData the same callback object to
  // remove it again. It has to exist before the first Subscribe call.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  Subscribe();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // The role model may come after this controller.
    Subscribe();
    SendAchieveInfoReq();
  });
}

AchieveCtrl::~AchieveCtrl() {
  // The counters capture this and read data, so they are unregistered while both still exist.
  UnRegisterAllRemind();
  // Compared with the current instance because the role model may have gone or been replaced since
  // Subscribe; attr_owner_ would then point at a dead object and must not be called.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  attr_owner_ = nullptr;
  // The timer's callback captures this, so a delayed opening still waiting is dropped before the
  // model and windows go.
  delay_timer.Reset();
  if (view) view->DeleteMe();
  view.reset();
  data.reset();
  if (liveness_view) liveness_view->DeleteMe();
  liveness_view.reset();
  if (liveness_prize_view) liveness_prize_view->DeleteMe();
  liveness_prize_view.reset();
  // The hint popup, the alert and the level tips go after Instance is cleared (in ~Singleton the
  // pointer is cleared last; nothing reaches the controller through it from here on).
  Instance = nullptr;
  if (achieve_hint_view) achieve_hint_view->DeleteMe();
  achieve_hint_view.reset();
  if (pop_alert) pop_alert->DeleteMe();
  pop_alert.reset();
  if (experiment_tips_view) experiment_tips_view->DeleteMe();
  experiment_tips_view.reset();
}

// Takes effect once: the constructor calls it, and so does each arrival of the main role's
// information, but a set attr_owner_ stops a second registration, which would run the callback
// twice per change. If RoleData does not exist yet, nothing is stored and a later call tries
// again.
void AchieveCtrl::Subscribe() {
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

// ---- reminders

void AchieveCtrl::RegisterAllRemind() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm) return;
  rm->RegisterCheckRemind([this](const std::string& n) { return GetLivenessSign(n); }, RemindName::Liveness);
  rm->RegisterCheckRemind([this](const std::string& n) { return GetExperimentRemind(n); }, RemindName::ExperimentView);
  rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindAchievementSign(n); }, RemindName::AchieveAchievement);
  rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindAchieveSign(n); }, RemindName::AchieveMedal);
  // The nine counters share one function, which finds its group by the reminder's name. Unlike the
  // four above they are not added to a reminder group here.
  for (const auto& [name, group] : kGroupReminds)
    rm->RegisterCheckRemind([this](const std::string& n) { return GetGroupRemind(n); }, name);
  rm->AddRemindToGroup(RemindGroupName::Achieve, RemindName::AchieveAchievement);
  rm->AddRemindToGroup(RemindGroupName::Achieve, RemindName::AchieveMedal);
  rm->AddRemindToGroup(RemindGroupName::LivenessGroup, RemindName::Liveness);
  rm->AddRemindToGroup(RemindGroupName::LivenessGroup, RemindName::ExperimentView);
}

void AchieveCtrl::UnRegisterAllRemind() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm) return;
  // Must name the same reminders as RegisterAllRemind: one left out would keep a callback to a
  // destroyed controller.
  for (const char* name : {RemindName::Liveness, RemindName::ExperimentView, RemindName::AchieveAchievement, RemindName::AchieveMedal})
    rm->UnRegisterCheckRemind(name);
  for (const auto& [name, group] : kGroupReminds) rm->UnRegisterCheckRemind(name);
}

int AchieveCtrl::GetLivenessSign(const std::string&) { return data ? data->GetLivenessNum() : 0; }

int AchieveCtrl::GetExperimentRemind(const std::string&) { return data ? data->GetExperimentNum() : 0; }

int AchieveCtrl::GetRemindAchievementSign(const std::string&) {
  // A window the player may not open shows no dot, whatever the model holds.
  if (!data || !CanShowAchieve()) return 0;
  return data->GetAchievementData();
}

int AchieveCtrl::GetRemindAchieveSign(const std::string&) {
  if (!data || !CanShowAchieve()) return 0;
  return data->GetMedalData();
}

// Looks the name up in kGroupReminds by content, so AchieveJade gives the flag of group 6. A name
// not in the table counts 0. The window gate is not asked here.
int AchieveCtrl::GetGroupRemind(const std::string& remind_name) {
  if (!data) return 0;
  for (const auto& [name, group] : kGroupReminds)
    if (remind_name == name) return data->GroupFlag(group);
  return 0;
}

void AchieveCtrl::Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

// ---- requests

void AchieveCtrl::SendAchieveInfoReq() {
  // Each arrival of the main role's information ends here, so the office state is asked for again
  // along with the achievements.
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSAchieveInfoReq>().EncodeAndSend();
  OfficePosCtrl::SendOfficeReq(3);
  Recount(RemindName::OFFICE_UPGRADE);
}

void AchieveCtrl::SendAchieveRewardReq(int achieve_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSAchieveRewardReq>();
  req.achieve_id = achieve_id;
  req.EncodeAndSend();
}

void AchieveCtrl::SendAchieveBadgeInfoReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSAchieveBadgeInfoReq>().EncodeAndSend();
}

void AchieveCtrl::SendAchieveMedalUpgradeReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSAchieveUpgradeMedal>().EncodeAndSend();
}

void AchieveCtrl::SendExperimentReq(int nType, int nParam1) {
  if (!ProtocolPool::Instance) return;
  // The message is taken by reference from the pool, so both fields are written at each call,
  // nParam1 with its default 0 too.
  auto& req = ProtocolPool::Instance->GetProtocol<CSExperimentReq>();
  req.nType = nType;
  req.nParam1 = nParam1;
  req.EncodeAndSend();
}

void AchieveCtrl::RegularTimeCallBack() {
  SendExperimentReq(AchieveData::Exp_OpType::REQ_INFO);
  // This counts the state held now; the answer to the request recounts once more in
  // OnSCExperimentInfo.
  Recount(RemindName::ExperimentView);
}

void AchieveCtrl::FlushView() { FlushTab(ViewName::Achieve, TabIndex::achieve_office); }

// ---- messages

void AchieveCtrl::RefreshLists() {
  FlushTab(ViewName::Achieve, TabIndex::achieve_achievement);
  FlushTab(ViewName::Liveness, TabIndex::liveness_view);
  Recount(RemindName::Liveness);
  Recount(RemindName::AchieveAchievement);
}

void AchieveCtrl::OnSCAchieveInfo(const SCAchieveInfo& msg) {
  data->SetAchieveData(msg);
  RefreshLists();
}

void AchieveCtrl::OnSCFinishOneAchieve(const SCFinishOneAchieve& msg) {
  data->SetSuccessData(msg);
  RefreshLists();
  // Decided last, so the lists already show the achievement as finished when the popup opens.
  HintRule(msg.achieve_id);
}

// The popup needs three things: the id is listed in AchievesHint.ListOpen, the function table has
// an Achieve row, and the role has reached that row's trigger_click_level. With a trigger level of
// 60, a role at 59 sees nothing and a role at 60 gets the popup. Without RoleData the level counts
// as 0.
void AchieveCtrl::HintRule(int achieve_id) {
  const std::vector<int32_t>& listed = Config.AchievesHint.ListOpen;
  if (std::find(listed.begin(), listed.end(), achieve_id) == listed.end()) return;
  std::shared_ptr<const FunOpenTable> fun_open =
      ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>() : nullptr;
  if (!fun_open) return;
  auto row = fun_open->funopen_list.find("Achieve");
  if (row == fun_open->funopen_list.end()) return;
  // The click level compared as a plain number with the plain role level.
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (level < row->second.trigger_click_level) return;
  // The id is set before the window opens, so the popup already knows which achievement to show.
  if (achieve_hint_view) achieve_hint_view->SetName(achieve_id);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::AchieveHint);
}

void AchieveCtrl::OnSCAchieveFinishEventtRigger(const SCAchieveFinishEventtRigger& msg) {
  data->SetTouchEvent(msg);
  FlushTab(ViewName::Achieve, TabIndex::achieve_achievement);
  FlushTab(ViewName::Liveness, TabIndex::liveness_view);
  // The task list shows event progress, so it is rebuilt only after SetTouchEvent has stored the
  // new count.
  if (MainuiTask::Instance) MainuiTask::Instance->HandleTaskList();
  Recount(RemindName::Liveness);
  Recount(RemindName::AchieveAchievement);
}

void AchieveCtrl::OnSCAchieveRewardResult(const SCAchieveRewardResult& msg) {
  // A refused claim changes nothing and shows nothing.
  if (msg.result == 0) return;
  // The non-zero result itself becomes the claimed mark: a result of 1 stores reward 1, and the
  // achievement stops being claimable.
  data->SetRewardResultData(msg);
  RefreshLists();
}

void AchieveCtrl::OnSCAchieveBadgeList(const SCAchieveBadgeList& msg) {
  data->SetBadgeListData(msg);
  // No reminder is recounted here; the medal reminder follows role attributes in
  // RoleDataChangeCallback.
  FlushTab(ViewName::Achieve, TabIndex::achieve_medal);
}

void AchieveCtrl::OnSCExperimentPassInfo(const SCExperimentPassInfo& msg) {
  // Stored before the alert opens, because its confirm callback reads this level to work out the
  // next one.
  data->SetExpPassLevel(msg.nPassLevel);
  FlushTab(ViewName::Liveness, TabIndex::experiment_view);
  OpenExpAlert();
  Recount(RemindName::ExperimentView);
}

void AchieveCtrl::OnSCExperimentInfo(const SCExperimentInfo& msg) {
  data->SetExperimentData(msg);
  FlushTab(ViewName::Liveness, TabIndex::experiment_view);
  Recount(RemindName::ExperimentView);
  // The model and the page are up to date by now, so a window opened below shows the new state.
  // Close types other than 1, 2 and 4 only refresh.
  switch (msg.nCloseType) {
    case 1:
      CloseExpAlert();
      if (!IsOpen(ViewName::Liveness) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Liveness, TabIndex::experiment_view);
      break;
    case 2:
      // Whether the window is open counts when the message arrives, not when the timer fires.
      if (IsOpen(ViewName::Liveness) || delay_timer.pending() || !GlobalTimerQuest::Instance) break;
      // Messages arriving while a delay is pending neither restart it nor add a second one.
      // Whether there are rewards is asked when the timer fires, so a count that has dropped to 0
      // by then opens nothing.
      delay_timer = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
          [this] {
            // Emptied first, so IsDelayOpenPending turns false and a later message can start a new
            // delay.
            delay_timer = ScopedQuest();
            if (data && data->GetExpRewardTimes() != 0 && ViewManager::Instance)
              ViewManager::Instance->Open(ViewName::Liveness, TabIndex::experiment_view);
          },
          kDelayOpenSeconds));
      break;
    case 4:
      if (EffectCtrl::Instance) EffectCtrl::Instance->ShowTargetEffect(kExpEffectStart, kExpEffectEnd, kExpParticles);
      break;
    default:
      break;
  }
}

// ---- the next-level alert

void AchieveCtrl::OpenExpAlert() {
  // Works as a toggle: a call while the alert is open closes it and does not open it again.
  if (pop_alert && pop_alert->IsOpen()) {
    pop_alert->Close();
    return;
  }
  // The alert is made once and kept, and its callbacks are set only here. They go through Instance
  // instead of capturing this, so once the destructor has cleared Instance a late button does
  // nothing.
  if (!pop_alert) {
    pop_alert = std::make_unique<Alert>();
    pop_alert->SetOkFunc([] {
      // The passed level read when the alert confirms.
      if (!Instance || !Instance->data) return;
      // With a passed level of 12 this asks to enter level 13.
      Instance->SendExperimentReq(AchieveData::Exp_OpType::REQ_FUBEN_ENTER, Instance->data->GetExpPassLevel() + 1);
    });
    pop_alert->SetCancelFunc([] {
      if (Instance) Instance->SendExperimentReq(AchieveData::Exp_OpType::REQ_OUT);
    });
  }
  // Set at each opening, not only at creation, so the texts are those Language gives now.
  pop_alert->SetLableString(Txt("Liveness", "ExpAlertDesc"));
  pop_alert->SetOkString(Txt("Common", "Confirm"));
  pop_alert->SetCancelString(Txt("Common", "Cancel"));
  pop_alert->SetShowCheckBox(false);
  // Leaves confirm and cancel as the alert's own buttons, and each of them sends the server a
  // request.
  pop_alert->NoCloseButton();
  pop_alert->SetAutoClickSure(kExpAlertSeconds);
  pop_alert->Open();
}

void AchieveCtrl::CloseExpAlert() {
  // Only closes: the alert object and its callbacks stay for the next OpenExpAlert.
  if (pop_alert && pop_alert->IsOpen()) pop_alert->Close();
}

void AchieveCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  // The liveness tab shows the activity points, so it is redrawn on their change, but only while
  // its window is open.
  if (key == OBJ_ATTR::ACTOR_ACTIVITY_EXP && IsOpen(ViewName::Liveness)) FlushTab(ViewName::Liveness, TabIndex::liveness_view);
  // The two achievement-window reminders read the gate (level and circle) and the medal's
  // attributes: they are recounted when those change, or a dot would wait for the next message.
  switch (key) {
    case OBJ_ATTR::CREATURE_LEVEL:
    case OBJ_ATTR::ACTOR_CIRCLE:
      Recount(RemindName::AchieveAchievement);
      Recount(RemindName::AchieveMedal);
      break;
    case OBJ_ATTR::ACTOR_MEDAL_LEVEL:
    case OBJ_ATTR::ACTOR_ACHIEVE_VALUE:
    case OBJ_ATTR::ACTOR_BIND_COIN:
      Recount(RemindName::AchieveMedal);
      break;
    default:
      break;
  }
}
