/*
 * Registers the companion, holy-beast and war-spirit messages that MARS_MESSAGES lists.
 */
#include "protocol/mars_msg.h"
#include "runtime/net/msg_registration.h"

// The first argument must stay this file's name without .cpp.
CLIENT_MESSAGES(mars_msg, MARS_MESSAGES)
