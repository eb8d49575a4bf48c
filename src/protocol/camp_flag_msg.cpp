/*
 * Registers the flag battle's three server messages and the request that joins or leaves.
 */
#include "protocol/camp_flag_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(camp_flag_msg, CAMP_FLAG_MESSAGES)
