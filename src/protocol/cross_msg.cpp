#include "protocol/cross_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(cross_msg, CSCrossKingBattleReq)
