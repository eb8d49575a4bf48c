/*
 * Registers the card manual's three requests and the one server message that carries the whole
 * manual.
 */
#include "protocol/boss_illustrated_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(boss_illustrated_msg, BOSS_ILLUSTRATED_MESSAGES)
