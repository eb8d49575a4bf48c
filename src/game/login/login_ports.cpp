#include "game/login/login_ports.h"

#include "game/login/login_windows.h"

LoginWindowFactory& LoginWindowFactory::Current() {
  static LoginWindowFactory f = XuiLoginWindows();
  return f;
}
