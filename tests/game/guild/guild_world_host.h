#pragma once
// The guild's world tests' fixture: the whole program against the devserver (the world fixture)
// with the readers they share: error lines about the guild, the HUD's invitation tip and its
// badge, the role's guild id, the server clock at a time of day, a scene change, the HUD's
// gather bar and the guild requests received. Its helpers are compiled once, in
// guild_world_host.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "support/world/world_fixture.h"

class GatherBar;
class MainUiIcon;

class GuildWorld : public WorldFixture {
 protected:
  // True when no error line names the guild or the module registry (each one fails the test).
  static bool NoErrorLine();
  static MainUiIcon* InviteTip();
  static std::string Badge(MainUiIcon* icon);
  static int64_t GuildId();
  // Moves the role into `scene` and waits until the client stands there.
  bool EnterScene(int scene);
  static GatherBar* Bar();
  // The names of the guild requests received so far, in order.
  std::vector<std::string> GuildRequests();
};
