#include "game/login/login_ports.h"

#include "game/login/login_controller.h"
#include "game/login/login_ports_headless.h"

LoginWindowFactory LoginWindowFactory::Headless() {
  LoginWindowFactory f;
  f.login_view = [] { return std::make_unique<HeadlessLoginView>(); };
  f.agent_login_view = [] { return std::make_unique<HeadlessAgentLoginView>(); };
  f.role_create_view = [] { return std::make_unique<HeadlessRoleCreateView>(); };
  f.role_select_view = [] { return std::make_unique<HeadlessRoleSelectView>(); };
  f.alert = [] { return std::make_unique<HeadlessAlert>(); };
  return f;
}

LoginWindowFactory& LoginWindowFactory::Current() {
  static LoginWindowFactory f = Headless();
  return f;
}

HeadlessLoginView::HeadlessLoginView()
    : logic(LoginViewLogic::Ui{
          [this] { ++notice_hides; },
          [this](bool show) { change_server_layout_shown = show; },
          [this](bool is_show, bool is_only) { FlushLoginVisible(is_show, is_only); },
      }) {}

bool HeadlessLoginView::CallLoginBack() { return logic.CallLoginBack(); }

void HeadlessLoginView::FlushLoginVisible(bool is_show, bool is_only) {
  login_visible_flushes.push_back(is_show);
  // A flush is delivered on the next frame, like the window's.
  flush_ = GlobalTimerQuest::AddDelayTimer([this, is_show, is_only] { SetLoginVisible(is_show, is_only); }, 0);
}

void HeadlessLoginView::SetLoginVisible(bool is_show, bool is_only) {
  if (LoginController* c = LoginController::Instance) {
    if (is_show) c->AgentLoginViewClose(is_only);
    else c->AgentLoginViewOpen(is_only);
  }
  choose_server_visible = is_show;
}
