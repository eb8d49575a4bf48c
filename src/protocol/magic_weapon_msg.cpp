/*
 * Registers the magic-key request and the three info messages that answer it.
 */
#include "protocol/magic_weapon_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(magic_weapon_msg, MAGIC_WEAPON_MESSAGES)
