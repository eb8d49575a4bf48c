#pragma once
// What the login window does between the account sign-in and the role list, apart from drawing:
// the enter-game checks, the port choice, the connection start and the way back to the account
// sign-in. The window owns one and passes its clicks here; what must change on screen comes
// back through Ui.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/random.h"
#include "game/login/global_config.h"

class LoginViewLogic {
 public:
  struct Ui {
    std::function<void()> hide_notice;                                  // OnClickIKnow
    std::function<void(bool is_show)> set_change_server_layout_show;
    std::function<void(bool is_show, bool is_only)> flush_login_visible;  // "login_visible"
  };
  explicit LoginViewLogic(Ui ui = {});

  // The server the enter-game button uses; nothing until the server list chooses one.
  std::optional<ServerRecord> cur_server_data;
  // Frame-clock time before which an enter-game click is ignored.
  std::optional<double> click_enter_cd_end_time;

  void OnLoginConfirm();  // the enter-game button
  void CanLoginFunc();    // enter cur_server_data
  // Starts the connection; false (and nothing reported) when the address is missing or a
  // connection is open or under way.
  bool DoLogin(const std::string& ip, int port);
  bool CallLoginBack();   // the window's part of going back
  void OnLoginBack();     // the back button

  // The port to connect to: `port`, or one of port..max_port-1 when the server has more than
  // one; the generator is reseeded from the Unix time first.
  int ChoosePort(const ServerRecord& server);
  // The seed: the first six decimal digits of the Unix time, read backwards.
  static uint64_t PortSeed(int64_t unix_time);

  // The Unix time the port seed is taken from (the device's clock unless a test sets it).
  std::function<int64_t()> unix_now;

 private:
  Ui ui_;
  RandomSource random_;
};
