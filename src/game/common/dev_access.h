#pragma once
// The development setting ("development" in assets/settings.json, CLIENT_DEVELOPMENT from the
// environment). It gates every developer tool: the console and its chat commands, the developer
// keys, the debug windows and the GM panel. A player's build ships with it off, so a chat line
// that starts with a console or GM prefix is ordinary chat there.
#include "base/settings.h"

inline bool DevToolsEnabled() { return Settings::GetBool("development", false); }
