#pragma once
// Claims of server error numbers. SysMsgCtrl shows the text of an error number that nobody
// claims; a controller claims one through BaseController::RegisterErrNumCallback. The table
// lives in the framework so that the controller base needs no feature.
#include <functional>
#include <map>

class ErrNumRouter {
 public:
  using Fn = std::function<void(int err_num)>;
  // One claim per number; a later claim replaces the earlier one. `owner` identifies the
  // claimant so that its claims go with it.
  static void Register(int err_num, Fn fn, const void* owner);
  static void Unregister(int err_num, const void* owner);
  // Calls the claim of err_num; false when nobody claims it.
  static bool Handle(int err_num);
  static void Clear();

 private:
  struct Claim {
    Fn fn;
    const void* owner = nullptr;
  };
  static std::map<int, Claim>& Claims();
};
