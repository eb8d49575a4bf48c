#include "game/login/login_controller.h"

#include "base/log.h"
#include "platform/device/platform_adapter.h"

LoginController::LoginController() : Singleton(this, "LoginController") {}

void LoginController::StartLogin() {
  NativeAdapter* cache = NativeAdapter::getInstance();
  std::string cross = cache ? cache->getDataCache("CROSS_SERVER_INFO") : "";
  is_reconnecting_ = cache && cache->getDataCache("IS_RECONNECT_ING") == "true";
  if (!cross.empty() && is_reconnecting_) {
    IS_ON_CROSSSERVER = true;
  } else {
    IS_ON_CROSSSERVER = false;
    if (cache) cache->setDataCache("CROSS_SERVER_INFO", "");
  }
  Log("[LoginController] StartLogin", is_reconnecting_ ? " (reconnecting)" : "");
}
