#pragma once
// Puts the role windows' logic, which draws nothing, into the login controller's window factory
// in place of the headless stand-ins; LoginControllers made afterwards use it. The program uses
// XuiLoginWindows instead, whose role windows draw that logic on the window base.
void InstallRoleWindows();
