/*
 * Keeps one process-wide table from error number to claim, built on first use.
 */
#include "game/common/err_num_router.h"

std::map<int, ErrNumRouter::Claim>& ErrNumRouter::Claims() {
  static std::map<int, Claim> claims;
  return claims;
}

void ErrNumRouter::Register(int err_num, Fn fn, const void* owner) {
  // An empty function is ignored, so an earlier claim of the number stays in force.
  if (!fn) return;
  Claims()[err_num] = Claim{std::move(fn), owner};
}

void ErrNumRouter::Unregister(int err_num, const void* owner) {
  auto it = Claims().find(err_num);
  // If another owner has claimed the number since, its claim stays.
  if (it != Claims().end() && it->second.owner == owner) Claims().erase(it);
}

bool ErrNumRouter::Handle(int err_num) {
  auto it = Claims().find(err_num);
  if (it == Claims().end()) return false;
  Fn fn = it->second.fn;  // the claim may withdraw itself
  fn(err_num);
  return true;
}

void ErrNumRouter::Clear() { Claims().clear(); }
