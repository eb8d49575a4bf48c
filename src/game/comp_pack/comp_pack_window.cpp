/*
 * Shows the full-package window from the state in the controller's CompPackView and the download
 * manager's flags. Load, open, close and release are forwarded to that state, so it follows the
 * window's life. Progress events, clicks and flushes end in Draw, which reads the state afresh
 * instead of keeping copies here.
 */
#include "game/comp_pack/comp_pack_window.h"

#include "game/common/view_def.h"
#include "game/comp_pack/comp_pack_ctrl.h"
#include "game/comp_pack/comp_pack_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/xui.h"

CompPackWindow::CompPackWindow(CompPackCtrl& ctrl) : XuiBaseView(ViewName::CompPack), ctrl_(ctrl) {
  texture_path_list = {"res/xui/comp_pack.png"};
  config_tab = {{kLayoutName, 1, {0}}};
  is_any_click_close = true;
  // The controller's state takes the progress first (it is bound earlier); the window redraws.
  progress_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::COMP_PACK_DOWN_PROG, [this](int64_t, int64_t) {
    // Progress that arrives while the window is closed is not drawn; OpenCallBack draws the stored
    // values later.
    if (IsOpen()) Draw();
  }));
}

// Called here because virtual calls made from the base destructor would no longer reach this
// class's overrides.
CompPackWindow::~CompPackWindow() { DeleteMe(); }

void CompPackWindow::LoadCallBack(int, int) {
  ctrl_.view().LoadCallBack();
  for (const char* name : {"btn_pause", "btn_award"})
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, [this] { OnClick(); }, true);
  // An asynchronous first open ran OpenCallBack before the widgets existed.
  Draw();
}

void CompPackWindow::OpenCallBack() {
  ctrl_.view().Open();
  Draw();
}

void CompPackWindow::OnFlush(const XuiFlushParam&, int) { Draw(); }

void CompPackWindow::CloseCallBack() { ctrl_.view().Close(); }

void CompPackWindow::ReleaseCallBack() { ctrl_.view().ReleaseCallBack(); }

void CompPackWindow::OnClick() {
  // The action comes first so that the redraw shows its result, such as a changed button image.
  ctrl_.OnClickAward();
  Draw();
}

void CompPackWindow::Draw() {
  if (!IsLoaded()) return;
  const CompPackView& state = ctrl_.view();
  if (Node* t = GetWidget("txt_percent")) {
    t->setVisible(state.percent_visible());
    if (auto* label = dynamic_cast<Label*>(t)) label->setString(state.percent_text());
  }
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_down"))) bar->setPercent(static_cast<float>(state.bar_percent()));
  if (Node* n = GetWidget("img_loading")) n->setVisible(state.loading_visible());
  if (Node* n = GetWidget("img_loading_finish")) n->setVisible(state.loading_finish_visible());

  // Downloaded but unclaimed hides the pause button and enables the claim; once claimed, the claim
  // button is disabled rather than hidden.
  const bool complete = CompPackmanager::Instance()->IsDownCompPack();
  const bool claimed = CompPackData::Instance && CompPackData::Instance->IsGetAward();
  if (auto* pause = dynamic_cast<Button*>(GetWidget("btn_pause"))) {
    pause->setVisible(!complete);
    pause->loadTextures(state.button_image());
  }
  if (Node* award = GetWidget("btn_award")) XUI::SetButtonEnabled(award, complete && !claimed);
}
