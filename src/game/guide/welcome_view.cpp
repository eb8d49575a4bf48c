#include "game/guide/welcome_view.h"

#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

WelcomeView::WelcomeView()
    : XuiBaseView(ViewName::WelcomeView), Singleton(this, "[WelcomeView] Attemp to create a singleton twice !") {
  texture_path_list = {"res/xui/welcome.png"};
  config_tab = {{kLayoutName, 1, {0}}};
  is_modal = true;
  background_opacity = 200;
  root_node_off_pos = Vec2(0, 35);
}

WelcomeView::~WelcomeView() { DeleteMe(); }

void WelcomeView::LoadCallBack(int, int) {
  Node* start = GetWidget("btn_startgame");
  Node* close = GetWidget("btn_close");
  if (auto* root = dynamic_cast<::Widget*>(GetRootNode())) {
    root->setTouchEnabled(true);
    root->addClickEventListener([this](::Widget*) { ClickHandler(); });
  }
  for (Node* n : {start, close})
    if (n) XUI::AddClickEventListener(n, [this] { ClickHandler(); });
  if (start) XUI::SetButtonEffect(start, true, kStartEffect);
  if (!close_timer.pending()) close_timer = GlobalTimerQuest::AddDelayTimer([this] { ClickHandler(); }, AutoCloseTimer);
}

void WelcomeView::ClickHandler() {
  if (call_back) call_back();
  close_timer.Reset();
  Close();
}

void WelcomeView::ReleaseCallBack() { close_timer.Reset(); }
