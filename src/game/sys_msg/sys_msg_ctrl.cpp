#include "game/sys_msg/sys_msg_ctrl.h"

#include "base/log.h"

SysMsgCtrl::SysMsgCtrl() : Singleton(this, "SysMsgCtrl") {}

void SysMsgCtrl::ErrorRemind(const std::string& text) {
  if (text.empty()) return;
  // Keeps the last few notices for the floating-hint column and for tests.
  recent_.push_back(text);
  if (recent_.size() > 20) recent_.erase(recent_.begin());
  Log("[SysMsgCtrl] ", text);
}
