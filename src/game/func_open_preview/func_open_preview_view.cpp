/*
 * Runs a timed loading bar and sends the activation request when it is full. SetViewType stores
 * the type and the data, then opens and flushes the window; both loading and flushing lead to
 * StartRun, whose running_ check lets one run through. StartRun pauses automatic play and starts
 * the repeating Step, which ends the run. ReleaseCallBack ends a run that was cut short, so that
 * automatic play does not stay paused.
 */
#include "game/func_open_preview/func_open_preview_view.h"

#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "platform/scene/widgets.h"

FuncOpenPreviewView::FuncOpenPreviewView() : XuiBaseView(ViewName::FuncOpen) {
  texture_path_list = {"res/xui/f_guide.png"};
  config_tab = {{kLayoutName, 1, {0}}, {kLayoutName, 2, {0}}};
  is_modal = true;
}

// The repeating timer calls into this object, so it has to go before the object does.
FuncOpenPreviewView::~FuncOpenPreviewView() {
  GlobalTimerQuest::CancelQuest(step_timer_);
  DeleteMe();
}

// Type and data are stored before Open, as loading may start the run at once. Flush covers a
// window that is already loaded. A call during a run replaces the data but leaves the bar going,
// and Step sends what data_ holds at the end.
void FuncOpenPreviewView::SetViewType(int view_type, const MarsActiveData& data) {
  view_type_ = view_type;
  data_ = data;
  Open();
  Flush();
}

void FuncOpenPreviewView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1 && GetRootNode()) {
    // Over the content, so no tap reaches the panels while the bar runs.
    auto layer = Layout::create();
    const Size screen = GetRootNode()->getContentSize();
    // At least 2000 units each way: a root of 1136 by 640 gets a layer of 2000 by 2000, centred on
    // it.
    layer->setContentSize(Size(std::max(screen.width, 2000.f), std::max(screen.height, 2000.f)));
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({screen.width / 2, screen.height / 2});
    layer->setTouchEnabled(true);
    layer->setName("layout_touch_all");
    GetRootNode()->addChild(std::move(layer), 1000);
  }
  StartRun();
}

void FuncOpenPreviewView::OpenCallBack() { PlayOpenCloseSound(); }

void FuncOpenPreviewView::OnFlush(const XuiFlushParam&, int) { StartRun(); }

void FuncOpenPreviewView::StartRun() {
  // An empty view_type_ also compares unequal to kMarsType, so a window without a type stops here.
  if (view_type_ != kMarsType || running_ || !IsLoaded()) return;
  running_ = true;
  if (Node* mars = GetWidget("layout_mars")) mars->setVisible(true);
  if (Node* func = GetWidget("layout_func_open")) func->setVisible(false);
  if (GuideCtrl::Instance) GuideCtrl::Instance->StopAllGuajiOperate();
  // The bar is emptied before it becomes visible, so the full bar of an earlier run does not flash
  // up.
  SetBar(0);
  if (Node* bar = GetWidget("img9_barbg")) bar->setVisible(true);
  SetBar(kStartPercent);
  GlobalTimerQuest::CancelQuest(step_timer_);
  step_timer_ = GlobalTimerQuest::AddRunQuest([this] { Step(); }, kStepTime);
}

void FuncOpenPreviewView::SetBar(float percent) {
  // The progress is kept here and not read back from the widget, so the run also finishes when the
  // layout has no bar.
  percent_ = percent;
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("img9_barbg"))) bar->setPercent(percent);
}

// From 1 the twelfth step gives 97 and the thirteenth 105, which ends the run after 13 steps.
void FuncOpenPreviewView::Step() {
  SetBar(percent_ + kStepPercent);
  if (percent_ < 100) return;
  GlobalTimerQuest::CancelQuest(step_timer_);
  step_timer_ = 0;
  if (Node* bar = GetWidget("img9_barbg")) bar->setVisible(false);
  MarsCtrl::SetMarsState(data_.nId, data_.nState);
  Close();
  running_ = false;
  // With the type cleared a later flush cannot start the bar again; the next run needs
  // SetViewType.
  view_type_.reset();
  if (GuideCtrl::Instance) GuideCtrl::Instance->ResumeAllGuajiOperate();
}

void FuncOpenPreviewView::CloseCallBack() { PlayOpenCloseSound(); }

void FuncOpenPreviewView::ReleaseCallBack() {
  GlobalTimerQuest::CancelQuest(step_timer_);
  step_timer_ = 0;
  // Still running here means that Step never reached the end: the request is not sent, but the
  // pause made by StartRun has to be lifted.
  if (running_ && GuideCtrl::Instance) GuideCtrl::Instance->ResumeAllGuajiOperate();
  running_ = false;
  view_type_.reset();
}
