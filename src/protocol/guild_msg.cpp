/*
 * Registers only part 1 of the guild messages; parts 2 to 4 are registered elsewhere.
 */
#include "protocol/guild_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(guild_msg, GUILD_MESSAGES_1)
