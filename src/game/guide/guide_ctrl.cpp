/*
 * Runs the guide controller: it owns the guide data, the guide and item windows, the opening gate
 * and, when none exist yet, the story player and its dialog. Level rises, task changes, opened
 * windows, gained items and server messages pick a guide id, and these paths meet in StartGuide,
 * which applies the device switch and the once-only bits before a row is started. Update drives
 * the running guide, automatic tasks, item popups and the asset version check, and runs only after
 * the main role's info has arrived. Pausing and resuming share is_auto_task and the saved battle
 * mode.
 */
#include "game/guide/guide_ctrl.h"

#include <utility>

#include "base/log.h"
#include "base/settings.h"
#include "config/tables/guide_trigger_table.h"
#include "config/text/text_tables.h"
#include "core/story_player.h"
#include "game/audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/compose_item_view.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_use_view.h"
#include "game/guide/one_use_item_view.h"
#include "game/guide/story_dialog.h"
#include "game/guide/welcome_view.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/scene/main_role.h"
#include "runtime/models/scene.h"
#include "game/setting/setting_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "protocol/guide_msg.h"
#include "protocol/scene_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

// Without role data this gives 0, which is neither the level 1 that calls for the welcome nor a GM
// level above 3.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

bool ViewOpen(const char* name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(name); }

}  // namespace

void StopMainRole() {
  if (!Scene::Instance) return;
  if (auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole())) role->StopMove();
}

namespace {

}  // namespace

// The data and windows are made before the events are bound and the protocols registered, so a
// callback finds them in place. RoleData and TaskData have to exist already: their listeners are
// added here only when the instances are there.
GuideCtrl::GuideCtrl() : Singleton(this, "[GuideCtrl] attempt to create singleton twice!") {
  // A test host may have made the story player already; the run's one player is then that one.
  if (!StoryPlayer::Instance) story_ = std::make_unique<StoryPlayer>();
  // The player's lines go to the story dialog, whose end is the player's end.
  if (!StoryPlayer::Instance->GetDialog() && !StoryDialog::Instance) {
    story_dialog_ = std::make_unique<StoryDialog>();
    // The link refers to the dialog, so the dialog must outlive it; the destructor releases them
    // in that order.
    story_dialog_link_ = std::make_unique<StoryDialogLink>(*story_dialog_);
    StoryPlayer::Instance->SetDialog(story_dialog_link_.get());
  }
  // The hook is static and can outlast this object, so it looks the controller up at each call
  // instead of capturing it.
  StoryPlayer::services.start_guide = [](int guide_id) {
    if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(guide_id);
  };
  data_ = std::make_unique<GuideData>();
  view_ = std::make_unique<GuideView>();
  fun_open_ = std::make_unique<FunOpen>();
  key_equip_view_ = std::make_unique<KeyEquipView>();
  compose_item_view_ = std::make_unique<ComposeItemView>();
  key_item_use_view_ = std::make_unique<KeyItemUseView>();
  special_use_item_ = std::make_unique<SpecialUseItem>();
  welcome_view_ = std::make_unique<WelcomeView>();
  guide_wait_limit = static_cast<double>(Settings::GetInt("guide_step_wait_limit", static_cast<long long>(kDefaultWaitLimit)));

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // Leaving the loading state brings the next automatic task forward, unless the welcome window is
  // open; its click callback does the same later.
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    if (!(welcome_view_ && welcome_view_->IsOpen())) AutoTaskNow();
  });
  // The window manager announces every window that becomes open.
  Bind(MainUIEventType::VIEW_OFF, [this](const std::string& name, bool is_open) {
    if (is_open) OpenViewListen(name);
  });
  if (RoleData::Instance) {
    // The shared pointer is kept as a member because the destructor needs the same object to
    // unregister the listener.
    attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
        [this](OBJ_ATTR key, int64_t value, int64_t old_value) { OnRoleAttrChange(key, value, old_value); });
    RoleData::Instance->NotifyAttrChange(attr_fn_);
  }
  if (TaskData::Instance) {
    task_fn_ = std::make_shared<TaskData::ChangeFn>(
        [this](const std::string& reason, int task_id, std::optional<int>) { OnTaskChange(reason, task_id); });
    TaskData::Instance->ListenerTaskChange(task_fn_);
  }
  SubscribeItemChanges();
  RegisterAllProtocols();
}

// The frame step and the data listeners are detached first, since they call into the members
// released below. The story player goes last because the steps before it still use its instance.
GuideCtrl::~GuideCtrl() {
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  if (ItemData::Instance && item_fn_) ItemData::Instance->UnNotifyDataChangeCallBack(item_fn_);
  if (RoleData::Instance && attr_fn_) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  if (TaskData::Instance && task_fn_) TaskData::Instance->UnListenerTaskChange(task_fn_);
  // Windows get DeleteMe before their pointers are dropped.
  if (pop_alert) pop_alert->DeleteMe();
  pop_alert.reset();
  if (welcome_view_) welcome_view_->DeleteMe();
  welcome_view_.reset();
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{special_use_item_.get(), key_item_use_view_.get(),
                                                            compose_item_view_.get(), key_equip_view_.get()})
    if (v) v->DeleteMe();
  special_use_item_.reset();
  key_item_use_view_.reset();
  compose_item_view_.reset();
  key_equip_view_.reset();
  fun_open_.reset();
  if (view_) view_->Close();
  view_.reset();
  data_.reset();
  StoryPlayer::services.start_guide = nullptr;
  // The player may have existed before this controller or have been given another dialog since, so
  // its dialog is cleared only while it is still this link.
  if (StoryPlayer::Instance && story_dialog_link_ && StoryPlayer::Instance->GetDialog() == story_dialog_link_.get())
    StoryPlayer::Instance->SetDialog(nullptr);
  story_dialog_link_.reset();
  if (story_dialog_) story_dialog_->DeleteMe();
  story_dialog_.reset();
  story_.reset();
}

void GuideCtrl::RegisterAllProtocols() {
  RegisterProtocol(&GuideCtrl::OnGuideInfoMsg);
  RegisterProtocol(&GuideCtrl::OnCheckAssetInfo);
  RegisterProtocol(&GuideCtrl::OnDropInfoEvent);
}

std::optional<bool> GuideCtrl::CheckFunOpenByKey(std::string_view row_key) const {
  return fun_open_ ? fun_open_->CheckFunOpenByKey(row_key) : std::nullopt;
}

void GuideCtrl::ResetGuideData(std::shared_ptr<const FunctionGuideConfig> rows) {
  // The old data is released before its successor is made, so two GuideData objects never exist
  // side by side.
  data_.reset();
  data_ = std::make_unique<GuideData>(std::move(rows));
}

// ---- messages ----

void GuideCtrl::OnRecvMainRoleInfo() {
  // The first automatic task waits a full interval after the role arrives.
  next_task_update_time = Status::NowTime + AutoTimeInterval;
  // From here on Update is called; before this message the controller takes no frame steps.
  if (Runner::Instance) Runner::Instance->AddRunObj(this, kRunnerPriority);
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSGetGuideInfo>();
    // Operation 0 carries no flag or value, while CSSaveGuideInfo uses operation 1 to send both.
    req.op_type = 0;
    req.flag = 0;
    req.value = 0;
    req.EncodeAndSend();
  }
}

void GuideCtrl::CSSaveGuideInfo(int flag, int value) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetGuideInfo>();
  req.op_type = 1;
  req.flag = flag;
  req.value = value;
  req.EncodeAndSend();
}

void GuideCtrl::OnGuideInfoMsg(const SCGuideInfoMsg& msg) {
  // One number carries two ids: the low 16 bits are the guide, the bits above them the preview.
  // For example 0x00030007 gives guide 7 and preview 3. A guide id of 0 starts nothing, but the
  // preview is still taken over.
  const int id = static_cast<int>(msg.guideInfo & 0xFFFF);
  const int preview = static_cast<int>(msg.guideInfo >> 16);
  if (id > 0) StartGuide(id);
  last_preview_id = preview;
  // The feature preview takes the last preview the server recorded as seen.
  if (FuncOpenPreviewCtrl::Instance) FuncOpenPreviewCtrl::Instance->OnSetCurrId(preview);
}

void GuideCtrl::OnCheckAssetInfo(const SCCheckAssetInfo& msg) {
  // Only stores the version and raises the flag; the comparison waits for a frame in which Update
  // gets as far as CheckAssetVersion.
  nAssetVersion = msg.nAssetVersion;
  nCheckValid = true;
}

// The arrival time is what counts, not the message's content: GetNextTaskInterval delays the next
// task while this time is recent.
void GuideCtrl::OnDropInfoEvent(const SCDropInfoEvent&) { IsHaveFallDrop = NOW_TIME; }

// ---- the frame step ----

void GuideCtrl::Update(double now_time, double /*elapse_time*/) {
  if (!GameNet::Instance || !GameNet::Instance->IsGameServerConnected()) return;
  // A level 1 role gets the welcome before anything else in the frame step, and the rest of that
  // frame is skipped.
  if (!is_welcome_guided && RoleAttr(OBJ_ATTR::CREATURE_LEVEL) == 1) {
    ShowWelcome();
    return;
  }
  // Pausing clears is_auto_task, so this does not repeat on each frame while the window stays
  // open.
  if (welcome_view_ && welcome_view_->IsOpen() && is_auto_task) StopAllGuajiOperate();
  // A playing story holds back guides, automatic tasks, popups and the version check alike.
  if (StoryPlayer::IsStoring()) return;
  if (is_guideing) OnGuide();
  if (is_auto_task) OnAutoTask(now_time);
  // A false answer ends the frame here; nCheckValid stays raised, so the version check is put off
  // and not lost.
  if (!UpdateNewItemPopups(now_time)) return;
  if (nCheckValid) CheckAssetVersion();
}

void GuideCtrl::ShowWelcome() {
  if (welcome_view_) {
    // The window keeps the callback, so the weak pointer lets a late click find out that the
    // controller is gone.
    std::weak_ptr<char> alive = life_;
    welcome_view_->SetClickCallBack([this, alive] {
      if (alive.expired()) return;
      AutoTaskNow();
      ResumeAllGuajiOperate();
    });
    welcome_view_->Open();
  }
  if (auto cfg = GetGuideTriggerConfig(); cfg && cfg->WelcomeEffect && AudioManager::Instance) {
    AudioManager::Instance->StopLastEffect();
    AudioManager::Instance->PlayGuideEffect(ResPath::GetAudioGuideEffectResPath(cfg->WelcomeEffect->effect),
                                            cfg->WelcomeEffect->interval, true);
  }
  // Set even when there was no window or sound to start, otherwise Update would return here on
  // each frame and never reach its later steps. It also lets OnTaskChange continue tasks for a
  // level 1 role.
  is_welcome_guided = true;
}

void GuideCtrl::CheckAssetVersion() {
  // Lowered before the early returns, so each message leads to one comparison at most, whatever
  // its outcome.
  nCheckValid = false;
  if (LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) return;
  // ServerAssetVersion wins when it is set; the configured text is parsed only as a fallback. Text
  // that does not parse is logged and leaves no own version, which ends the check without a
  // prompt.
  std::optional<int> own = ServerAssetVersion;
  if (!own && !GLOBAL_CONFIG.assets_version.empty()) {
    try {
      own = std::stoi(GLOBAL_CONFIG.assets_version);
    } catch (...) {
      Log("[GuideCtrl] the asset version is not a number: ", GLOBAL_CONFIG.assets_version);
    }
  }
  if (!nAssetVersion || !own) return;
  // Only a higher announced version prompts: with an own version of 104, 105 opens the alert while
  // 104 and 103 do not.
  if (*nAssetVersion <= *own) return;
  // The alert is built once and reused; a later message reopens it only if it is closed.
  if (!pop_alert) {
    pop_alert = std::make_unique<Alert>();
    pop_alert->SetLableString(LangText("AssetCheckTips", "tipsDesc"));
    pop_alert->SetOkString(LangText("AssetCheckTips", "okDesc"));
    pop_alert->SetCancelString(LangText("AssetCheckTips", "cancelDesc"));
    pop_alert->SetOkFunc([] {
      NativeAdapter::getInstance()->setDataCache("IS_RECONNECT_ING", "false");
      NativeAdapter::getInstance()->setDataCache("IS_RESELECTROLE", "false");
      if (LoginController::ReStart) {
        LoginController::ReStart();
      } else {
        Log("[GuideCtrl] the asset version asks for a restart; no restart is installed");
      }
    });
  }
  if (!pop_alert->IsOpen()) pop_alert->Open();
}

// ---- the once-only bits ----

bool GuideCtrl::FireGuideBit(int open_index) {
  // Indexes count from 1, and the upper bound keeps the shift below within the stored bits.
  if (open_index < 1 || open_index > kGuideBits) return false;
  SettingCtrl* settings = SettingCtrl::Instance;
  // Until the settings report IsServerDown the stored bits are not read; the answer is false and
  // nothing is sent.
  if (!settings || !settings->IsServerDown()) return false;
  const uint32_t value = static_cast<uint32_t>(settings->GetData().GetDataByIndex(HOT_KEY::GuideOpenView));
  // Index 3 gives 1 << 2 = 4. With a stored value of 1 the bit is free and 5 is sent, which keeps
  // the earlier bit; with a stored value of 5 it is taken and the guide is refused.
  const uint32_t bit = 1u << (open_index - 1);
  if (value & bit) return false;
  SettingCtrl::Instance->SendChangeHotkeyReq(HOT_KEY::GuideOpenView, static_cast<int64_t>(value | bit));
  return true;
}

// Asking has a side effect: for a guide in the once-only table a true answer has already spent its
// bit, so ask only when about to start it. Guides outside that table, or a missing config, are
// allowed without touching the bits.
bool GuideCtrl::IsStartGuide(int id) {
  auto cfg = GetGuideTriggerConfig();
  if (!cfg) return true;
  auto it = cfg->OnlyOneTriggerGuide.find(id);
  if (it == cfg->OnlyOneTriggerGuide.end()) return true;
  return FireGuideBit(it->second.nOpenIndex);
}

// ---- starting ----

bool GuideCtrl::IsGuideClosedOnDevice() const {
  // The switch counts only for roles with a GM level above 3; for others the stored value is not
  // even read.
  if (RoleAttr(OBJ_ATTR::ACTOR_GM_LEVEL) <= 3) return false;
  AgentAdapter& agent = AgentAdapter::Get();
  const std::string prefix = agent.GetPlatName ? agent.GetPlatName() : std::string();
  const ShareValue v = PlatformAdapter::GetShareValueByKey(prefix + "save_close_guide");
  // The stored value may come back as a boolean, a number or text, so each form is read in its own
  // way; a value of another kind leaves guides on.
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const int64_t* n = std::get_if<int64_t>(&v)) return *n != 0;
  if (const std::string* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
  return false;
}

void GuideCtrl::StartGuide(int id, const std::string& view_name, std::optional<int> step_index) {
  // Asked before IsStartGuide, so a guide suppressed on this device does not use up its once-only
  // bit.
  if (IsGuideClosedOnDevice()) return;
  if (!IsStartGuide(id)) return;
  const FunctionGuideCfg* row = data_ ? data_->GetGuideCfgById(id) : nullptr;
  if (!row) return;
  DoStartGuide(*row, view_name, step_index);
}

// ---- pausing ----

void GuideCtrl::StopAllGuajiOperate() {
  is_auto_task = false;
  // A pause while paused keeps the mode saved by the first one.
  if (!guaji_paused_) oldType = GuajiCache::guaji_type;
  guaji_paused_ = true;
  if (GuajiCtrl::Instance) {
    GuajiCtrl::Instance->SetGuajiType(GuajiType::None);
  } else {
    // With no battle controller to apply the mode, the cached value is written directly, so code
    // reading the cache still sees the pause.
    GuajiCache::guaji_type = GuajiType::None;
  }
  StopMainRole();
}

void GuideCtrl::ResumeAllGuajiOperate() {
  // Automatic tasks are switched on whatever their state was before the pause; only the battle
  // mode is restored from a saved value.
  is_auto_task = true;
  guaji_paused_ = false;
  if (GuajiCtrl::Instance) {
    GuajiCtrl::Instance->SetGuajiType(oldType);
  } else {
    GuajiCache::guaji_type = oldType;
  }
}

// ---- triggers ----

void GuideCtrl::OnRoleAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value) {
  // Only a rise counts, so a drop or a repeated value triggers nothing.
  if (value <= old_value) return;
  if (key != OBJ_ATTR::CREATURE_LEVEL || !data_) return;
  const FunctionGuideCfg* best = nullptr;
  for (const FunctionGuideCfg* row : data_->GetGuideRows()) {
    if (row->trigger_type != FuncGuideTriggerType::UpLevel) continue;
    // A row counts when its level was crossed by this change, the old level excluded and the new
    // one included. Going from 9 to 12 takes rows for 10 and 12 but not for 9; if several qualify,
    // only the one with the highest id starts.
    if (old_value < row->trigger_param && row->trigger_param <= value && (!best || row->id > best->id)) best = row;
  }
  if (best) StartGuide(best->id);
  // Equipment that the new level makes wearable is offered again.
  if (key == OBJ_ATTR::CREATURE_LEVEL) ReQueueBagEquipment();
}

void GuideCtrl::TriggerTasks(int trigger_type, int task_id) {
  if (!data_) return;
  // Decided before starting: a start runs window and guide callbacks.
  std::vector<int> ids;
  for (const FunctionGuideCfg* row : data_->GetGuideRows()) {
    if (row->trigger_type != trigger_type || row->trigger_param != task_id) continue;
    // A row that names a window starts only while that window is open; the trigger is not
    // remembered for later.
    if (row->needOpenView && !ViewOpen(row->needOpenView->c_str())) continue;
    ids.push_back(row->id);
  }
  for (int id : ids) StartGuide(id);
}

void GuideCtrl::OnTaskChangeOfFuncGuide(const std::string& reason, int task_id) {
  TaskData* tasks = TaskData::Instance;
  if (reason == "add") {
    // A task added while still incomplete also counts as held, so the HasTask rows run before the
    // AddTask rows.
    if (TaskVo* t = tasks ? tasks->GetTaskByTaskId(task_id) : nullptr; t && t->task_state == TaskState::NotComplete)
      OnTaskChangeOfFuncGuide("NotComplete", task_id);
    TriggerTasks(FuncGuideTriggerType::AddTask, task_id);
  } else if (reason == "complete") {
    TriggerTasks(FuncGuideTriggerType::CompleteTask, task_id);
    // The story player hears of the completed task after the guides it triggers have been started.
    if (StoryPlayer::Instance) StoryPlayer::Instance->TaskEnd(task_id);
  } else if (reason == "finish") {
    TriggerTasks(FuncGuideTriggerType::FinishTask, task_id);
  } else if (reason == "NotComplete") {
    TriggerTasks(FuncGuideTriggerType::HasTask, task_id);
  } else if (reason == "task_list") {
    if (!tasks) return;
    // Ids are copied out first, because starting a guide runs callbacks that could change the task
    // list during the loop.
    std::vector<int> held;
    for (const TaskPtr& t : tasks->GetTaskList())
      if (t && t->task_state == TaskState::NotComplete) held.push_back(t->task_id);
    for (int id : held) TriggerTasks(FuncGuideTriggerType::HasTask, id);
  }
}

void GuideCtrl::OnTaskChange(const std::string& reason, int task_id) {
  OnTaskChangeOfFuncGuide(reason, task_id);
  // Guide triggers above run in any case, but a level 1 role's tasks are not continued
  // automatically until the welcome has been shown.
  if (is_welcome_guided || RoleAttr(OBJ_ATTR::CREATURE_LEVEL) != 1) OnTaskChangeOfTaskGuide(reason, task_id);
}

void GuideCtrl::OpenViewListen(const std::string& view_name) {
  // An opened window has two sources of guides. The trigger config starts one guide once per role
  // setting bit; the guide rows below are then checked as well, whether or not the first one
  // started.
  if (auto cfg = GetGuideTriggerConfig()) {
    if (auto it = cfg->OpenViewGuide.find(view_name); it != cfg->OpenViewGuide.end()) {
      const GuideFirstStartCfg entry = it->second;
      if (FireGuideBit(entry.nOpenIndex)) StartGuide(entry.nStartGuideId, view_name);
    }
  }
  if (!data_) return;
  const FunctionGuideCfg* row = data_->GetGuideCfgByViewName(view_name);
  // For these rows trigger_param is a task id, and the guide starts only while TaskData has that
  // task.
  if (row && TaskData::Instance && TaskData::Instance->GetTaskByTaskId(row->trigger_param))
    StartGuide(row->id, view_name);
}

void GuideCtrl::FirstGetItemListen(int item_id, int64_t /*series*/) {
  auto cfg = GetGuideTriggerConfig();
  if (!cfg) return;
  auto it = cfg->GetItemGuide.find(item_id);
  if (it == cfg->GetItemGuide.end()) return;
  const GuideFirstStartCfg entry = it->second;
  // The bit is spent on the first listed gain, so picking up the same item again starts nothing
  // once the settings hold that bit.
  if (FireGuideBit(entry.nOpenIndex)) StartGuide(entry.nStartGuideId);
}
