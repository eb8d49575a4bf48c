/*
 * Overwrites two makers of the current factory; each call of a maker hands its caller a new logic
 * object.
 */
#include "game/login/role_windows.h"

#include "game/login/login_ports.h"
#include "game/login/role_create_logic.h"
#include "game/login/role_select_logic.h"

void InstallRoleWindows() {
  LoginWindowFactory& f = LoginWindowFactory::Current();
  f.role_create_view = [] { return std::make_unique<RoleCreateLogic>(); };
  f.role_select_view = [] { return std::make_unique<CombineSelectRoleLogic>(); };
}
