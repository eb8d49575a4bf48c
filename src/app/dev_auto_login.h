#pragma once
// The development build's hands-free road into the world (`client --auto-login ACCOUNT`): it
// clicks what a player would click — the agreement tick and the sign-in button of the account
// screen, the enter-game button for the default server, a random name and the create button
// (or the enter button when the account already has a role) — at a human pace, and reports
// when the main role has arrived. It only drives the windows; every rule stays theirs. Only
// with the development setting on.
#include <string>

#include "runtime/event_system.h"
#include "runtime/runner.h"

class DevAutoLogin : public RunObj {
 public:
  explicit DevAutoLogin(std::string account);
  ~DevAutoLogin() override;
  void Update(double now_time, double elapse_time) override;
  bool done() const { return done_; }

 private:
  bool Act();
  bool MayClick(const void* target);

  std::string account_;
  double next_step_ = 0;
  // The same click is not repeated within kRepeatSeconds: a request may still be on its way.
  const void* last_target_ = nullptr;
  double last_click_ = -1e9;
  bool done_ = false;
  ScopedEvent on_main_role_;
};
