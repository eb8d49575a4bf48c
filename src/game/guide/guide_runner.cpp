// The guide step runner: the start proper of an accepted guide, the step sequence run by the
// frame step, the click on the highlighted widget, and the end with its chain and options.
#include <cmath>
#include <utility>

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/guide/guide_view.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_use_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/mainui/mainui_view.h"
#include "core/render_unit.h"
#include "runtime/status.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

MainuiView* Hud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

// Whether the widget still stands on the stage: a widget taken off it (released with its
// window, waiting for its destruction) has no family to be visible in.
bool OnStage(const Node* node) {
  // Without a UI root there is nothing to compare against, so the widget counts as being on the
  // stage.
  Node* ui = HandleRenderUnit ? HandleRenderUnit->GetUiRoot() : nullptr;
  return !ui || ui == node || ui->isAncestorOf(node);
}

}  // namespace

// guide_index counts from 1, so step 1 is step_list[0]. The values 0 (before the first step) and
// size + 1 (past the last) give null, which NextGuide reads as the end of the guide.
const FunctionGuideStepCfg* GuideCtrl::GetCurStep() const {
  if (guide_index < 1 || guide_index > static_cast<int>(step_list.size())) return nullptr;
  return &step_list[guide_index - 1];
}

// Loads a row into the running state and lets NextGuide move to the step to show. step_index is
// the number of steps already done: none leaves guide_index at 0, so NextGuide makes it 1, while 2
// makes it 3. The timers are reset first so that nothing armed for the previous run fires into
// this one.
void GuideCtrl::DoStartGuide(const FunctionGuideCfg& row, const std::string& view_name,
                             std::optional<int> step_index) {
  autoClickTimer.Reset();
  WaitClickTimer.Reset();
  stepDelayTimer.Reset();
  isWaitTime = false;
  // A restart in mid-guide skips the pause, which is still in force from the guide's real start.
  if (!step_index) StopAllGuajiOperate();
  if (ViewManager::Instance) ViewManager::Instance->CloseAllViewInGuide(view_name);
  step_list = row.step_list;
  // Runs parallel to step_list with 0-based positions, so step 3 has its flag at [2].
  step_delayed.assign(step_list.size(), false);
  guide_id = row.id;
  is_guideing = true;
  guide_index = step_index.value_or(0);
  // A restart after step k shows step k + 1 without its delay: the delay has just run.
  if (step_index && *step_index >= 0 && *step_index < static_cast<int>(step_list.size()) &&
      step_list[*step_index].delay_time)
    step_delayed[*step_index] = true;
  // OnGuide shows a step while show_index is below guide_index; 0 makes the first step due even
  // after a longer guide ran before.
  show_index = 0;
  nextGuideId = row.NextGuide.value_or(0);
  guideModel = row.guideModel.value_or(GuideMolelType::Sequence);
  endShowTask = row.EndShowTask;
  guideEndFunc = row.guideEndFunc.value_or(0);
  step_wait_since_.reset();
  ApplyStartState(row);
  NextGuide();
  SetPopupsOnTop(false);
}

void GuideCtrl::ApplyStartState(const FunctionGuideCfg& row) {
  if (row.id != kNoSaveGuideId) CSSaveGuideInfo(0, row.id);
  switch (row.start_state.value_or(0)) {
    case StartGuideType::ShowNavigation:
      if (MainuiView* hud = Hud()) hud->SetFunctionVisible(true);
      break;
    case StartGuideType::FightAuto:
      if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetData() &&
          MainuiCtrl::Instance->GetData()->GetAutoFightType() == GuajiType::Auto)
        EndGuide();
      break;
    case StartGuideType::NoShowNavigation:
      if (MainuiView* hud = Hud()) hud->SetFunctionVisible(false);
      break;
    default:
      break;
  }
}

void GuideCtrl::SetPopupsOnTop(bool top) {
  if (key_item_use_view_) key_item_use_view_->SetView2Top(top);
  if (key_equip_view_) key_equip_view_->SetView2Top(top);
}

void GuideCtrl::ResetStepWait() { step_wait_since_.reset(); }

// Ends through the overlay when there is one, so that it is closed before the controller's
// EndGuide runs. That call can start a chained guide, so the caller must not go on with its step
// pointer.
void GuideCtrl::EndAfterWaitLimit(const FunctionGuideStepCfg& step) {
  DebugLog("[GuideCtrl] guide ", guide_id, " step ", guide_index, ": the widget ",
           step.widget ? *step.widget : step.node_name, " of ", step.view_name, " did not show within ",
           guide_wait_limit, " s; the guide ends");
  if (view_) {
    view_->EndGuide();
  } else {
    EndGuide();
  }
}

// Drives the current step and is meant to be called again and again: it runs the step's delay,
// looks the widget up, waits for it to become visible, and then shows the step once. The checks
// return early, so a later call picks up where the state stands.
void GuideCtrl::OnGuide() {
  if (guideModel == GuideMolelType::Together) return;
  const FunctionGuideStepCfg* step = GetCurStep();
  if (!step) return;
  const size_t at = static_cast<size_t>(guide_index - 1);
  if (step->delay_time && !step_delayed[at]) {
    if (!stepDelayTimer.pending()) {
      // Armed once, as later calls find it pending. For step 3 it restarts the guide with index 2,
      // which marks step_delayed[2] and brings guide_index back to 3, so the next call passes this
      // check.
      stepDelayTimer = GlobalTimerQuest::AddDelayTimer(
          [this] {
            stepDelayTimer = ScopedQuest();
            StartGuide(guide_id, "", guide_index - 1);
          },
          *step->delay_time);
    }
    if (view_) view_->Close();
    return;
  }
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  std::pair<Node*, bool> found =
      step->widget ? vm->GetUiListNode(step->view_name, *step->widget,
                                       step->widget_param ? ViewValue(static_cast<int64_t>(*step->widget_param))
                                                          : ViewValue())
                   : vm->GetUiNode(step->view_name, step->node_name);
  // A step waits without limit while its window is closed; in an open window its widget has
  // guide_wait_limit seconds to show.
  auto wait_in_open_window = [&] {
    // A closed window clears the clock, so time spent waiting for the window to open does not
    // count towards the limit. If the first miss in an open window comes at time 100, the guide
    // ends once the time reaches 100 + guide_wait_limit.
    if (!vm->IsOpen(step->view_name)) {
      step_wait_since_.reset();
      return false;
    }
    if (!step_wait_since_) step_wait_since_ = Status::NowTime;
    if (Status::NowTime - *step_wait_since_ < guide_wait_limit) return false;
    // step points into step_list, which a chained guide's start assigns anew during the ending;
    // the copy stays valid through the call.
    const FunctionGuideStepCfg copy = *step;
    EndAfterWaitLimit(copy);
    return true;
  };
  if (!found.second) {
    if (view_) view_->Close();
    wait_in_open_window();
    return;
  }
  // This step has already been shown, so later calls stop here and do not arm its timers again.
  if (show_index >= guide_index) {
    step_wait_since_.reset();
    return;
  }
  Node* node = found.first;
  if (!node) {
    wait_in_open_window();
    return;
  }
  is_next = found.second;
  bool visible = false;
  if (!OnStage(node)) {
    ErrorToPhp("[GuideCtrl] guide ", guide_id, ": the widget is off the stage, [view]:",
               step->view_name.empty() ? std::string("no view") : step->view_name, " [node_name]:",
               step->node_name.empty() ? std::string("no node_name") : step->node_name);
  } else {
    visible = node->isVisibleInTree();
  }
  if (!visible) {
    wait_in_open_window();
    return;
  }
  step_wait_since_.reset();
  // Marks the step as shown before the overlay opens, since ShowStep runs kShowDelay later and
  // further calls in between must not schedule it again.
  show_index = guide_index;
  ClickNode = node;
  // The callback tests life_ through a weak pointer, so it does nothing once the controller is
  // gone.
  std::weak_ptr<char> alive = life_;
  showTimer = GlobalTimerQuest::AddDelayTimer(
      [this, alive] {
        if (!alive.expired()) ShowStep();
      },
      kShowDelay);
  if (step->CanWaitTime) {
    // While this is set, OnClick refuses the click and shows the step's wait text instead of
    // advancing.
    isWaitTime = true;
    if (!WaitClickTimer.pending()) {
      WaitClickTimer = GlobalTimerQuest::AddDelayTimer(
          [this] {
            isWaitTime = false;
            WaitClickTimer = ScopedQuest();
          },
          *step->CanWaitTime);
    }
  }
  if (step->isAuto && *step->isAuto > 0 && !autoClickTimer.pending()) {
    autoClickTimer = GlobalTimerQuest::AddDelayTimer(
        [this] {
          autoClickTimer = ScopedQuest();
          Node* n = ClickNode.get();
          // The target can vanish between the showing and the automatic click, so it is checked
          // again before it is clicked.
          if (n && OnStage(n) && n->isVisibleInTree()) OnClick();
        },
        *step->isAuto);
  }
}

// The order of the calls matters. Open builds the nodes that SetCenterRect moves, and
// SetCenterRect stores the position at which SetCenterNode puts its copy of the widget.
void GuideCtrl::ShowStep() {
  const FunctionGuideStepCfg* step = GetCurStep();
  if (!step || !view_) return;
  view_->Open(step);
  Node* node = ClickNode.get();
  if (!node) return;
  const Vec2 origin = node->convertToWorldSpace(Vec2(0, 0));
  const Size size = node->getContentSize();
  // fabs keeps the size positive for a mirrored widget: 100 x 40 at scale -0.5 in both directions
  // gives 50 x 20.
  view_->SetCenterRect(origin.x, origin.y, size.width * std::fabs(node->getScaleX()),
                       size.height * std::fabs(node->getScaleY()));
  view_->SetCenterNode(node);
}

void GuideCtrl::OnClick() {
  const FunctionGuideStepCfg* step = GetCurStep();
  if (isWaitTime) {
    if (step && step->CanWaitTimeText && SystemHint::Instance)
      SystemHint::Instance->FloatingTopRightText(*step->CanWaitTimeText);
    return;
  }
  autoClickTimer.Reset();
  if (step && step->saveGuideId) CSSaveGuideInfo(0, *step->saveGuideId);
  // The guide advances before the widget's own handler runs, so that handler already finds the
  // next step current. ClickNode still holds the widget of the step being left. The step pointer
  // must not be used after this, because a chained start can replace step_list.
  if (is_next) NextGuide();
  Node* node = ClickNode.get();
  if (!node) return;
  XUI::SimulateClick(node);
  if (view_) view_->SetArrowVisible(false);
  // The window of the step just left (after a chain started, the new guide has none before its
  // first step).
  if (guide_index >= 2 && guide_index - 1 <= static_cast<int>(step_list.size())) {
    // guide_index has moved on, so the step just left lies two below it: leaving step 3 gives 4
    // and reads [2]. After the last step of an unchained guide the index is size + 1, and the last
    // step's window still opens.
    const FunctionGuideStepCfg& done = step_list[guide_index - 2];
    if (done.param && ViewManager::Instance) {
      const GuideOpenParam p = *done.param;
      ViewManager::Instance->Open(p.view_name, p.index, p.param ? ViewValue(*p.param) : ViewValue(""));
    }
  }
}

void GuideCtrl::NextGuide() {
  autoClickTimer.Reset();
  ++guide_index;
  step_wait_since_.reset();
  const FunctionGuideStepCfg* step = GetCurStep();
  if (!step) {
    EndGuide();
    return;
  }
  // A dialog left open is closed unless the new step points into it.
  if (step->view_name != ViewName::NpcDialog && ViewManager::Instance) ViewManager::Instance->Close(ViewName::NpcDialog);
}

// Closes the overlay, then tries the chained guide and, if none starts, restores what the start
// had paused. The ending guide's own options come last.
void GuideCtrl::EndGuide() {
  is_guideing = false;
  step_wait_since_.reset();
  if (view_) view_->Close();
  SetPopupsOnTop(true);
  // The end options are the ending guide's: a chained start replaces the fields.
  const bool show_task = endShowTask;
  const int end_func = guideEndFunc;
  bool chained = false;
  if (nextGuideId > 0) {
    StartGuide(nextGuideId);
    // is_guideing was cleared at the top, so it is true here only if the chained guide really
    // started; a refused start is treated like no chain.
    chained = is_guideing;
  }
  if (!chained) CSSaveGuideInfo(0, 0);
  // A chained guide keeps the pause, so the mode saved before the chain's first guide comes
  // back with the last one.
  if (!chained) ResumeAllGuajiOperate();
  if (MainuiView* hud = Hud(); hud && hud->GetLayoutCurType() != MainuiViewType::NORMAL_VIEW && ViewManager::Instance) {
    if (Node* sw = ViewManager::Instance->GetUiNode(ViewName::MainUi, "chat_control").first) XUI::SimulateClick(sw);
  }
  if (show_task) {
    const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
    if (!list) return;
    if (!list->empty() && list->front()) {
      TaskPtr first = list->front();
      MainuiTaskItemReander::OnClickTask(*first);
    }
  }
  if (end_func == 1) {
    MarsUpgradeCallBack();
  } else if (end_func == 2 && GuajiCtrl::Instance) {
    // Comes after the resume above, so Auto replaces the mode that was just restored.
    GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  }
}

// Closes the Mars window and starts kMarsGuideId after kMarsGuideDelay, unless the controller is
// gone by then.
void GuideCtrl::MarsUpgradeCallBack() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Mars);
  std::weak_ptr<char> alive = life_;
  marsTimer = GlobalTimerQuest::AddDelayTimer(
      [this, alive] {
        if (!alive.expired()) StartGuide(kMarsGuideId);
      },
      kMarsGuideDelay);
}
