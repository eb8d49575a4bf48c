/*
 * Registers the messages named in CROSS_BOSS_MESSAGES, so additions there need no edit here.
 */
#include "protocol/cross_boss_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(cross_boss_msg, CROSS_BOSS_MESSAGES)
