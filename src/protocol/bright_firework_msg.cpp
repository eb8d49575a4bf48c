/*
 * Registers the fireworks announcement, a message without fields that still needs its type known.
 */
#include "protocol/bright_firework_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(bright_firework_msg, BRIGHT_FIREWORK_MESSAGES)
