#pragma once
// How a tab bar treats a gated tab (the function-opening table's tab_param). One definition for
// the window manager, which applies it, and the function-opening table, which names it.
enum class FunOpenTabType { Vis = 1, Enable = 2, VisAndEnable = 3 };
