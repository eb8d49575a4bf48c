/*
 * Puts the login controller's dialogs on the common Alert window and supplies the factory that
 * creates the login windows. LoginAlert owns its Alert and remembers whether the close button
 * should show, applying that each time Open runs.
 */
#include "game/login/login_windows.h"

#include "game/login/agent_login_view.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/login/role_select_view.h"

LoginAlert::LoginAlert() : alert_(std::make_unique<Alert>()) {
  // Built inside Open, so the close button can be hidden at once.
  alert_->is_async_load = false;
  alert_->SetModal(true);
  alert_->SetIsAnyClickClose(false);
}

LoginAlert::~LoginAlert() { alert_->DeleteMe(); }

void LoginAlert::SetOkFunc(std::function<bool()> fn) {
  // The dialog closes before its button's callback runs; a handler that answers false keeps it.
  Alert* alert = alert_.get();
  // The Alert holds this callback itself, so it captures the plain pointer. With no handler, or
  // one that answers true, the dialog stays closed.
  alert_->SetOkFunc([fn = std::move(fn), alert] {
    if (fn && !fn() && !alert->IsOpen()) alert->Open();
  });
}

void LoginAlert::Open(int buttons, bool show_close) {
  show_close_ = show_close;
  // One button means confirm only; two or more add cancel. An open dialog also takes the new
  // setting.
  alert_->SetShowCancelBtn(buttons > 1);
  if (!alert_->IsOpen()) alert_->Open();
  ShowCloseButton();
}

void LoginAlert::Close() {
  if (alert_->IsOpen()) alert_->Close();
}

void LoginAlert::ShowCloseButton() {
  // The button is looked up by name after opening, and a layout without it is accepted.
  auto it = alert_->node_t_list.find("btn_close_window");
  if (it != alert_->node_t_list.end())
    if (Node* n = it->second.get()) n->setVisible(show_close_);
}

LoginWindowFactory XuiLoginWindows() {
  LoginWindowFactory f;
  f.login_view = [] { return std::make_unique<LoginView>(); };
  f.agent_login_view = [] { return std::make_unique<AgentLoginView>(); };
  f.role_create_view = [] { return std::make_unique<RoleCreateView>(); };
  f.role_select_view = [] { return std::make_unique<CombineSelectRoleView>(); };
  f.alert = [] { return std::make_unique<LoginAlert>(); };
  return f;
}
