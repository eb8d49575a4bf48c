#pragma once
// GuideCtrl: the controller of the guidance side. It makes, in this order, the story player,
// the guide model (GuideData) and its overlay (GuideView), the function-opening gate
// (FunOpen), the four new-item popups and the welcome window, and keeps them for its life.
//
// It decides when tutorial guides start (level rises, task changes, window openings, first
// item gains, the guide the server kept from before a disconnection, the console), refuses
// guides that are switched off on this device or were already shown once (the once-only bits
// of the player's settings), and runs the accepted guide step by step over the screen
// (guide_runner.cpp). It pauses the automatic battle and the automatic main task for guides and
// other animations and restores them afterwards, greets a new role with the welcome window,
// checks the server's asset version, and runs the automatic main task with its drop wait
// (guide_auto_task.cpp).
//
// The frame step (Runner, priority 4, from the first main-role information): nothing while the
// game connection is down; the welcome; the pause while the welcome shows; nothing more while
// a story plays; the running guide's step; the automatic main task; the new-item popups; the
// asset-version check.
//
// New items (guide_new_item.cpp): every addition and change of a bag item is queued for the
// quick-equip check (first check 1 s after the latest queued change, then one series per frame),
// or parked by item id while the quick-equip popup shows (a later series of the same item replaces
// an earlier one); parked items are examined when the popup closes, before the timed queue goes
// on. A second queue offers compose candidates to the compose popup. Both queues stand still while
// the NPC dialog is open and during a story. Items of GetItemUseItem are used at once.
//
// Pausing: the battle mode is saved once per paused stretch (a pause while paused keeps the
// mode saved first), and a guide that ends into its chained guide stays paused, so the mode in
// force before the first guide of a chain comes back after the last.
//
// A step whose window is open but whose widget does not appear (or stays hidden) for
// `guide_wait_limit` seconds (the setting "guide_step_wait_limit", 30 by default) ends its
// guide as the skip image would, with a developer log line naming the guide, step and node.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/guide_tables.h"
#include "game/common/common_struct.h"
#include "game/common/base_controller.h"
#include "platform/scene/node.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/role_data.h"
#include "runtime/models/task_data.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

class Alert;
class ComposeItemView;
class FunOpen;
class GuideData;
class GuideView;
class KeyEquipView;
class KeyItemUseView;
class Node;
class SpecialUseItem;
class StoryPlayer;
class StoryDialog;
class StoryDialogLink;
class WelcomeView;
struct ItemConfigRecord;
struct SCCheckAssetInfo;

// A compose candidate: a bag item whose count now meets a shown recipe.
struct ComposeCandidate {
  int64_t series = 0;
  int itemId = 0;
};

// What the quick-equip show rules decided: the config the popup measures against, and either
// the worn record or a use offer (the system's "useItem").
struct KeyEquipShow {
  bool show = false;
  const ItemConfigRecord* config = nullptr;
  std::optional<ItemRecord> worn;
  bool use_item = false;
};

// Stops the main role's walk (nothing without one).
void StopMainRole();
struct SCDropInfoEvent;
struct SCGuideInfoMsg;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl>, public RunObj {
 public:
  static constexpr double AutoTimeInterval = 3;
  static constexpr double NextTaskInterval = 1.2;
  static constexpr double kAutoTaskNowDelay = 0.2;
  static constexpr double kSkillRetryDelay = 0.1;
  static constexpr double kComNpcBtnDelay = 4;
  static constexpr double kShowDelay = 0.1;
  static constexpr double kMarsGuideDelay = 0.2;
  static constexpr int kRunnerPriority = 4;
  static constexpr int kNoSaveGuideId = 23;
  static constexpr int kMarsGuideId = 101;
  static constexpr int kGuideBits = 32;
  static constexpr double kDefaultWaitLimit = 30;

  GuideCtrl();
  ~GuideCtrl() override;

  // ---- parts ----
  GuideData* GetData() const { return data_.get(); }
  GuideView* GetView() const { return view_.get(); }
  WelcomeView* GetWelcomeView() const { return welcome_view_.get(); }
  StoryPlayer* GetStory() const { return story_.get(); }
  // The restart prompt of the asset-version check, once made.
  Alert* GetRestartAlert() const { return pop_alert.get(); }
  StoryDialog* GetStoryDialog() const { return story_dialog_.get(); }

  // Replaces the guide rows (tests, the developer tools); the running guide keeps its copy.
  void ResetGuideData(std::shared_ptr<const FunctionGuideConfig> rows);

  // The gate's keyed check: the row's level, open-day and merged-day rules; nothing for an
  // unknown key (which callers count as not open).
  std::optional<bool> CheckFunOpenByKey(std::string_view row_key) const;

  // ---- starting guides ----
  // Refused (nothing changes) when guides are switched off on this device, when the once-only
  // gate refuses, or without a row for the id; otherwise starts the guide, or restarts it after
  // step_index when one is given.
  void StartGuide(int guide_id, const std::string& view_name = "", std::optional<int> step_index = std::nullopt);
  // The once-only gate: true for ids that are not once-only, and for a once-only id whose bit
  // fires now (which sets the bit).
  bool IsStartGuide(int guide_id);
  // A window has just opened.
  void OpenViewListen(const std::string& view_name);
  // An item was added to the bag.
  void FirstGetItemListen(int item_id, int64_t series);
  // A task changed (the task trigger; the task listener calls it first).
  void OnTaskChangeOfFuncGuide(const std::string& reason, int task_id);
  // CSGetGuideInfo with op_type 1.
  void CSSaveGuideInfo(int flag, int value);

  // ---- pausing the automatic battle ----
  void StopAllGuajiOperate();
  void ResumeAllGuajiOperate();
  bool IsGuajiPaused() const { return guaji_paused_; }

  // ---- the step runner (guide_runner.cpp) ----
  void OnGuide();
  void OnClick();
  void NextGuide();
  void EndGuide();
  void MarsUpgradeCallBack();
  bool IsFuncGuideing() const { return is_guideing; }
  bool IsFuncGuideIndex(int index) const { return guide_index == index; }
  static bool CanSkipNextStep(const FunctionGuideStepCfg&) { return false; }
  bool GetWaitTimeFlag() const { return isWaitTime; }
  const FunctionGuideStepCfg* GetCurStep() const;

  // ---- the automatic main task and the drop wait (guide_auto_task.cpp) ----
  void AutoTaskNow();
  void delayLastTaskTime(double seconds);
  void OnClickMainTask();
  bool IsAutoTask() const;
  // One automatic task click, or its deferral while drops wait.
  void AutoDoTask(const TaskVo& task);
  double GetNextTaskInterval() const;
  std::optional<double> GetIsHaveFallDrop() const { return IsHaveFallDrop; }
  void SetPickFallDrop(std::optional<double> time) { IsHaveFallDrop = time; }
  bool GetIsNeedAutoTask() const { return isNeedToClickTask; }
  void SetIsNeedAutoTask(bool on) { isNeedToClickTask = on; }
  void OnAutoTask(double now_time);
  void OnTaskChangeOfTaskGuide(const std::string& reason, int task_id);

  // ---- the new-item popups (guide_new_item.cpp) ----
  KeyEquipView* GetKeyEquipView() const { return key_equip_view_.get(); }
  KeyItemUseView* GetKeyItemUseView() const { return key_item_use_view_.get(); }
  ComposeItemView* GetComposeItemView() const { return compose_item_view_.get(); }
  SpecialUseItem* GetSpecialUseItem() const { return special_use_item_.get(); }
  // The item model's change callback: (change type, item id, cell, series, reason).
  void OnItemChange(int change_type, std::optional<int> item_id, std::optional<int> cell,
                    std::optional<int64_t> series, std::optional<int> reason);
  void CheckKeyEquipViewOpen(int64_t series);
  KeyEquipShow CanShowKeyEquipView(const ItemRecord& record) const;
  void OpenKeyEquipView(const ItemRecord& record, const ItemConfigRecord* config, std::optional<ItemRecord> worn,
                        bool use_item);
  void KeyEquipViewCloseCallBack();
  void removeNewEquipCfg(int item_id);
  void CheckComposeEquipViewOpen(const ComposeCandidate& candidate);
  void ComposeItemViewCloseCallBack();
  // Position from 1.
  void removeComposeEquipCfg(size_t position);
  void OpenSpecialUseItem(const ItemRecord& record);

  std::vector<int64_t> tOpenEquipViewInfoList;
  double nDelayOpenEquipViewTime = 0;
  std::map<int, int64_t> new_equip_cfg;  // item id -> series
  bool key_equip_view_open = false;
  std::vector<ComposeCandidate> tOpenComposeEquipViewInfoList;
  std::vector<ComposeCandidate> new_compose_equip_cfg;
  bool compose_equip_view_open = false;

  // ---- the frame step ----
  void Update(double now_time, double elapse_time) override;

  // ---- state (names as the system keeps them) ----
  GuajiType oldType = GuajiType::None;
  bool is_auto_task = true;
  bool is_welcome_guided = false;
  std::optional<int> nAssetVersion;
  bool nCheckValid = false;

  bool is_guideing = false;
  int guide_id = 0;
  std::vector<FunctionGuideStepCfg> step_list;
  std::vector<bool> step_delayed;  // per step of the copy: its delay has run
  int guide_index = 0;
  int show_index = 0;
  bool is_next = true;
  NodeRef ClickNode;
  int nextGuideId = 0;
  int guideModel = 1;
  bool endShowTask = false;
  int guideEndFunc = 0;
  ScopedQuest autoClickTimer, WaitClickTimer, stepDelayTimer, showTimer, marsTimer;
  bool isWaitTime = false;

  double next_task_update_time = 0;
  std::optional<double> IsHaveFallDrop;
  bool isNeedToClickTask = false;

  // The feature preview's entry the server kept (bits 16 and up of SCGuideInfoMsg).
  int last_preview_id = 0;

  // The asset version the client started with (none: not known, no check).
  static inline std::optional<int> ServerAssetVersion;
  // Seconds a step may wait for its widget in an open window before its guide ends.
  double guide_wait_limit = kDefaultWaitLimit;

 private:
  void RegisterAllProtocols();
  void OnRecvMainRoleInfo();
  void OnGuideInfoMsg(const SCGuideInfoMsg& msg);
  void OnCheckAssetInfo(const SCCheckAssetInfo& msg);
  void OnDropInfoEvent(const SCDropInfoEvent&);
  void OnRoleAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnTaskChange(const std::string& reason, int task_id);
  void TriggerTasks(int trigger_type, int task_id);
  void ShowWelcome();
  void CheckAssetVersion();
  bool IsGuideClosedOnDevice() const;
  // The once-only bit test of entry n (1..32).
  bool FireGuideBit(int open_index);
  // The start proper, after the refusals.
  void DoStartGuide(const FunctionGuideCfg& row, const std::string& view_name, std::optional<int> step_index);
  void ApplyStartState(const FunctionGuideCfg& row);
  void ShowStep();
  void SetPopupsOnTop(bool top);
  void ResetStepWait();
  void EndAfterWaitLimit(const FunctionGuideStepCfg& step);
  void AutoTaskClick(const TaskVo& task);
  // The two popup steps of the frame; false ends the frame step (the compose window is open).
  bool UpdateNewItemPopups(double now_time);
  // The bag's equipment goes back into the quick-equip queue (after a level rise).
  void ReQueueBagEquipment();
  void SubscribeItemChanges();

  std::unique_ptr<StoryPlayer> story_;
  std::unique_ptr<StoryDialog> story_dialog_;
  std::unique_ptr<StoryDialogLink> story_dialog_link_;
  std::unique_ptr<GuideData> data_;
  std::unique_ptr<GuideView> view_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<KeyEquipView> key_equip_view_;
  std::unique_ptr<ComposeItemView> compose_item_view_;
  std::unique_ptr<KeyItemUseView> key_item_use_view_;
  std::unique_ptr<SpecialUseItem> special_use_item_;
  std::unique_ptr<WelcomeView> welcome_view_;
  std::unique_ptr<Alert> pop_alert;

  bool guaji_paused_ = false;   // a pause is in force; its saved mode is oldType
  bool ending_into_chain_ = false;
  // The wait for the current step's widget: since when its window has been open without it.
  std::optional<double> step_wait_since_;
  ScopedEvent role_info_event_, scene_quit_event_, view_open_event_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<TaskData::ChangeFn> task_fn_;
  using ItemChangeFn = std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                          std::optional<int>)>;
  std::shared_ptr<ItemChangeFn> item_fn_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
