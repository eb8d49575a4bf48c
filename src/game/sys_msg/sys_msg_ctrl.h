#pragma once
// The common error notice, and the server's error numbers: a number some controller claims goes
// to its claim (ErrNumRouter); the others show their text as the error notice.
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/err_num_router.h"

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();

  // The common error notice for the player.
  void ErrorRemind(const std::string& text);
  const std::vector<std::string>& RecentRemind() const { return recent_; }

  void RegisterErrNumCallback(int err_num, ErrNumRouter::Fn fn, const void* owner = nullptr) {
    ErrNumRouter::Register(err_num, std::move(fn), owner);
  }

 private:
  std::vector<std::string> recent_;
};
