/*
 * Implements the login window ports with public fields, so a test can read or set a window's state
 * directly. The two login windows carry the program's own rule objects, LoginViewLogic and
 * AgentLoginLogic, so clicks made on them run the real rules while the visible effects end in
 * counters and flags. Control normally comes from LoginController through the port interfaces. The
 * exception is HeadlessLoginView, which calls back into the controller when its delayed visibility
 * flush fires and thereby opens or closes the account window.
 */
#pragma once
// Stand-ins of the login road's windows for controller tests: they hold what the window would
// show (open, loaded, the last flushes, the dialog's texts) and count what the controller asked
// of them, and nothing else. HeadlessLoginWindows() is the factory that makes them; the program
// and the tests of the windows themselves use the real windows (XuiLoginWindows).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/login/agent_login_logic.h"
#include "game/login/login_controller.h"
#include "game/login/login_ports.h"
#include "game/login/login_view_logic.h"
#include "runtime/timer_quest.h"

class HeadlessLoginView : public LoginViewPort {
 public:
  // The three callbacks capture this, so a view must stay at the address where it was built; the
  // factory's make_unique sees to that. logic is declared after the counters and flags the
  // callbacks write, so those are already initialised when it is constructed, but flush_ is not.
  HeadlessLoginView()
      : logic(LoginViewLogic::Ui{
            [this] { ++notice_hides; },
            [this](bool show) { change_server_layout_shown = show; },
            [this](bool is_show, bool is_only) { FlushLoginVisible(is_show, is_only); },
        }) {}
  bool IsOpen() const override { return open; }
  void Open() override {
    open = true;
    loaded = true;
    ++open_count;
  }
  // Index 0 is the one tab that can be loaded, and nothing here unloads it once Open() has run.
  bool IsLoadedIndex(int index) const override { return loaded && index == 0; }
  void OnLoginPlatSucc() override { ++login_plat_succ_count; }
  bool CallLoginBack() override { return logic.CallLoginBack(); }
  void OpenLoading() override { ++open_loading_count; }
  void FlushLoginVisible(bool is_show, bool is_only) override {
    login_visible_flushes.push_back(is_show);
    // A flush is delivered on the next frame, like the window's.
    flush_ = GlobalTimerQuest::AddDelayTimer([this, is_show, is_only] { SetLoginVisible(is_show, is_only); }, 0);
  }
  void FlushRecommond() override { ++recommond_flushes; }
  void Reconnect() override { ++reconnect_count; }
  void SetLoginVisible(bool is_show, bool is_only) override {
    // Showing the server choice closes the account window and hiding it opens that window. Without
    // a controller just the flag below changes.
    if (LoginController* c = LoginController::Instance) {
      if (is_show) c->AgentLoginViewClose(is_only);
      else c->AgentLoginViewOpen(is_only);
    }
    choose_server_visible = is_show;
  }

  bool open = false, loaded = false;
  bool choose_server_visible = false;
  int open_count = 0, login_plat_succ_count = 0, open_loading_count = 0, recommond_flushes = 0, reconnect_count = 0;
  bool change_server_layout_shown = false;
  int notice_hides = 0;
  std::vector<bool> login_visible_flushes;  // is_show of each flush
  LoginViewLogic logic;

 private:
  ScopedQuest flush_;
};

class HeadlessAgentLoginView : public AgentLoginViewPort {
 public:
  bool IsLoaded() const override { return loaded; }
  bool IsOpen() const override { return open; }
  void Open() override {
    // The logic is built on the first opening and not again after a Close(), because loaded stays
    // true. A test that wants the screen rebuilt calls logic.Build() itself.
    if (!loaded) logic.Build();
    open = loaded = true;
    ++open_count;
  }
  void Close() override { open = false; }
  void CloseVisible() override { open = false; }
  bool open = false, loaded = false;
  int open_count = 0;
  AgentLoginLogic logic;
};

class HeadlessRoleCreateView : public RoleCreateViewPort {
 public:
  bool IsOpen() const override { return open; }
  void Open() override { open = true; }
  void OpenRoleCreate() override { ++create_pages; }
  void Close() override { open = false; }
  bool open = false;
  int create_pages = 0;
};

class HeadlessRoleSelectView : public RoleSelectViewPort {
 public:
  bool IsOpen() const override { return open; }
  void Open() override { open = true; }
  void OpenRoleSelect() override { ++select_pages; }
  void Close() override { open = false; }
  void UpdateRoleList() override { ++list_updates; }
  bool open = false;
  int select_pages = 0, list_updates = 0;
};

class HeadlessAlert : public LoginAlertPort {
 public:
  void SetText(const std::string& t) override { text = t; }
  void SetOkLabel(const std::string& l) override { ok_label = l; }
  void SetCancelLabel(const std::string& l) override { cancel_label = l; }
  void SetOkFunc(std::function<bool()> fn) override { ok = std::move(fn); }
  void SetCancelFunc(std::function<void()> fn) override { cancel = std::move(fn); }
  void Open(int b, bool close) override {
    open = true;
    buttons = b;
    show_close = close;
    ++open_count;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  // The player presses OK: the dialog closes unless the handler returns false.
  void PressOk() {
    // With no handler set, OK simply closes. The handler runs while open is still true, so a
    // handler that reopens the dialog and returns true still ends with it closed.
    if (!ok || ok()) open = false;
  }
  void PressCancel() {
    // The flag is cleared before the handler runs, so a cancel handler may open the dialog again
    // and it stays open.
    open = false;
    if (cancel) cancel();
  }

  std::string text, ok_label, cancel_label;
  std::function<bool()> ok;
  std::function<void()> cancel;
  bool open = false, show_close = true;
  int buttons = 0, open_count = 0;
};

// Each call of a maker yields a new window with zeroed counters. The accessors of LoginHost cast
// to exactly these classes.
inline LoginWindowFactory HeadlessLoginWindows() {
  LoginWindowFactory f;
  f.login_view = [] { return std::make_unique<HeadlessLoginView>(); };
  f.agent_login_view = [] { return std::make_unique<HeadlessAgentLoginView>(); };
  f.role_create_view = [] { return std::make_unique<HeadlessRoleCreateView>(); };
  f.role_select_view = [] { return std::make_unique<HeadlessRoleSelectView>(); };
  f.alert = [] { return std::make_unique<HeadlessAlert>(); };
  return f;
}
