#pragma once
// Puts the role creation and role selection windows of this folder into the login controller's
// window factory, in place of the headless stand-ins; LoginControllers made afterwards use them.
void InstallRoleWindows();
