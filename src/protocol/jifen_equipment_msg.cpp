/*
 * Registers the announcement messages only; the exchange request CSIntegralExchangeBagReq is not
 * in this list.
 */
#include "protocol/jifen_equipment_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(jifen_equipment_msg, JIFEN_EQUIPMENT_MESSAGES)
