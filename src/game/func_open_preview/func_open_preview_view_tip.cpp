/*
 * Pops up one newly opened feature at a time and passes on to the next. SetData stores the id,
 * starts the countdown and opens the window, and Draw puts the feature's icon in place. A tap on
 * the panel or the last Tick leads to Confirm, which sends the icon flying and closes. The
 * bookkeeping sits in CloseCallBack, so a close by any other way reports the feature as seen too
 * and schedules the check for the next tip.
 */
#include "game/func_open_preview/func_open_preview_view_tip.h"

#include "core/core_consts.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

FuncOpenPreviewViewTip::FuncOpenPreviewViewTip() {
  texture_path_list = {"res/xui/guide.png", "res/xui/f_mars.png"};
  config_tab = {{kLayoutName, 1, {0}}, {"mars_ui_cfg", 11, {0}, false}};
  is_modal = true;
  is_any_click_close = true;
}

FuncOpenPreviewViewTip::~FuncOpenPreviewViewTip() {
  CancelCountDown();
  GlobalTimerQuest::CancelQuest(next_tip_timer_);
  DeleteMe();
}

void FuncOpenPreviewViewTip::CancelCountDown() {
  GlobalTimerQuest::CancelQuest(count_timer_);
  count_timer_ = 0;
}

// The old countdown goes first, so two timers never count the same count_ down. The id is set
// before Open and Flush because Draw looks the feature up by it.
void FuncOpenPreviewViewTip::SetData(int func_id) {
  CancelCountDown();
  func_id_ = func_id;
  count_ = kCountDown;
  confirming_ = false;
  count_timer_ = GlobalTimerQuest::AddTimesTimer([this] { Tick(); }, 1, kCountDown);
  Open();
  Flush();
}

// With kCountDown at 3 the calls leave 2, 1 and 0, and the third one goes on to confirm. The timer
// has then used up its calls, so its handle is dropped without a cancel.
void FuncOpenPreviewViewTip::Tick() {
  --count_;
  if (count_ > 0) return;
  count_timer_ = 0;
  Node* root = GetRootNode();
  // Without a root there is nothing to shrink and no action to wait for, so the confirmation comes
  // at once.
  if (!root) {
    Confirm();
    return;
  }
  confirming_ = true;
  root->runAction(Sequence::create(MakeActionList(ScaleTo::create(0.2, 0), CallFunc::create([this] { Confirm(); }))));
}

void FuncOpenPreviewViewTip::LoadCallBack(int, int) {
  if (Node* panel = GetWidget("layout_func_open")) XUI::AddClickEventListener(panel, [this] { Confirm(); });
  // A second load keeps the running effect; ReleaseCallBack empties the reference, so the load
  // after it makes a new one.
  if (!effect_.get()) {
    if (Node* root = GetWidget("layout_func_open_root")) {
      EffectArgs args;
      args.x = 529;
      args.y = 324;
      args.zorder = -1;
      args.frame_time = 0.17;
      args.loops = COMMON_CONSTS::MAX_LOOPS;
      effect_ = NodeRef(RenderUnit::CreateEffect(kEffectId, root, args));
    }
  }
}

void FuncOpenPreviewViewTip::OpenCallBack() { PlayOpenCloseSound(); }

void FuncOpenPreviewViewTip::OnFlush(const XuiFlushParam&, int) { Draw(); }

void FuncOpenPreviewViewTip::Draw() {
  if (Node* root = GetRootNode()) {
    // Undoes the shrink of Tick: at scale 0 a reused window would show nothing, and a sequence
    // still running would confirm the feature that has just been set.
    root->stopAllActions();
    root->setScale(1);
  }
  confirming_ = false;
  const FuncOpenAwardEntry* entry = FuncOpenPreviewData::GetFuncConfig(func_id_);
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("funcIcon")); icon && entry) {
    icon->loadTexture(ResPath::GetMainui("icon_" + entry->icon));
    icon->setStandInCaption(entry->name);  // the function's name, while its icon has no art
  }
  if (Node* panel = GetWidget("layout_func_open")) panel->setVisible(true);
  if (Node* mars = GetWidget("layout_zhanShen_show_view")) mars->setVisible(false);
}

void FuncOpenPreviewViewTip::Confirm() {
  // A tap during the shrink closes the window first; the Confirm at the end of the shrink then
  // finds it closed and does nothing.
  if (!IsOpen()) return;
  const FuncOpenAwardEntry* entry = FuncOpenPreviewData::GetFuncConfig(func_id_);
  auto& hud = FuncOpenPreviewCtrl::hud;
  // The hud members are callbacks that may be unset, so they are tested before the call. The click
  // comes before the icon's node is looked up, so that the flight's target is read after the HUD
  // has switched.
  if (hud.is_normal_view && hud.is_normal_view() && ViewManager::Instance) {
    if (auto* btn = dynamic_cast<::Widget*>(ViewManager::Instance->GetUiNode(ViewName::MainUi, "chat_control").first))
      btn->performClick();
  }
  if (entry && hud.get_icon_node) {
    if (Node* target = hud.get_icon_node(entry->icon))
      FuncOpenPreviewCtrl::FlyImage(ResPath::GetMainui("icon_" + entry->icon), target->convertToWorldSpace({0, 0}));
  }
  // Reached also when the entry or the HUD icon is missing: the flight is left out, but the
  // feature still counts as seen through CloseCallBack.
  Close();
}

void FuncOpenPreviewViewTip::CloseCallBack() {
  CancelCountDown();
  PlayOpenCloseSound();
  // The id is copied and the member zeroed before anything else is called, so a second close
  // callback finds 0 and reports nothing.
  const int id = func_id_;
  func_id_ = 0;
  if (id <= 0) return;
  if (GuideCtrl::Instance) GuideCtrl::Instance->CSSaveGuideInfo(1, id);
  // The seen id is stored at once; the next tip, which may reopen this window, waits for the
  // next frame, as the close that runs now would hide a window reopened inside it.
  if (!FuncOpenPreviewCtrl::Instance) return;
  FuncOpenPreviewCtrl::Instance->GetData()->OnSetCurrId(id);
  // The timer's function holds no pointer to the window, just a weak reference to alive_. Once the
  // window is destroyed the reference has expired and the call does nothing.
  std::weak_ptr<char> alive = alive_;
  next_tip_timer_ = GlobalTimerQuest::AddDelayTimer(
      [alive] {
        if (!alive.expired() && FuncOpenPreviewCtrl::Instance) FuncOpenPreviewCtrl::Instance->OpenPreTips();
      },
      0);
}

void FuncOpenPreviewViewTip::ReleaseCallBack() {
  CancelCountDown();
  effect_ = NodeRef();
}
