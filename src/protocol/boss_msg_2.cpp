/*
 * Registers part 2 of the boss messages, which shares no entry with part 1.
 */
#include "protocol/boss_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(boss_msg_2, BOSS_MESSAGES_2)
