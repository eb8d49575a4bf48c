/*
 * Registers part 1 of the boss messages: every boss request except CSKillBossActivityReq, plus
 * five server messages.
 */
#include "protocol/boss_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(boss_msg, BOSS_MESSAGES_1)
