/*
 * Registers the messages CHARGE_MESSAGES lists; RechargeGiftRecord has no type number and travels
 * inside SCRechargeGiftInfo.
 */
#include "protocol/charge_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(charge_msg, CHARGE_MESSAGES)
