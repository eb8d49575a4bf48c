#pragma once
// The login road's real windows: the factory the program installs so that the login
// controller opens windows on the window base instead of the headless stand-ins, and the
// controller's dialog on the common confirm dialog.
#include <memory>

#include "game/common/alert.h"
#include "game/login/login_ports.h"

// A dialog of the login controller on the common Alert window.
class LoginAlert : public LoginAlertPort {
 public:
  LoginAlert();
  ~LoginAlert() override;
  void SetText(const std::string& text) override { alert_->SetLableString(text); }
  void SetOkLabel(const std::string& label) override { alert_->SetOkString(label); }
  void SetCancelLabel(const std::string& label) override { alert_->SetCancelString(label); }
  void SetOkFunc(std::function<bool()> fn) override;
  void SetCancelFunc(std::function<void()> fn) override { alert_->SetCancelFunc(std::move(fn)); }
  void Open(int buttons, bool show_close) override;
  void Close() override;
  bool IsOpen() const override { return alert_->IsOpen(); }

  Alert& window() { return *alert_; }

 private:
  void ShowCloseButton();
  std::unique_ptr<Alert> alert_;
  bool show_close_ = true;
};

// Login window, account screen, role windows and dialogs on the window base.
LoginWindowFactory XuiLoginWindows();
