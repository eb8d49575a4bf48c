// MainuiTask: the panel, its list (building, rebuilding, the task listener), the finish and add
// animations, collapse and expand, the shields and the queries other parts read.
#include "game/mainui/mainui_task.h"

#include <algorithm>
#include <unordered_set>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/server/task_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/mainui/mainui_team_item_render.h"
#include "game/sw_task/sw_task_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kCompleteEffectDx = 100;  // right of the panel's right edge
constexpr float kCompleteEffectDy = 20;   // below its top

// Titleless records are reported once per task per run: the list is rebuilt on every task change
// and every level change, and one bad record would otherwise flood the reporter.
std::unordered_set<int>& ReportedTitleless() {
  // A function-local static outlives any single MainuiTask, so creating the panel again does not
  // report the same ids a second time.
  static std::unordered_set<int> ids;
  return ids;
}

}  // namespace

// The subscriptions start here, before Init has built any widget. A role attribute change arriving
// in between reaches HandleTaskList, which returns while task_list_ is null.
MainuiTask::MainuiTask(MainuiView* view) : view_(view) {
  Instance = this;
  team_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { OnTeamChange(); }));
  show_type_event_ = ScopedEvent(
      GlobalEventSystem::Bind(MainUIEventType::TASK_SHOW_TYPE_CHANGE, [this](int show_type) { SetShowContent(show_type); }));
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { OnRoleAttr(key); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(attr_fn_);
    // Remembers which RoleData holds the callback, so the destructor can tell whether that same
    // object is still the current one.
    attr_owner_ = RoleData::Instance;
  }
  InitOtherTaskGuide();
}

MainuiTask::~MainuiTask() {
  // The stored owner is only compared until it matches the current Instance. If the model has been
  // replaced or cleared, the old pointer is never dereferenced.
  if (task_owner_ && task_owner_ == TaskData::Instance) task_owner_->UnListenerTaskChange(task_fn_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  gift_timer_.Reset();
  RemoveFinishOverlay();
  DelOtherTaskGuide();
  task_list_.reset();
  team_list_.reset();
  shortcut_icons_.clear();
  // The expand arrow is a child of the HUD root, not of the panel, so removing the panel would
  // leave it on screen.
  if (Node* a = arrow_right_.get()) a->removeFromParent();
  if (sy_layout_) sy_layout_->removeFromParent();
  if (panel_) panel_->removeFromParent();
  // Clears the global pointer only if it still refers to this object; a MainuiTask constructed
  // later has already put itself there.
  if (Instance == this) Instance = nullptr;
}

float MainuiTask::NotchLeft() const { return GetAdaptNotchUIOff(Config.MainUIOffDir.Left); }

// The order matters: the widgets must exist before the first HandleTaskList and OnTeamChange fill
// them, and the shortcut icons before RefreshAdaptNotchPos places them.
void MainuiTask::Init(MainuiMultiLayout& root) {
  BuildPanel(root);
  if (TaskData::Instance) {
    task_fn_ = std::make_shared<TaskData::ChangeFn>(
        [this](const std::string& reason, int task_id, std::optional<int>) { OnTaskChange(reason, task_id); });
    TaskData::Instance->ListenerTaskChange(task_fn_);
    task_owner_ = TaskData::Instance;
  }
  BuildShortcutIcons();
  // OnTaskChange ignores everything until this is set, although the listener is already registered
  // above. The direct HandleTaskList call that follows does the first fill.
  initialized_ = true;
  HandleTaskList();
  OnTeamChange();
  RefreshAdaptNotchPos(true);
  SetHeavenGoodGift();
  // This hides the panel directly and fires no SHOW_MAINUI_TASK, unlike SetFubenShieldVisible.
  if (LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) panel_->setVisible(false);
}

void MainuiTask::BuildPanel(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  const float o = NotchLeft();
  // The anchor is the top left corner and y grows upwards. On a screen 720 high the panel's top is
  // at 720 - 190 = 530 and its bottom, kept in bottom_y_, at 530 - 180 = 350.
  panel_ = MainuiMultiLayout::CreateMultiLayout(o, screen.height - OffsetY, {0, 1}, kSize, &root, kPanelZ);
  sy_layout_ = MainuiMultiLayout::CreateMultiLayout(o, screen.height - OffsetY - kShortcutDrop, {0, 1}, kSize, &root,
                                                    kPanelZ);
  bottom_y_ = screen.height - OffsetY - kSize.height;
  Layout* tex = panel_->TextureLayout();
  Layout* text = panel_->TextLayout();
  // Without both layers no list or arrow is created. The methods that use them therefore test for
  // null first.
  if (!tex || !text) return;
  auto bg = XUI::CreateImageViewScale9(0, 0, kSize.width, kSize.height, ResPath::GetMainui("task_bg"));
  bg->setAnchorPoint({0, 0});
  tex->addChild(std::move(bg));

  auto tab = XUI::CreateImageView(0, 0, ResPath::GetMainui("btn_027_select"), true);
  tab->setAnchorPoint({0, 0});
  tab->setContentSize(Size(kTabWidth, kSize.height / 2));
  tab->setName("task_tab");
  task_tab_ = tex->addChild(std::move(tab), 1);
  XUI::AddClickEventListener(task_tab_.get(), [this] { OnClickTask(); });

  // The factory reads task_list_ when a row is made, not when the lambda is made, because the
  // member is assigned only after Create returns.
  task_list_ = ListView::Create(kTaskListX, 0, TotalTaskSize.width, TotalTaskSize.height, ScrollDirection::Vertical,
                                [this]() -> std::unique_ptr<BaseRender> {
                                  auto r = std::make_unique<MainuiTaskItemReander>();
                                  r->SetChildList(task_list_.get());
                                  return r;
                                });
  task_list_->SetItemsInterval(kListGap);
  task_list_->SetVariableHeight(true);
  // The finish overlay is a sibling of the list rather than a child of its scrolled content, so
  // each scroll has to move it by hand.
  task_list_->SetScrollCallBack([this] { OnFlushFinishTaskAnimPos(); });
  task_list_->AddTo(text, 1);

  team_list_ = ListView::Create(kTeamListX, 0, TotalTaskSize.width, TotalTaskSize.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<MainuiTeamItemReander>(); });
  team_list_->AddTo(text, 1);
  // Matches the initial showing_type of LEFT: the task half shows first.
  team_list_->GetView()->setVisible(false);

  DeclareStandInSize(ResPath::GetMainui("arrow_left"), ::Size(28, 56));
  auto left = XUI::CreateImageView(0, kSize.height, ResPath::GetMainui("arrow_left"), true);
  left->setAnchorPoint({0, 1});
  left->setName("arrow_left");
  arrow_left_ = tex->addChild(std::move(left), 2);
  XUI::AddClickEventListener(arrow_left_.get(), [this] { OnClickArrawLeft(); });
  // The expand arrow stays on screen when the panel has slid out: it hangs from the HUD root.
  if (Layout* root_tex = root.TextureLayout()) {
    auto right = XUI::CreateImageView(o + kSize.width + kExpandArrowOff, screen.height - OffsetY,
                                      ResPath::GetMainui("arrow_right"), true);
    // Anchored at its top right corner, so its right edge lies at notch offset + 245 + 40 and its
    // top is level with the panel's.
    right->setAnchorPoint({1, 1});
    right->setName("arrow_right");
    right->setVisible(false);
    arrow_right_ = root_tex->addChild(std::move(right), kPanelZ);
    XUI::AddClickEventListener(arrow_right_.get(), [this] { OnClickArrawRight(); });
  }
}

// ---- HUD part contract ----

void MainuiTask::ResetShowState() {
  // barrow_left holds whether the panel was expanded when last recorded. True slides it out again;
  // false, or nothing recorded yet, collapses it. The record is not cleared, so a later reset
  // reuses it.
  if (barrow_left.value_or(false))
    OnClickArrawRight();
  else
    OnClickArrawLeft();
}

void MainuiTask::SimplifyMode(bool is_record) {
  // Recording has to come before the collapse, which hides the left arrow; taken afterwards the
  // record would always say collapsed.
  if (is_record) RecordShowMenu();
  OnClickArrawLeft();
}

void MainuiTask::RecordShowMenu() {
  Node* left = arrow_left_.get();
  barrow_left = left && left->isVisible();
}

// There is no separate flag: the expand arrow's visibility is the collapsed state. It changes as a
// slide starts, so this answers for the target position and not for where the panel is mid-slide.
bool MainuiTask::IsCollapsed() const {
  Node* right = arrow_right_.get();
  return right && right->isVisible();
}

void MainuiTask::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  const float o = NotchLeft();
  // A collapsed panel must stay off screen when the notch offset changes. The shortcut layer below
  // does not take part in the slide, so it always gets the offset.
  if (panel_) panel_->setPositionX(IsCollapsed() ? -kSize.width : o);
  if (sy_layout_) sy_layout_->setPositionX(o);
  if (Node* right = arrow_right_.get()) right->setPositionX(o + kSize.width + kExpandArrowOff);
  PlaceShortcutIcons();
}

void MainuiTask::SetFubenShieldVisible(bool is_visible) {
  // The request is overruled before it is used, so the event listeners receive the visibility that
  // was really applied, not the one asked for.
  if (is_visible && LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) is_visible = false;
  if (panel_) panel_->setVisible(is_visible);
  GlobalEventSystem::Fire(MainUIEventType::SHOW_MAINUI_TASK, is_visible);
}

void MainuiTask::SetFubenShieldVisibleTwo(bool is_visible) {
  if (Node* a = arrow_left_.get()) a->setVisible(is_visible);
  // IsCollapsed reads this arrow, so while both are hidden it returns false wherever the panel
  // stands. The arrow handlers set the two apart again.
  if (Node* a = arrow_right_.get()) a->setVisible(is_visible);
}

// ---- controls ----

void MainuiTask::OnClickTask() {
  if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene()) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingLabel(Language::Instance->Text("Task", "TaskCannotShow"));
    // Returns before any state changes, so the half shown so far and showing_type stay as they
    // were.
    return;
  }
  showing_type = LEFT;
  SetOtherViewVis(false);
  SetTaskListVisible(true);
  SetTeamListVisible(false);
  CheckTaskListEffectVisible();
}

void MainuiTask::OnClickArrawLeft() {
  if (!panel_) return;
  // Stops a slide still under way; otherwise a quick second click would leave two MoveTo actions
  // pulling the panel in opposite directions.
  panel_->stopAllActions();
  panel_->MoveTo(kSlideTime, -kSize.width, panel_->getPositionY());
  // The arrows are switched before CheckTaskListEffectVisible runs, since it asks IsCollapsed,
  // which reads them. The event below also fires at once, not when the slide ends.
  if (Node* a = arrow_right_.get()) a->setVisible(true);
  if (Node* a = arrow_left_.get()) a->setVisible(false);
  OnRefreshIcon();
  CheckTaskListEffectVisible();
  GlobalEventSystem::Fire(MainUIEventType::SHOW_MAINUI_TASK, false);
}

void MainuiTask::OnClickArrawRight() {
  if (!panel_) return;
  panel_->stopAllActions();
  // The notch offset is read anew for the target, so an offset that changed while the panel was
  // collapsed is respected.
  panel_->MoveTo(kSlideTime, NotchLeft(), panel_->getPositionY());
  if (Node* a = arrow_right_.get()) a->setVisible(false);
  if (Node* a = arrow_left_.get()) a->setVisible(true);
  OnRefreshIcon();
  CheckTaskListEffectVisible();
  GlobalEventSystem::Fire(MainUIEventType::SHOW_MAINUI_TASK, true);
}

// Tells only whether the list itself is switched on. Sliding the panel away does not alter that,
// so the overlay code also checks IsCollapsed.
bool MainuiTask::IsTaskListVisible() const {
  ScrollView* v = task_list_ ? task_list_->GetView() : nullptr;
  return v && v->isVisible();
}

bool MainuiTask::IsTeamListVisible() const {
  ScrollView* v = team_list_ ? team_list_->GetView() : nullptr;
  return v && v->isVisible();
}

void MainuiTask::SetTaskListVisible(bool v) {
  if (ScrollView* s = task_list_ ? task_list_->GetView() : nullptr) s->setVisible(v);
}

void MainuiTask::SetTeamListVisible(bool v) {
  if (ScrollView* s = team_list_ ? team_list_->GetView() : nullptr) s->setVisible(v);
}

// ---- the list ----

bool MainuiTask::IsSpHandleTask(const TaskList& list) {
  return list.size() == 1 && list.front() && list.front()->task_type == TaskType::Main;
}

TaskList MainuiTask::GetSortTaskDataList() {
  TaskList list;
  if (!TaskData::Instance) return list;
  // The order of these three lists decides ties, because the sort below is stable.
  for (const TaskList* part : {&TaskData::Instance->GetTaskList(), &TaskData::Instance->GetAcceptTaskList(),
                               &TaskData::Instance->GetLocalTaskList()})
    list.insert(list.end(), part->begin(), part->end());
  if (list.empty()) return list;

  for (const TaskPtr& t : list) {
    // The records are shared with the task model and survive between rebuilds, so without this
    // reset the additions below would pile up on every call.
    t->sort_index = 0;
    if (SwTaskData::Instance && SwTaskData::Instance->IsSwTask(t->task_id)) {
      const int state = SwTaskData::Instance->GetCurSwTaskStateStr().state;
      // These tasks take their state from SwTaskData, and only states above 1 raise the key, while
      // the other tasks count from state 1. State 2 gives 20000, to which the configured type and
      // task values are added.
      if (state > 1) t->sort_index += static_cast<int64_t>(state) * 10000;
    } else if (t->task_state >= 1) {
      t->sort_index += static_cast<int64_t>(t->task_state) * 10000;
    }
    if (auto it = Config.TaskTypeSort.find(t->task_type); it != Config.TaskTypeSort.end()) t->sort_index += it->second;
    if (auto it = Config.TaskSort.find(t->task_id); it != Config.TaskSort.end()) t->sort_index += it->second;
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const TaskPtr& a, const TaskPtr& b) { return a->sort_index > b->sort_index; });

  TaskList pinned;
  std::unordered_set<int> pinned_ids;
  for (const TaskPtr& t : list) {
    // Tested in sorted order, so several pinned tasks keep their order among themselves.
    if (!TaskData::GetSpecialQuestIsSetTop(t->task_id, list)) continue;
    // The flag goes on a copy so that the task model's own record is left without it. Rows for
    // pinned tasks therefore hold a different object than the model does.
    auto copy = std::make_shared<TaskVo>(*t);
    copy->is_show_accept_effect = true;
    pinned.push_back(std::move(copy));
    pinned_ids.insert(t->task_id);
  }
  if (!pinned.empty()) {
    // Appends the remaining tasks behind the pinned ones and leaves out the originals of the
    // copies. Sorted A, B, C with C pinned becomes copy of C, A, B.
    for (const TaskPtr& t : list)
      if (!pinned_ids.count(t->task_id)) pinned.push_back(t);
    list = std::move(pinned);
  }

  // The filters take the list over and return the result, so each must be assigned back. They run
  // after pinning and so also see the pinned copies.
  list = TaskData::SetMaterialFuBenTaskView(std::move(list));
  list = TaskData::SetGameFuBenTaskView(std::move(list));
  list = TaskData::HideChuMoTaskView(std::move(list));

  TaskList out;
  out.reserve(list.size());
  for (const TaskPtr& t : list) {
    if (!t) continue;
    if (t->title.empty()) {
      // insert reports true only the first time an id is added, which limits the report to once.
      // The record is left out of the list every time.
      if (ReportedTitleless().insert(t->task_id).second) {
        ErrorToPhp("任务列表报错id:", t->task_id, ",type:", t->task_type, ",state:", t->task_state, ",target:",
                   t->target ? std::to_string(t->target->target_type) : std::string("nil"));
      }
      continue;
    }
    out.push_back(t);
  }
  return out;
}

void MainuiTask::HandleTaskList() {
  if (!task_list_) return;
  TaskList list = GetSortTaskDataList();
  // Leaving single main task mode: rows are rebuilt at normal height.
  if (has_list_ && IsSpHandleTask(task_item_list_s) && !IsSpHandleTask(list)) task_list_->RemoveAllItems();
  task_item_list_s = std::move(list);
  has_list_ = true;
  std::vector<ViewValue> rows;
  rows.reserve(task_item_list_s.size());
  for (const TaskPtr& t : task_item_list_s) rows.push_back(ViewValue::Object(t));
  task_list_->SetDataList(std::move(rows));
  // New rows can change the height of the scrolled content, so an overlay that is still playing is
  // placed again.
  OnFlushFinishTaskAnimPos();
}

void MainuiTask::OnRoleAttr(OBJ_ATTR key) {
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) HandleTaskList();
}

// Finish effects run before the rebuild, while the finished task may still have a row; add effects
// run after it, when the new task can have one. The rebuild itself happens for every reason,
// including the empty one.
void MainuiTask::OnTaskChange(const std::string& reason, int task_id) {
  if (!initialized_) return;
  if (reason == "finish") {
    const bool no_effect = Config.NotShowTaskFinishEffect.count(task_id) > 0 ||
                           (EscortConfig && EscortConfig->EscortQuestId == task_id);
    if (!no_effect) AddTaskCompleteAnim();
    CheckShowFinishTaskAnim(task_id);
    if (task_id == kCompanionPreviewTask && FuncOpenPreviewCtrl::Instance)
      FuncOpenPreviewCtrl::Instance->OpenBeforeActiveMarView();
  }
  HandleTaskList();
  if (reason == "set_value" && GuajiCache::guaji_type != GuajiType::None && TaskData::Instance) {
    const TaskVo* t = TaskData::Instance->GetTaskByTaskId(task_id);
    // While guaji_type is set, the monster to fight follows the task that just progressed, as long
    // as it is incomplete: 3 of 10 switches to its target, 10 of 10 leaves monster_id alone.
    if (t && t->target && t->target->cur_value < t->target->target_value) GuajiCache::monster_id = t->target->id;
  } else if (reason == "add_accept_list") {
    CheckShowAddTaskAnim();
  } else if (reason == "add") {
    CheckShowAddTaskAnim();
    TaskVo* t = TaskData::Instance ? TaskData::Instance->GetTaskInfo(task_id) : nullptr;
    const bool run_open = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::TaskRun);
    // A newly added Run task is started as if its row had been clicked, unless the TaskRun view is
    // already open.
    if (t && t->task_type == TaskType::Run && !run_open) MainuiTaskItemReander::OnClickTask(*t);
  }
}

std::pair<Node*, bool> MainuiTask::GetItemByTaskId(int task_id) {
  if (!has_list_ || !task_list_) return {nullptr, false};
  // List indexes start at 1, so 0 is free to mean not found. The loop stops at the first match if
  // an id occurs twice.
  int index = 0;
  for (size_t i = 0; i < task_item_list_s.size(); ++i) {
    if (task_item_list_s[i]->task_id == task_id) {
      index = static_cast<int>(i) + 1;
      break;
    }
  }
  if (index == 0) return {nullptr, false};
  if (index == 1)
    task_list_->JumpToTop();
  else
    task_list_->JumpToIndex(index);
  // Read only after the jump, so the node handed back belongs to a row that has been scrolled to.
  BaseRender* r = task_list_->GetItemAt(index);
  if (!r || !r->GetView()) return {nullptr, false};
  return {r->GetView(), true};
}

// ---- animations ----

void MainuiTask::AddTaskCompleteAnim() {
  Layout* eff_layer = panel_ ? panel_->EffectLayout() : nullptr;
  if (!eff_layer) return;
  // Only one completion effect exists at a time; a new finish replaces one that is still playing.
  if (Node* old = complete_effect_.get()) old->removeFromParent();
  const AnimRes res = ResPath::GetEffectUiAnimPath(kCompleteEffect);
  auto eff = AnimateSprite::create(res.path, res.name, 1);
  eff->SetAutoRemove(true);
  eff->setPosition(kSize.width + kCompleteEffectDx, kSize.height - kCompleteEffectDy);
  complete_effect_ = eff_layer->addChild(std::move(eff), 10);
}

void MainuiTask::CheckShowFinishTaskAnim(int task_id) {
  if (!task_list_) return;
  for (BaseRender* r : task_list_->GetAllItems()) {
    auto* row = dynamic_cast<MainuiTaskItemReander*>(r);
    const TaskVo* t = row ? row->GetTask() : nullptr;
    // Only main task rows play the finish effect, and only they arm the add effect for the task
    // that follows.
    if (!t || t->task_id != task_id || t->task_type != TaskType::Main) continue;
    row->OnShowFinishTaskEffect();
    add_anim_armed_ = true;
  }
}

void MainuiTask::RemoveFinishOverlay() {
  if (Node* o = finish_overlay_.get()) o->removeFromParent();
  finish_overlay_.reset();
}

void MainuiTask::ShowFinishTaskAnim(MainuiTaskItemReander* row, const std::optional<TaskFinishTexts>& texts, bool on) {
  // If any condition fails, an overlay already playing is removed too, so passing on as false also
  // serves as cancel.
  if (!IsTaskListVisible() || IsCollapsed() || !texts || !on || !row) {
    RemoveFinishOverlay();
    return;
  }
  // A second finish while one plays: both go.
  if (finish_overlay_.get()) {
    RemoveFinishOverlay();
    return;
  }
  Layout* text_layer = panel_ ? panel_->TextLayout() : nullptr;
  if (!text_layer) return;
  // Stored before OnFlushFinishTaskAnimPos is called below, which derives the overlay's height on
  // screen from it. CheckShowAddTaskAnim later uses it to find the row now in that place.
  finish_index_ = row->GetIndex();
  // The overlay is a copy of the row's texts beside the list, so rebuilding the rows does not cut
  // the animation short.
  auto overlay = XUI::CreateLayout(kTaskListX, 0, TotalTaskSize.width, TaskRenderHeight);
  overlay->setAnchorPoint({0, 0});
  auto title = XUI::CreateRichText(4, TaskRenderHeight, TotalTaskSize.width - 50, 0);
  title->setAnchorPoint({0, 1});
  RichTextUtil::ParseRichText(title.get(), texts->title, 15, kWhite3B);
  overlay->addChild(std::move(title));
  auto state = XUI::CreateText(TotalTaskSize.width - 80, TaskRenderHeight, 80, 20, TextHAlign::Right, texts->state, 15,
                               texts->state_color);
  state->setAnchorPoint({0, 1});
  overlay->addChild(std::move(state));
  auto desc = XUI::CreateRichText(4, 2, TotalTaskSize.width - 8, 0);
  desc->setAnchorPoint({0, 0});
  RichTextUtil::ParseRichText(desc.get(), texts->text, 15, Color3B{217, 217, 217});
  if (!texts->add_text.empty()) {
    desc->pushBackElement(RichElement::MakeText(static_cast<int>(desc->getElements().size()) + 1, texts->add_color, 255,
                                                texts->add_text, texts->add_font_size, texts->add_font));
    desc->formatText();
  }
  overlay->addChild(std::move(desc));
  Layout* o = text_layer->addChild(std::move(overlay), 5);
  // The sequence below removes the node itself; later calls test this reference to learn whether
  // an overlay is still playing.
  finish_overlay_ = o;
  OnFlushFinishTaskAnimPos();
  const auto& p = TaskFinishAnimParams;
  // Both actions run together: in 0.15 seconds the overlay moves 300 to the right and fades out,
  // then RemoveSelf takes it away.
  ActionList both;
  both.push_back(MoveBy::create(p.time, Vec2(p.dis, 0)));
  both.push_back(FadeOut::create(p.time));
  ActionList seq;
  seq.push_back(Spawn::create(std::move(both)));
  seq.push_back(RemoveSelf::create());
  o->runAction(Sequence::create(std::move(seq)));
}

void MainuiTask::OnFlushFinishTaskAnimPos() {
  Node* o = finish_overlay_.get();
  ScrollView* v = task_list_ ? task_list_->GetView() : nullptr;
  if (!o || !v) return;
  const float list_h = v->getContentSize().height;
  const float inner_h = v->getInnerContainerSize().height;
  // With a list 180 high and content 300 high, inner_y is -120 at the top and the bracket below is
  // 0. Row 1 then gets offset -59 + 29.5 = -29.5, the row's centre measured from the list's top
  // edge.
  const float inner_y = v->getInnerContainerPosition().y;
  // Every row counts as one base height here.
  const float offset = -static_cast<float>(finish_index_) * TaskRenderHeight + TaskRenderHeight / 2 +
                       (inner_h - list_h + inner_y);
  // Hides the overlay once its row's centre leaves the list. At the top, row 4 gives -206.5, below
  // -180, so it is hidden; scrolled by 60 it gives -146.5 and shows.
  if (offset > 0 || offset < -list_h) {
    o->setVisible(false);
    return;
  }
  o->setVisible(IsTaskListVisible() && !IsCollapsed());
  // Turns the centre into the overlay's bottom edge, its anchor: for row 1, 180 - 29.5 - 29.5 =
  // 121 above the list's origin. Only y is set, so the sideways slide carries on.
  o->setPositionY(v->getPositionY() + list_h + offset - TaskRenderHeight / 2);
}

void MainuiTask::CheckTaskListEffectVisible() {
  Node* o = finish_overlay_.get();
  if (!o) return;
  o->setVisible(IsTaskListVisible() && !IsCollapsed());
  // The position check comes last because it may hide the overlay again when its row is scrolled
  // out of view.
  if (o->isVisible()) OnFlushFinishTaskAnimPos();
}

void MainuiTask::CheckShowAddTaskAnim() {
  // An added task is animated only after a main task row has played its finish effect; other
  // additions pass without one.
  if (!add_anim_armed_ || !task_list_) return;
  const bool overlay = finish_overlay_.get() != nullptr;
  for (BaseRender* r : task_list_->GetAllItems()) {
    auto* row = dynamic_cast<MainuiTaskItemReander*>(r);
    const TaskVo* t = row ? row->GetTask() : nullptr;
    if (!t) continue;
    // Picks the row now standing where the finished one was, if the overlay is still playing, and
    // main task rows in any case.
    if ((overlay && row->GetIndex() == finish_index_) || t->task_type == TaskType::Main) row->OnShowAddTaskEffect();
  }
  // Used up by the first add notice, so a following add or add_accept_list does not replay the
  // effect.
  add_anim_armed_ = false;
}
