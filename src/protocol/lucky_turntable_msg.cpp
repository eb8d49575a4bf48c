/*
 * Registers the turntable's single request; SCLuckyTurntableInfo is not in this list.
 */
#include "protocol/lucky_turntable_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(lucky_turntable_msg, LUCKY_TURNTABLE_MESSAGES)
