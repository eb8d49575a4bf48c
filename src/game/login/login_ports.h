#pragma once
// What the login controller needs of the windows and dialogs it owns. The windows of the window
// base implement these (login_windows.h); a controller test may put stand-ins of its own in
// their place through the factory.
#include <functional>
#include <memory>
#include <string>

class LoginViewPort {
 public:
  virtual ~LoginViewPort() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual bool IsLoadedIndex(int index) const = 0;
  // The account is verified: build the server list and fetch the notice.
  virtual void OnLoginPlatSucc() = 0;
  // Back to the account sign-in; false when the login state forbids it.
  virtual bool CallLoginBack() = 0;
  virtual void OpenLoading() = 0;
  // Flush "login_visible" {is_show, is_only}, delivered on the next frame.
  virtual void FlushLoginVisible(bool is_show, bool is_only) = 0;
  // Flush "onflush_recommond".
  virtual void FlushRecommond() = 0;
  // Rebuild from the restored state: loading layer shown, server list rebuilt.
  virtual void Reconnect() = 0;
  virtual void SetLoginVisible(bool is_show, bool is_only) = 0;
};

class AgentLoginViewPort {
 public:
  virtual ~AgentLoginViewPort() = default;
  virtual bool IsLoaded() const = 0;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void CloseVisible() = 0;
};

class RoleCreateViewPort {
 public:
  virtual ~RoleCreateViewPort() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void OpenRoleCreate() = 0;
  virtual void Close() = 0;
};

class RoleSelectViewPort {
 public:
  virtual ~RoleSelectViewPort() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void OpenRoleSelect() = 0;
  virtual void Close() = 0;
  virtual void UpdateRoleList() = 0;
};

// A dialog of the controller. The OK handler returns false to keep the dialog open.
class LoginAlertPort {
 public:
  virtual ~LoginAlertPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetOkLabel(const std::string& label) = 0;
  virtual void SetCancelLabel(const std::string& label) = 0;
  virtual void SetOkFunc(std::function<bool()> fn) = 0;
  virtual void SetCancelFunc(std::function<void()> fn) = 0;
  // Number of buttons (1: OK only) and whether the close button shows.
  virtual void Open(int buttons, bool show_close) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

// How the controller makes its windows.
struct LoginWindowFactory {
  std::function<std::unique_ptr<LoginViewPort>()> login_view;
  std::function<std::unique_ptr<AgentLoginViewPort>()> agent_login_view;
  std::function<std::unique_ptr<RoleCreateViewPort>()> role_create_view;
  std::function<std::unique_ptr<RoleSelectViewPort>()> role_select_view;
  std::function<std::unique_ptr<LoginAlertPort>()> alert;

  // What new LoginControllers use: the real windows (XuiLoginWindows) unless replaced.
  static LoginWindowFactory& Current();
};
