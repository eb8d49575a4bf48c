#pragma once
// LoginCrossCtrl: the hop to and from a cross server. The game server moves the player by a
// transmit order: the client drops its connection, shows the transfer screen, then connects to
// the other end and runs the login messages again. This controller keeps both ends' addresses
// and the hop's direction, and answers whether the player is on a cross server now.
//
// The addresses live in memory only; what must survive a restart is the reconnection flag the
// login controller keeps in the data cache.
#include <functional>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/login/cross_state.h"
#include "protocol/login_msg.h"

class LoginCrossCtrl : public BaseController, public Singleton<LoginCrossCtrl> {
 public:
  static constexpr int CROSS_MIN_SERVER_ID = 10000;

  LoginCrossCtrl();
  ~LoginCrossCtrl() override;
  LoginCrossCtrl(const LoginCrossCtrl&) = delete;
  LoginCrossCtrl& operator=(const LoginCrossCtrl&) = delete;

  void OnSCTransmitBegin(const SCTransmitBegin& msg);
  // Stores the cross address; with serverId above 0 it also remembers the home server (the
  // user record's server and the connection layer's address).
  void SetCrossServerInfo(int serverId, std::optional<std::string> text_ip, int text_port);
  // Points the client back at the home server; only on a cross server with a home remembered.
  void ResetCrossInfo();
  int GetCrossState() const { return cross_state; }
  void ResetCrossState() { cross_state = CROSS_STATE::NULL_; }
  bool IsInCrossServer() const;
  // Connects to the remembered cross server (the connection layer continues a hop in with it).
  void CrossLogin();
  // Adjusts the HUD once after a hop; called when the new scene shows.
  void CrossLoginSetVisible();

  // What the HUD offers for the adjustment; empty until the HUD installs them.
  struct HudHooks {
    std::function<void(bool)> SetFubenShieldVisible;
    std::function<void(bool)> SetTipsUiVisible;  // the chat part's tip icons
  };
  static inline HudHooks hud;

  int cross_server_id = 0;
  std::optional<std::string> cross_ip;
  int cross_port = 0;
  int original_server_id = 0;
  std::optional<std::string> original_server_ip;
  int original_server_port = 0;
  int cross_state = CROSS_STATE::NULL_;
  bool cross_change_server_flag = false;

 private:
  void ResetFields();
  // After the transfer screen's countdown: on into the cross server, or back to the home
  // address that the return order restored.
  void OnCrossLogoutCdOver();
};
