#pragma once
// Guild help: the help list and its notice.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// opType 0 with id 0 asks for the help list; other types act on the help of that id.
struct CSGuildHelpReq {
  MSG_CLASS(CSGuildHelpReq)
  int32_t opType = 0;
  int32_t id = 0;
  FIELDS(opType, id)
};

// One member's call for help.
struct GuildHelpItem {
  int32_t id = 0;
  std::string name;
  FIELDS(id, name)
};

// type 1: a new call for help (the notice); type 0: the help list in `list`.
struct SCGuildHelpInfo {
  MSG_CLASS(SCGuildHelpInfo)
  int32_t type = 0;
  std::vector<GuildHelpItem> list;
  FIELDS(type, list)
};
