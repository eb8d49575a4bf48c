#include "game/login/role_windows.h"

#include "game/login/login_ports.h"
#include "game/login/role_create_view.h"
#include "game/login/role_select_view.h"

void InstallRoleWindows() {
  LoginWindowFactory& f = LoginWindowFactory::Current();
  f.role_create_view = [] { return std::make_unique<RoleCreateView>(); };
  f.role_select_view = [] { return std::make_unique<CombineSelectRoleView>(); };
}
