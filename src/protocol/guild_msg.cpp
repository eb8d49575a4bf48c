#include "protocol/guild_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(guild_msg, CSGuildHelpReq, SCGuildHelpInfo)
