#pragma once
// Headless stand-ins of the login road's windows: they hold what the window would show (open,
// loaded, the last flushes, the dialog's texts) and nothing else.
#include <string>
#include <vector>

#include "game/login/agent_login_logic.h"
#include "game/login/login_ports.h"
#include "game/login/login_view_logic.h"
#include "runtime/timer_quest.h"

class HeadlessLoginView : public LoginViewPort {
 public:
  HeadlessLoginView();
  bool IsOpen() const override { return open; }
  void Open() override {
    open = true;
    loaded = true;
    ++open_count;
  }
  bool IsLoadedIndex(int index) const override { return loaded && index == 0; }
  void OnLoginPlatSucc() override { ++login_plat_succ_count; }
  bool CallLoginBack() override;
  void OpenLoading() override { ++open_loading_count; }
  void FlushLoginVisible(bool is_show, bool is_only) override;
  void FlushRecommond() override { ++recommond_flushes; }
  void Reconnect() override { ++reconnect_count; }
  void SetLoginVisible(bool is_show, bool is_only) override;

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
    if (!ok || ok()) open = false;
  }
  void PressCancel() {
    open = false;
    if (cancel) cancel();
  }

  std::string text, ok_label, cancel_label;
  std::function<bool()> ok;
  std::function<void()> cancel;
  bool open = false, show_close = true;
  int buttons = 0, open_count = 0;
};
