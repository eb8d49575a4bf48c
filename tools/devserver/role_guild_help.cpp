#include "role_guild_help.h"

#include <cstdio>

#include "frame.h"

namespace RoleGuildHelp {

std::vector<GuildHelpItem> ScriptedCalls() {
  // Scene 35 holds the fire demon (monster 140) and has a teleport area from level 50; scene 1
  // is the first field.
  return {GuildHelpItem{9101, "帮众甲", 66, 140, 35, 40, 52, 1200},
          GuildHelpItem{9102, "帮众乙", 62, 0, 1, 30, 40, 1500}};
}

std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t guild_id,
                                               int64_t guild_con) {
  if (name != "CSGuildHelpReq") return std::nullopt;
  const int op = fields.value("opType", 0);
  if (op != 0) {
    std::fprintf(stderr, "devserver: guild help request %d (id %d) logged\n", op, fields.value("id", 0));
    return std::vector<std::string>{};
  }
  SCGuildHelpInfo info;
  info.type = 0;
  info.guild_gx_num = guild_con;
  if (guild_id != 0) info.helpList = ScriptedCalls();
  return std::vector<std::string>{Frame(info)};
}

}  // namespace RoleGuildHelp
